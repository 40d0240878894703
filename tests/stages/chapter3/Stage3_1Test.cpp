/*
 * Plays stage 3-1 over the bridge with its fish and past the civilians, and checks the traps on
 * the way, the cheers and the talk. crossBridge() is the common start of the traps beyond the
 * bridge, while the other steps come from the walkthrough, so a change there moves these tests
 * too.
 */
#include "support/StageChecks.h"
#include "support/TalkSteps.h"
#include "walkthroughs/Stage3_1.h"

namespace support {
namespace {

using namespace stage3_1;

class Stage3_1 : public GameTest {
protected:
    // The order matters: the fish is woken first, and only then does the jump get across; leaping
    // straight away is one of the traps below.
    void crossBridge() {
        wakeBridgeFish(player);
        jumpOverBridge(player);
    }
};

TEST_F(Stage3_1, TrapsSpring) {
    // A_FALL stands in place of a picture where the hero falls to his death instead of being hit
    // by something.
    const std::vector<Trap> traps{
        {"walking over the bridge", [this] { player.hold(Pad::Right); }, "Fish_1.png"},
        {"leaping over the bridge",
         [this] {
             player.runTo(330);
             player.jump();
         },
         "Fish_2.png"},
        {"backing away too far",
         [this] {
             wakeBridgeFish(player);
             player.stopAt(250);
         },
         A_FALL},
        {"trusting the bridge after the fish",
         [this] {
             wakeBridgeFish(player);
             player.hold(Pad::Right);
         },
         A_FALL},
        {"walking past the civilians",
         [this] {
             crossBridge();
             player.hold(Pad::Right);
         },
         A_FALL},
        {"jumping over the loose ground",
         [this] {
             crossBridge();
             player.runTo(935);
             player.jump();
         },
         A_FALL},
        {"jumping from before the bricks",
         [this] {
             crossBridge();
             player.runTo(880);
             player.jump();
         },
         A_FALL},
        {"jumping off the bricks",
         [this] {
             crossBridge();
             climbBricksOverCivilians(player);
             player.runTo(990);
             player.jump();
         },
         "Cloud_2_bad.png"},
        {"walking into the tenth civilian", [this] { reachTenthCivilian(player); }, "Civilian_attack.png"},
        {"running from the tenth civilian",
         [this] {
             reachTenthCivilian(player);
             player.runTo(1250);
             player.jump();
         },
         "Civilian_attack.png"},
    };
    expectTrapsToKill(player, {3, 1}, traps);
}

TEST_F(Stage3_1, NineCiviliansCheerOnceEach) {
    player.openStage(3, 1);
    reachTenthCivilian(player);
    player.stopAt(1250);
    // Turning back from 1250 to 1150 brings the hero near the civilians a second time, and the
    // count must stay at 9.
    player.stopAt(1150);
    EXPECT_EQ(player.timesHeard("Audio_congratulations.mp3"), 9);
}

TEST_F(Stage3_1, LadyAndHeroTakeTheStepsOfTheirTalkInTurn) {
    player.openStage(3, 1);
    const auto steps = recordTalkSteps(player);
    playStage3_1(player);
    // Steps 1 to 3 and 4 to 6 form two sequences, each in its own order, which alternate
    // throughout the talk.
    EXPECT_EQ(*steps, (std::vector{1, 4, 2, 5, 3, 6}));
}

}  // namespace
}  // namespace support
