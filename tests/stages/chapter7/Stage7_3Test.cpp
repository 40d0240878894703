#include "walkthroughs/Stage7_3.h"

#include "support/GameTest.h"

namespace support {

namespace {

using namespace stage7_3;

class Stage7_3 : public GameTest {
protected:
    void open() {
        player.openStage(7, 3);
        player.waitForTransition();
    }
    void openAtCheckpoint() {
        open();
        sinkTheStep(player);
        outlastThePipes(player);
        crossTheFallingFloor(player);
    }
    void openInFrontOfTheBase() {
        openAtCheckpoint();
        boardAFloat(player);
        dropTheSaws(player);
    }
};

TEST_F(Stage7_3, IsWonFromTheCheckpointAfterAMurder) {
    player.openStage(7, 3);
    playStage7_3ForAchievements(player);
    EXPECT_TRUE(earned("Murderer"));
    EXPECT_EQ(player.progress(), std::pair(8, 1));
}

TEST_F(Stage7_3, CanBeWonWithSlowHandsInEveryLanguage) {
    const std::array devices{Device{Locale::English, 800}, Device{Locale::SimplifiedChinese, 640}, Device{Locale::TraditionalChinese, 1040}};
    for (const unsigned seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        player.device() = devices.at(seed % devices.size());
        player.reactWithLag(seed);
        player.launch();
        player.openStage(7, 3);
        playStage7_3(player);
        player.checkTexts();
    }
}

TEST_F(Stage7_3, TrapsSpringOnTheObviousPath) {
    const std::map<std::string, std::function<void()>> blunders{
        {"jumping the step",
         [&] {
             open();
             player.stopAt(266);
             waitForPipe(player, 432);
             player.stopAt(432);
             waitForPipe(player, 528);
             player.runTo(545);
             player.jump();
         }},
        {"trusting the pipes to take turns",
         [&] {
             open();
             sinkTheStep(player);
             waitForPipe(player, 528);
             player.stopAt(528);
         }},
        {"walking over the last floor",
         [&] {
             open();
             sinkTheStep(player);
             outlastThePipes(player);
             player.hold(Pad::Right);
         }},
        {"jumping from the edge of the shaft",
         [&] {
             openAtCheckpoint();
             player.runTo(955);
             player.jump();
         }},
        {"riding a float to the top",
         [&] {
             openAtCheckpoint();
             boardAFloat(player);
         }},
        {"jumping off a float",
         [&] {
             openAtCheckpoint();
             boardAFloat(player);
             player.runTo(1195);
             player.jump();
         }},
        {"touching the base with the slime one hop short of the shaft",
         [&] {
             openInFrontOfTheBase();
             reachTheHighLedge(player, 4);
             cornerTheBase(player);
         }},
    };
    for (const auto& [name, blunder] : blunders) {
        SCOPED_TRACE(name);
        blunder();
        player.waitForFail(8);
    }
    EXPECT_FALSE(earned("Murderer"));
}

TEST_F(Stage7_3, TheBaseCannotBeJumpedOverAndProtestsWhenCornered) {
    openInFrontOfTheBase();
    const engine::Node& base = player.findPicture("Base.png");
    player.waitForTextOf("STAGE7_3_BASE_1");
    player.jumpTo(1560);
    EXPECT_NEAR(base.getPositionX(), 1560 + 144, 3);
    player.checkTexts();
    player.stopAt(1424);
    reachTheHighLedge(player, 5);
    cornerTheBase(player);
    EXPECT_NEAR(base.getPositionX(), 1440, 1);
    player.waitForTextOf("STAGE7_3_BASE_2");
    player.checkTexts();
}

}  // namespace

}  // namespace support
