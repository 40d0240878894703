#include "stages/chapter5/Chapter5Test.h"
#include "walkthroughs/Stage5_1.h"

namespace support {
namespace {

using namespace stage5_1;
using Stage5_1 = Chapter5Test<1>;

void climbTheClearedRow(Driver& player) {
    runUnderTheBricks(player);
    crushTheGuards(player);
    sitOutTheMarchAndClimb(player);
}

void passTheSlimes(Driver& player) {
    climbTheClearedRow(player);
    leapOverTheSlimes(player);
}

void reachTheFarSide(Driver& player) {
    passTheSlimes(player);
    lureTheDungDown(player);
    dragThePlatformBy(player, 120);
    crossThePit(player);
}

TEST_F(Stage5_1, CanBeWonOnEveryDevice) {
    expectWinsOnEveryDevice(playStage5_1);
    EXPECT_EQ(player.progress(), std::pair(5, 2));
    EXPECT_FALSE(earned("OnlyAnAchievement"));
}

TEST_F(Stage5_1, TheCupCanBeDiedFor) {
    expectWinsOnEveryDevice(playStage5_1ForAchievements);
    EXPECT_TRUE(earned("OnlyAnAchievement"));
}

TEST_F(Stage5_1, TheSlimesCatchTheObviousWays) {
    expectDeaths({
        {"running on", [](Driver& hero) { hero.hold(Pad::Right); }, 580, 620},
        {"waiting off the middle", runUnderTheBricks, 420, 440},
        {"hopping over guards that were not crushed",
         [](Driver& hero) {
             sitOutTheMarchAndClimb(hero);
             hero.runTo(415);
             hero.hold(Pad::Action);
         },
         420, 530},
        {"jumping from the very end of the row",
         [](Driver& hero) {
             climbTheClearedRow(hero);
             hero.runTo(592);
             hero.jump();
         },
         600, 750},
    });
}

TEST_F(Stage5_1, ThePitAndTheLastSlimeCatchTheObviousWays) {
    expectDeaths({
        {"jumping from the platform where it stands",
         [](Driver& hero) {
             passTheSlimes(hero);
             hero.runTo(1000);
             hero.jumpTo(1140);
             hero.runTo(1195);
             hero.jump();
         },
         1200, 1488},
        {"crossing under the dung",
         [](Driver& hero) {
             passTheSlimes(hero);
             hero.stopAt(1024);
             dragThePlatformBy(hero, 120);
             hero.jumpTo(1260);
             hero.hold(Pad::Right);
         },
         1200, 1310},
        {"resting on the platform at the far side",
         [](Driver& hero) {
             passTheSlimes(hero);
             lureTheDungDown(hero);
             dragThePlatformBy(hero, 120);
             hero.stopAt(1024);
             hero.jumpTo(1260);
             hero.stopAt(1312);
             hero.jump();
             dragThePlatformBy(hero, 100);
             hero.stopAt(1410);
         },
         1400, 1420},
        {"jumping over the last slime",
         [](Driver& hero) {
             reachTheFarSide(hero);
             hero.stopAt(1500);
             hero.wait(2.8f);
             hero.hold(Pad::Right);
             hero.jump();
         },
         1500, 1660},
    });
}

TEST_F(Stage5_1, AKnockWithNoSlimeOnTheBrickIsWasted) {
    begin();
    runUnderTheBricks(player);
    player.jump();
    player.waitUntilLanded();
    player.stopAt(480);
    player.wait(2.5f);
    player.stopAt(440);
    player.jump();
    player.wait(0.5f);
    EXPECT_EQ(player.timesHeard("Audio_gold.mp3"), 1);
    EXPECT_FALSE(player.heard("Audio_cnm_hurt.mp3"));
}

TEST_F(Stage5_1, TheJumpButtonIsAtTheTopUntilThePlatformIsTouched) {
    begin();
    passTheSlimes(player);
    const engine::Node& button = *player.pad().getBtnFunc1();
    const engine::Vec2 home = button.getPosition();
    player.runTo(1000);
    EXPECT_EQ(button.getPosition(), (engine::Vec2{home.x, 396}));
    player.jumpTo(1140);
    player.waitFrames(2);
    EXPECT_EQ(button.getPosition(), home);
}

TEST_F(Stage5_1, ThePlatformStaysInThePitAndOnlyTheCheckpointOutlivesARestart) {
    const auto platform = [this] { return player.findPicture("Stage5_dyna_platform.png").getBoundingBox(); };
    begin();
    passTheSlimes(player);
    player.stopAt(1000);
    dragThePlatformBy(player, -200);
    EXPECT_EQ(platform().x, 1032);
    dragThePlatformBy(player, 400);
    EXPECT_EQ(platform().maxX(), 1488);

    player.hold(Pad::Right);
    player.restart();
    EXPECT_NEAR(player.heroX(), 816, 1);
    EXPECT_EQ(platform().x, 1056);
    EXPECT_EQ(player.findPictures("Slime_2.png").size(), 1U);
}

}  // namespace
}  // namespace support
