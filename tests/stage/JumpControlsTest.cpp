#include "stage/PracticeStage.h"

namespace support {
namespace {

using namespace game;

// What the controls in the README promise of a jump.
class JumpControls : public PracticeStage {
protected:
    struct Flight {
        float height = 0;
        float length = 0;
        int jumps = 0;
    };

    /// From a standstill: space held for so many frames, and the right arrow over the frames given, counted
    /// from the press of space. Ends once he has landed after 150 frames.
    Flight jump(int spaceFrames, std::pair<int, int> arrowFrames = {}) {
        player.stopAt(300);
        player.wait(0.5f);
        const float startX = player.heroX();
        const float startFeet = player.heroFeet();
        const int jumpsBefore = player.timesHeard("Audio_jump.mp3");
        Flight flight;
        player.hold(Pad::Action);
        for (int frame = 0; frame < 150; ++frame) {
            if (frame == spaceFrames) {
                player.release(Pad::Action);
            }
            if (frame == arrowFrames.first && frame < arrowFrames.second) {
                player.hold(Pad::Right);
            } else if (frame == arrowFrames.second) {
                player.release(Pad::Right);
            }
            player.waitFrames(1);
            flight.height = std::max(flight.height, player.heroFeet() - startFeet);
        }
        player.releaseAll();
        player.waitUntilLanded();
        flight.length = player.heroX() - startX;
        flight.jumps = player.timesHeard("Audio_jump.mp3") - jumpsBefore;
        return flight;
    }
};

TEST_F(JumpControls, AnArrowHeldInTheAirCarriesAJumpFurtherButNoHigher) {
    open();
    const Flight straightUp = jump(2);
    EXPECT_EQ(straightUp.jumps, 1);
    EXPECT_NEAR(straightUp.height, 175, 1);
    EXPECT_NEAR(straightUp.length, 0, 1);

    // From the top of the jump to just before the landing.
    const Flight carried = jump(2, {35, 65});
    EXPECT_EQ(carried.jumps, 1);
    EXPECT_NEAR(carried.height, straightUp.height, 0.5f);
    EXPECT_GT(carried.length, 50);
}

TEST_F(JumpControls, SpaceHeldThroughALandingJumpsAgainAsHighAsATap) {
    open();
    const Flight tapped = jump(2);
    const Flight held = jump(150);
    EXPECT_EQ(held.jumps, 3);
    EXPECT_NEAR(held.height, tapped.height, 0.5f);
}

}  // namespace
}  // namespace support
