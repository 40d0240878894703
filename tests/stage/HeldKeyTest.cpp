#include "stage/PracticeStage.h"
#include "stage/StageMap.h"
#include "walkthroughs/FrontEnd.h"
#include "walkthroughs/Stage2_2.h"

namespace support {
namespace {

using namespace game;

// An arrow pressed within the stage that is still down when the pad comes back walks at once, as if pressed
// then. Space needs a press of its own, or the key that said "Again" or ended a talk would also jump, and so
// does an arrow held since before the stage opened.
class HeldKeys : public PracticeStage {
protected:
    /// Keeps what is held down, then lets go; answers how far he walks in half a second.
    float walkedWithTheArrowHeld() {
        const int jumps = player.timesHeard("Audio_jump.mp3");
        const float start = player.heroX();
        player.wait(0.5f);
        EXPECT_EQ(player.timesHeard("Audio_jump.mp3"), jumps);
        player.releaseAll();
        return player.heroX() - start;
    }
};

TEST_F(HeldKeys, AnArrowHeldAcrossAgainWalksTheNextAttempt) {
    open();
    const std::vector<std::pair<std::string, Callback<>>> ways{
        {"a tap", [this] { player.tapTextOf("FAIL_RESTART"); }},
        {"space", [this] { player.hold(Pad::Action); }},
    };
    for (const auto& [way, sayAgain] : ways) {
        SCOPED_TRACE("Again by " + way);
        fallIntoThePit();
        player.hold(Pad::Right);
        player.wait(0.4f);
        sayAgain();
        player.waitUntil([this] { return !player.hasFailed(); }, "the next attempt");
        EXPECT_GT(walkedWithTheArrowHeld(), 50);
    }
}

TEST_F(HeldKeys, AnArrowHeldAcrossTheFlightFromTheKnightRunsAtOnce) {
    player.openStage(2, 2);
    stage2_2::passVillageArch(player);
    stage2_2::talkUntilKnightsDuel(player);
    player.tapTextOf("ITEM_ESCAPE");
    player.hold(Pad::Right);
    player.waitUntil([&] { return player.pad().isEnabled(); }, "the chase to begin");
    EXPECT_GT(walkedWithTheArrowHeld(), 50);
}

TEST_F(HeldKeys, TheSpaceThatEndsATalkDoesNotJumpButAnArrowHeldThroughItWalks) {
    player.openStage(2, 2);
    stage2_2::passVillageArch(player);
    player.runIntoCutscene();
    player.hold(Pad::Right);
    bool spaceDown = false;
    player.waitUntil(
        [&] {
            if (player.pad().isEnabled()) {
                return true;
            }
            if (std::exchange(spaceDown, false)) {
                player.release(Pad::Action);
            } else if (player.canGoOn()) {
                player.hold(Pad::Action);
                spaceDown = true;
            }
            return false;
        },
        "the raid to end");
    EXPECT_GT(walkedWithTheArrowHeld(), 50);
}

// The player holds the arrow on the stage select as he taps the stage, which must not walk into its first
// trap before he has seen it.
TEST_F(HeldKeys, AnArrowHeldSinceBeforeTheStageOpenedNeedsAPressOfItsOwn) {
    player.store(Saved::hasStarted, true);
    player.store(Saved::worldMapUnvisited, false);
    player.setProgress(6, 3);
    player.open(StageMap::gotoStageSelect);
    player.holdKey(Key::RightArrow);
    chooseStage(player, 6, 2);
    const float start = player.heroX();
    player.waitForTransition();
    player.wait(0.5f);
    EXPECT_NEAR(player.heroX(), start, 1);

    player.releaseKey(Key::RightArrow);
    player.holdKey(Key::RightArrow);
    player.wait(0.3f);
    player.releaseKey(Key::RightArrow);
    EXPECT_GT(player.heroX() - start, 20);
}

}  // namespace
}  // namespace support
