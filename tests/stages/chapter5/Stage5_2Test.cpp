/*
 * Checks stage 5-2, which has two worlds that meet at x = 0: to the right the hero takes wings and
 * flies for points, to the left he has to get past a pit, a fish and clouds. The direction he
 * faces when taking the wings decides which flight a test can make. Some tests compare the same
 * act with and without wings, since the cloud and the pipes treat a walker differently. One long
 * flight checks that the endless part does not grow in bodies, nodes or time.
 */
#include <ctime>

#include "support/StageChecks.h"
#include "walkthroughs/Stage5_2.h"

namespace support {
namespace {

using namespace stage5_2;

class Stage5_2 : public GameTest {
protected:
    // The counter is recognised by its icon, so this holds whatever number it shows.
    bool seesCounter() { return player.seesPicture("Startup_button_achievement.png"); }

    // The physics world is asked directly, because bodies left behind would not show on the
    // screen.
    int countBodies() {
        return player.scene<game::PlatformStageScene>().getStageLayer()->getWorld()->GetBodyCount();
    }

    /// In the processor's time, which other programs do not take from.
    std::clock_t timeFlightTo(int points) {
        // The flight starts from the current points, so the caller must already be in the air,
        // with fewer points than the target.
        const std::clock_t start = std::clock();
        flyToPoints(player, points);
        return std::clock() - start;
    }
};

TEST_F(Stage5_2, TheNewWorldHasNoCounterAndItsSparkStopsTheHero) {
    player.reactWithLag(1);
    player.beginStage(5, 2);
    playStage5_2ForAchievements(player);
    EXPECT_FALSE(seesCounter());
    EXPECT_NEAR(player.heroX(), -570, 20);
}

TEST_F(Stage5_2, EachMilestoneComesWithItsPoints) {
    player.beginStage(5, 2);
    takeTheWingsFacingRight(player);
    for (const auto& [points, achievement] :
         {std::pair{100, "FlappyLover"}, {200, "FlappyMaster"}, {500, "FlappyMonster"}}) {
        // One point short must earn nothing: at 99 there is no achievement yet, at 100 there is.
        flyToPoints(player, points - 1);
        EXPECT_FALSE(earned(achievement));
        flyToPoints(player, points);
        EXPECT_TRUE(player.seesTextOf("STAGE5_2_PREOGRESS", points));
        EXPECT_TRUE(earned(achievement));
    }
}

TEST_F(Stage5_2, TenMinutesOfFlightCostNoMoreThanTheFirst) {
    // Eight whole segments, in a little over a minute.
    constexpr int LAP = 256;
    player.beginStage(5, 2);
    takeTheWingsFacingRight(player);
    flyToPoints(player, LAP);
    // Bodies and nodes are counted after a whole lap. Later counts fall on whole laps as well, so
    // the hero is at the same place in the pattern and the numbers can be compared.
    const int bodies = countBodies();
    const std::size_t nodes = player.findAll<game::GameObject>().size();
    // The early measure covers points 256 to 512, the late one 2304 to 2560: two laps of equal
    // length.
    const std::clock_t early = timeFlightTo(2 * LAP);

    flyToPoints(player, 9 * LAP);
    const std::clock_t late = timeFlightTo(10 * LAP);
    EXPECT_GT(player.now(), 600);
    EXPECT_EQ(countBodies(), bodies);
    EXPECT_LE(player.findAll<game::GameObject>().size(), nodes);
    EXPECT_EQ(player.findAll<engine::TileMap>().size(), 5U);
    // The factor of three leaves room for uneven timing, but not for work that piles up over eight
    // laps.
    EXPECT_LT(late, 3 * early);
}

TEST_F(Stage5_2, TheHeroStandsOnWithHisWingsSpread) {
    player.beginStage(5, 2);
    takeTheWingsFacingRight(player);
    player.waitFrames(1);
    EXPECT_TRUE(player.seesPicture("Player_fly_1.png"));
}

TEST_F(Stage5_2, TrapsSpring) {
    const std::vector<Trap> traps{
        {"one flap to the right",
         [this] {
             takeTheWingsFacingRight(player);
             player.press(Pad::Action);
         },
         ANY_BLOW},
        {"flying over the pipes",
         [this] {
             takeTheWingsFacingRight(player);
             // He flaps until something kills him, and his feet may never get above 480, so there
             // is no way over the pipes.
             while (!player.isDead()) {
                 player.press(Pad::Action);
                 EXPECT_LE(player.heroFeet(), 480);
             }
         },
         ANY_BLOW},
        {"jumping the pit on foot",
         [this] {
             player.runTo(-172);
             player.jump();
         },
         "Fish_1.png"},
        {"flying low, into the fish",
         [this] {
             takeTheWingsFacingLeft(player);
             // Flying left at 125 meets the fish, while the next trap flies at 280 and meets the
             // first cloud.
             flyLeftTo(player, -250, 125);
         },
         "Fish_1.png"},
        {"flying into the first cloud",
         [this] {
             takeTheWingsFacingLeft(player);
             flyLeftTo(player, -200, 280);
         },
         "Cloud_0_bad.png"},
        {"flying over the second cloud too",
         [this] {
             takeTheWingsFacingLeft(player);
             flyLeftTo(player, -620, 345);
         },
         ANY_BLOW},
    };
    expectTrapsToKill(player, {5, 2}, traps);
}

TEST_F(Stage5_2, OnceTheCameraHasCaughtUpItShowsOneWorldOnly) {
    player.beginStage(5, 2);
    // The third stop repeats the first, so the way back across the border is checked as well.
    for (const float x : {20.0f, -20.0f, 20.0f}) {
        player.stopAt(x);
        player.wait(1.5f);
        const float border = player.onScreen({0, 240}).x;
        // On the right side the border must lie on the left edge of the screen, at 0; on the left
        // side it must lie on the right edge, at the full width.
        EXPECT_EQ(border, x > 0 ? 0 : player.device().width) << x;
    }
    EXPECT_TRUE(earned("NewWorld"));
}

TEST_F(Stage5_2, TheCloudLetsAHeroWithoutWingsPass) {
    player.beginStage(5, 2);
    player.stopAt(-165);
    player.jump();
    player.riseTo(288);
    // The same stretch at about this height kills a hero with wings, as the trap with the first
    // cloud shows.
    player.runTo(-260);
    EXPECT_FALSE(player.seesPicture("Cloud_0_bad.png"));
}

TEST_F(Stage5_2, TheBrickOverThePitIsNoSteppingStone) {
    player.beginStage(5, 2);
    player.stopAt(-172);
    player.hold(Pad::Action);
    // Left is held only until the knock is heard; he then comes back to land at -150 for the
    // second jump.
    player.holdUntil(
        Pad::Left, [this] { return player.heard("Audio_gold.mp3"); }, "the knock");
    player.release(Pad::Action);
    player.landAt(-150);
    player.jump();
    player.riseTo(270);
    player.runTo(-210);
    player.stop();
    player.waitForFail();
    // The brick must have broken under the attempt to use it, and the fall into the pit is the
    // failure above.
    EXPECT_TRUE(player.heard("Audio_brick_broken.mp3"));
}

TEST_F(Stage5_2, FromTheFirstPipeAWalkerCanOnlyGoOnIntoAPit) {
    player.beginStage(5, 2);
    player.jumpTo(276);
    player.jumpTo(360);
    player.hold(Pad::Left);
    player.wait(1);
    // A whole second of running left does not move him, so the way back is shut.
    EXPECT_NEAR(player.heroX(), 360, 3);

    // Without wings or a way back, he can at least start again.
    player.hold(Pad::Right);
    player.waitForFail();
}

TEST_F(Stage5_2, TheBoardTypesGoTwiceInEachAttempt) {
    player.beginStage(5, 2);
    // Sounds are not forgotten between the attempts, so two in each make 2 and then 4.
    for (const int heard : {2, 4}) {
        player.waitForText("GO!");
        player.wait(3);
        EXPECT_EQ(player.timesHeard("Audio_go.mp3"), heard);
        EXPECT_FALSE(player.seesPicture("HelloBoard2.png"));
        player.hold(Pad::Left);
        player.restart();
    }
}

TEST_F(Stage5_2, TheCounterGoesWithARestartAndWithTheScene) {
    player.beginStage(5, 2);
    takeTheWingsFacingRight(player);
    flyToPoints(player, 8);
    EXPECT_TRUE(seesCounter());
    player.restart();
    EXPECT_FALSE(seesCounter());

    takeTheWingsFacingRight(player);
    player.wait(0.5f);
    // The new flight starts from 0 and not from the 8 points of the attempt before.
    EXPECT_TRUE(player.seesTextOf("STAGE5_2_PREOGRESS", 0));
    // The sanitizers watch the scene go.
    player.beginStage(5, 3);
}

}  // namespace
}  // namespace support
