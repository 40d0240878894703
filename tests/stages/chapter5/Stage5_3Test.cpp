/*
 * Checks stage 5-3, from the shaft with the fish past the door, the walking slime and the pipe to
 * the tank and the shrine. The route functions build on one another, so each needs a freshly
 * started stage. The door changes with every gear taken, which is why the order and number of
 * gears matter to each route. At the shrine a fixed timetable runs, which one test measures and
 * another interrupts with a death.
 */
#include "support/StageChecks.h"
#include "walkthroughs/Stage5_3.h"

namespace support {
namespace {

using namespace stage5_3;

// After dodgeTheFish the door is shut; one more gear opens it, and taking both of the others would
// shut it again.
void openTheDoor(Driver& player) {
    dodgeTheFish(player);
    takeTheLowerGear(player);
}

void reachThePipe(Driver& player) {
    openTheDoor(player);
    passTheWalkingSlime(player);
    climbThePipe(player);
}

void passThePipe(Driver& player) {
    reachThePipe(player);
    crossThePipe(player);
}

class Stage5_3 : public GameTest {
protected:
    /// Each is in the air for a second, so this is also how many come in one.
    std::ptrdiff_t countJumpingSlimes() {
        // Only slimes at exactly x = 768 are counted, which leaves out the walking one elsewhere
        // in the stage.
        return std::ranges::count(player.findPictures("Slime_2.png"), 768.0f, &engine::Node::getPositionX);
    }
};

TEST_F(Stage5_3, TrapsSpring) {
    const std::vector<Trap> traps{
        {"running into the shaft", [this] { player.hold(Pad::Right); }, "Fish_2.png"},
        {"dropping straight down it", [this] { player.stopAt(215); }, "Fish_2.png"},
        {"running through the door",
         [this] {
             openTheDoor(player);
             // Running on without passTheWalkingSlime ends at the slime behind the door.
             player.hold(Pad::Right);
         },
         "Slime_1.png"},
        {"stepping into the pipe",
         [this] {
             reachThePipe(player);
             player.hold(Pad::Right);
         },
         "Slime_2.png"},
        {"running to the shrine",
         [this] {
             passThePipe(player);
             player.hold(Pad::Right);
         },
         "Tank.png"},
        {"jumping out of the tank's way",
         [this] {
             passThePipe(player);
             player.runTo(1072);
             // He turns back from the tank to 935 and then holds the jump, which does not save
             // him.
             player.stopAt(935);
             player.hold(Pad::Action);
         },
         "Tank.png"},
    };
    expectTrapsToKill(player, {5, 3}, traps);
}

TEST_F(Stage5_3, TheDoorIsShutAfterTheFirstGearAndTheThird) {
    const auto runAtTheDoor = [this] {
        player.hold(Pad::Right);
        player.wait(1.5f);
        player.stop();
        // Where he comes to a halt tells whether the door is shut: it holds him at 278.
        return player.heroX();
    };
    player.beginStage(5, 3);
    dodgeTheFish(player);
    EXPECT_NEAR(runAtTheDoor(), 278, 1);
    takeTheUpperGear(player);
    // Two gears open the door, and the third, taken next, shuts it again.
    EXPECT_FALSE(player.seesPicture("Door.png"));
    takeTheLowerGear(player);
    EXPECT_NEAR(runAtTheDoor(), 278, 1);

    // The pit is the way out for one who has locked himself in.
    player.hold(Pad::Left);
    player.restart();
    EXPECT_FALSE(player.seesPicture("Door.png"));
    // All three gears are back, and the door is open as it was before the first was taken.
    EXPECT_EQ(player.countPictures("Gear.png"), 3);
}

TEST_F(Stage5_3, TheBrickInTheShaftBreaksAtTheThirdKnock) {
    player.beginStage(5, 3);
    dodgeTheFish(player);
    player.stopAt(220);
    for (int knock = 1; knock <= 3; ++knock) {
        player.jump();
        player.wait(0.6f);
        // The sound must be missing after the first two knocks and present after the third.
        EXPECT_EQ(player.heard("Audio_brick_broken.mp3"), knock == 3);
    }
}

TEST_F(Stage5_3, TheBadMarkDoublesTheSlimesAndTheGoodOneStopsThem) {
    player.beginStage(5, 3);
    openTheDoor(player);
    passTheWalkingSlime(player);
    EXPECT_TRUE(player.seesTextOf("STAGE5_3_SLIME_1"));
    player.dropAt(560);
    player.stopAt(504);
    player.jump();
    player.wait(1);
    // Knocking from 504 for the first time leaves one slime a second; the climb to the mark makes
    // it two.
    EXPECT_EQ(countJumpingSlimes(), 1);
    player.stopAt(555);
    player.climbTo(504, 288);
    player.waitForTextOf("STAGE5_3_SLIME_2");
    player.checkTexts();
    EXPECT_EQ(countJumpingSlimes(), 2);

    climbThePipe(player);
    player.climbTo(815, 470);
    player.jumpTo(850);
    // A slime already in the air needs up to a second to come down, so the count waits for that.
    player.wait(1);
    EXPECT_EQ(countJumpingSlimes(), 0);
    EXPECT_FALSE(player.seesTextOf("STAGE5_3_SLIME_2"));
}

TEST_F(Stage5_3, TheShrineKeepsItsTimetable) {
    player.beginStage(5, 3);
    passThePipe(player);
    sitOutTheTank(player);
    player.runTo(1166);
    // The times below are measured from this moment, when he reaches the shrine at 1166.
    const float touched = player.now();
    const auto expectAt = [&](float seconds, const std::string& what, const Condition& condition) {
        // The wait ends as soon as the condition holds, so the calls must follow the order of the
        // timetable; one made late would measure the delay of its own call.
        player.waitUntil(condition, what);
        EXPECT_NEAR(player.now() - touched, seconds, 0.15f) << what;
    };
    const auto expectPictureAt = [&](float seconds, const std::string& picture) {
        expectAt(seconds, picture, [&] { return !player.findPictures(picture).empty(); });
    };

    expectAt(0.5f, "the pad to go", [this] { return !player.pad().isVisible(); });
    expectAt(1.5f, "his step back", [this] { return player.heroX() < 1056.5f; });
    for (int light = 1; light <= 5; ++light) {
        // The lights come one second apart, from 2.5 seconds for the first to 6.5 for the fifth.
        expectPictureAt(1.5f + static_cast<float>(light), engine::formatText("Base_light_%d.png", light));
    }
    expectPictureAt(7.5f, "Box_1.png");
    expectPictureAt(11.3f, "Box_2.png");
    expectPictureAt(12.3f, "Vell_1.png");
    expectAt(16.3f, "the win", [this] { return player.hasWon(); });
    EXPECT_EQ(player.timesHeard("Audio_light.mp3"), 5);
    EXPECT_FALSE(player.seesPicture("Vell_1.png"));
    // A positive scale means that he is not mirrored at the end.
    EXPECT_GT(player.hero().getScaleX(), 0);
}

TEST_F(Stage5_3, ADeathAtTheShrineWinsNothingAndLeavesNothingBehind) {
    player.beginStage(5, 3);
    passThePipe(player);
    player.hold(Pad::Right);
    player.waitForFail();
    // The timetable runs on after the death. This picture comes four seconds before the win in the
    // test above, so a win left over from the old attempt would fall into the five seconds after
    // the restart.
    player.waitForPicture("Vell_1.png");
    player.restart();
    player.wait(5);
    EXPECT_FALSE(player.hasWon());
    EXPECT_FALSE(player.seesPicture("Vell_1.png"));
}

}  // namespace
}  // namespace support
