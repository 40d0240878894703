#include "walkthroughs/Stage8_3.h"

#include "support/GameTest.h"

namespace support {

namespace {

using namespace stage8_3;

class Stage8_3 : public GameTest {
protected:
    void open() {
        player.openStage(8, 3);
        player.waitForTransition();
    }
    void openInRoom2() {
        open();
        crossRoom1(player);
    }
    void openInRoom3() {
        openInRoom2();
        teaseTheCeilingSaw(player);
        stampTheBrickDown(player);
        dropIntoRoom3(player);
    }
    /// Takes the gates of room 2 as they come, to its lower left cell.
    void followTheGates() {
        openInRoom2();
        teaseTheCeilingSaw(player);
        takeGateTo(player, {1128, 96});
    }
    void teaseTheRisingSaw() {
        player.jump();
        player.holdUntil(
            Pad::Right, [&] { return player.heroX() > 1145; }, "the hero to get over the saw");
        player.stopAt(1120);
        player.wait(2);
    }
};

TEST_F(Stage8_3, IsWonFromRoom3AfterItsRedGate) {
    player.openStage(8, 3);
    playStage8_3ForAchievements(player);
    EXPECT_TRUE(earned("ColorBlind"));
    EXPECT_EQ(player.progress(), std::pair(9, 1));
}

TEST_F(Stage8_3, CanBeWonWithSlowHandsInEveryLanguage) {
    const std::array devices{Device{Locale::English, 800}, Device{Locale::SimplifiedChinese, 640}, Device{Locale::TraditionalChinese, 1040}};
    for (const unsigned seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        player.device() = devices.at(seed % devices.size());
        player.reactWithLag(seed);
        player.launch();
        player.openStage(8, 3);
        playStage8_3(player);
        player.checkTexts();
    }
}

TEST_F(Stage8_3, TrapsSpringOnTheObviousPath) {
    const std::map<std::string, std::function<void()>> blunders{
        {"walking over the loose brick",
         [&] {
             open();
             player.hold(Pad::Right);
         }},
        {"resting behind the third gate",
         [&] {
             open();
             takeGateTo(player, {312, 96});
             player.jump();
             takeGateTo(player, {504, 96});
         }},
        {"walking under the ceiling saw",
         [&] {
             openInRoom2();
             player.hold(Pad::Right);
         }},
        {"jumping over the rising saw",
         [&] {
             followTheGates();
             player.jump();
             player.hold(Pad::Right);
         }},
        {"jumping between the two saws",
         [&] {
             followTheGates();
             teaseTheRisingSaw();
             takeGateTo(player, {1320, 96});
             player.stopAt(1308);
             player.jump();
             player.hold(Pad::Right);
         }},
        {"dropping straight through the sinking brick",
         [&] {
             openInRoom2();
             teaseTheCeilingSaw(player);
             stampTheBrickDown(player);
             player.jump();
         }},
        {"walking along the roof",
         [&] {
             openInRoom3();
             climbToTheRoof(player);
             player.hold(Pad::Right);
         }},
        {"dropping onto the shrine",
         [&] {
             openInRoom3();
             climbToTheRoof(player);
             leapTheLooseRoof(player);
             player.stopAt(2470);
         }},
    };
    for (const auto& [name, blunder] : blunders) {
        SCOPED_TRACE(name);
        blunder();
        player.waitForFail(8);
    }
    EXPECT_FALSE(player.heard("Audio_light.mp3"));
}

TEST_F(Stage8_3, TheWallYieldsOnlyToALongPush) {
    openInRoom3();
    player.hold(Pad::Left);
    player.wait(1.4f);
    EXPECT_GT(player.heroX(), 2024);
    player.wait(1);
    EXPECT_LT(player.heroX(), 1980);
}

TEST_F(Stage8_3, ARestartKeepsTheRoomAndResetsItsTraps) {
    openInRoom2();
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.hold(Pad::Right);
        player.restart();
        player.waitFrames(1);
        EXPECT_NEAR(player.heroX(), 1128, 1);
        EXPECT_NEAR(player.onScreen({1272, 0}).x, 400, 1);
    }
}

}  // namespace

}  // namespace support
