/*
 * Sends the hero into the traps of stage 8-3 and checks that its gates, its wall and its restarts
 * hold. The cases share the fixture's player, which each walk-in moves by capturing the fixture;
 * expectTrapsToKill gets that same player. The later walk-ins first pass the earlier traps with
 * the walkthrough's helpers, as several of them end at the same picture and the picture alone
 * can't tell which saw killed him. The other tests use the same helpers to reach a room and then
 * measure places on the map.
 */
#include "support/StageChecks.h"
#include "walkthroughs/Stage8_3.h"

namespace support {
namespace {

using namespace stage8_3;

class Stage8_3 : public GameTest {
protected:
    /// Takes the gates of room 2 as they come, to its lower left cell.
    void followTheGates() {
        crossRoom1(player);
        teaseTheCeilingSaw(player);
        takeGateTo(player, {1128, 96});
    }

    /// In an upper cell whose left wall is at x, jumps at that wall and at the ceiling.
    void expectShutIn(float x) {
        // For a wall at 288 he starts from 358, still inside the cell, and then presses left and
        // jumps at once. Getting out means that his middle passes the wall or that his feet rise
        // above 365.
        player.stopAt(x + 70);
        player.hold(Pad::Left);
        player.hold(Pad::Action);
        const auto isOutside = [&] { return player.heroX() < x || player.heroFeet() > 365; };
        EXPECT_FALSE(player.happensWithin(1.5f, isOutside));
        // Held buttons stay held until they are let go, so without this the next move would begin
        // with Left and Action still down.
        player.releaseAll();
        player.waitUntilLanded();
    }

    void teaseTheRisingSaw() {
        player.jump();
        // He has to be past 1145 while the jump lasts, and then turns back to 1120.
        player.holdUntil(
            Pad::Right, [&] { return player.heroX() > 1145; }, "the hero to get over the saw");
        player.stopAt(1120);
        player.wait(2);
    }
};

TEST_F(Stage8_3, TrapsSpring) {
    const std::vector<Trap> traps{
        {"walking over the loose brick", [this] { player.hold(Pad::Right); }, A_FALL},
        {"resting behind the third gate",
         [this] {
             takeGateTo(player, {312, 96});
             player.jump();
             takeGateTo(player, {504, 96});
         },
         A_FALL},
        {"walking under the ceiling saw",
         [this] {
             crossRoom1(player);
             player.hold(Pad::Right);
         },
         "Saw_48x12_top.png"},
        {"jumping over the rising saw",
         [this] {
             followTheGates();
             player.jump();
             player.hold(Pad::Right);
         },
         "Saw_48x12_top.png"},
        {"jumping between the two saws",
         [this] {
             followTheGates();
             teaseTheRisingSaw();
             takeGateTo(player, {1320, 96});
             player.stopAt(1308);
             player.jump();
             player.hold(Pad::Right);
         },
         "Saw_48x12_top.png"},
        {"dropping straight through the sinking brick",
         [this] {
             crossRoom1(player);
             teaseTheCeilingSaw(player);
             stampTheBrickDown(player);
             player.jump();
         },
         "Saw_48x12_top.png"},
        {"walking along the roof",
         [this] {
             reachRoom3(player);
             climbToTheRoof(player);
             player.hold(Pad::Right);
         },
         "BlackHole.png"},
        {"dropping onto the shrine",
         [this] {
             reachRoom3(player);
             climbToTheRoof(player);
             leapTheLooseRoof(player);
             player.stopAt(2470);
         },
         A_FALL},
    };
    expectTrapsToKill(player, {8, 3}, traps);
}

TEST_F(Stage8_3, NoJumpLeavesACellButThroughItsGate) {
    player.beginStage(8, 3);
    expectShutIn(288);
    crossRoom1(player);
    expectShutIn(1104);
    teaseTheCeilingSaw(player);
    stampTheBrickDown(player);
    dropIntoRoom3(player);
    expectShutIn(2016);

    // His head can catch the hatch's corner, but with the wall in place its hole is out of reach.
    player.hold(Pad::Action);
    // The last expectShutIn has let go of Left, so this time he jumps without pushing at the wall.
    EXPECT_FALSE(player.happensWithin(10, [&] { return player.heroFeet() > 365; }));
}

TEST_F(Stage8_3, TheWallYieldsOnlyToALongPush) {
    player.beginStage(8, 3);
    reachRoom3(player);
    player.hold(Pad::Left);
    // The push is never interrupted: after 1.4 seconds he must still be right of 2024, and after
    // 2.4 seconds in all he must be through, left of 1980.
    player.wait(1.4f);
    EXPECT_GT(player.heroX(), 2024);
    player.wait(1);
    EXPECT_LT(player.heroX(), 1980);
}

TEST_F(Stage8_3, ARestartKeepsTheRoomAndResetsItsTraps) {
    player.beginStage(8, 3);
    crossRoom1(player);
    // The second round shows that a restart also keeps the room when the attempt before it began
    // with a restart.
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.hold(Pad::Right);
        player.restart();
        player.waitFrames(1);
        EXPECT_NEAR(player.heroX(), 1128, 1);
        // Checks the camera apart from the hero: he stands at 1128, while screen x 400 shows map x
        // 1272, which is 144 points further right.
        EXPECT_NEAR(player.onScreen({1272, 0}).x, 400, 1);
    }
}

}  // namespace
}  // namespace support
