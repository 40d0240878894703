/*
 * Checks stage 5-1: the slimes that come down on the brick row, the pit with its movable platform
 * and the dung above it, and the last slime. The three route functions build on one another and
 * begin at the start of the stage. The trap tests follow these routes up to some point and then
 * leave out or change a single step, which shows what that step is for. The other tests check
 * positions, drawing, sounds, the jump button and what a restart resets.
 */
#include "support/StageChecks.h"
#include "walkthroughs/Stage5_1.h"

namespace support {
namespace {

using namespace stage5_1;

using Stage5_1 = GameTest;

// The guards are crushed before the climb; a trap below climbs without that and dies when he hops
// over them.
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
    // The dung must come down before the crossing: with the platform dragged but the dung still
    // up, it kills the hero, as a trap below shows.
    lureTheDungDown(player);
    dragThePlatformBy(player, 120);
    crossThePit(player);
}

TEST_F(Stage5_1, TheSlimesCatchTheObviousWays) {
    const std::vector<Trap> traps{
        {"running on", [this] { player.hold(Pad::Right); }, "Slime_1.png"},
        {"waiting off the middle", [this] { runUnderTheBricks(player); }, "Slime_1.png"},
        {"hopping over guards that were not crushed",
         [this] {
             // The same climb as in climbTheClearedRow, but with the guards still on the row.
             sitOutTheMarchAndClimb(player);
             player.runTo(415);
             player.hold(Pad::Action);
         },
         "Slime_1.png"},
        {"jumping from the very end of the row",
         [this] {
             climbTheClearedRow(player);
             // The row is cleared properly here; what kills is that the leap starts as late as
             // 592.
             player.runTo(592);
             player.jump();
         },
         "Slime_1.png"},
    };
    expectTrapsToKill(player, {5, 1}, traps);
}

TEST_F(Stage5_1, ThePitAndTheLastSlimeCatchTheObviousWays) {
    const std::vector<Trap> traps{
        {"jumping from the platform where it stands",
         [this] {
             // The platform is not dragged in this attempt, so the jump is made from where it
             // stood.
             passTheSlimes(player);
             player.runTo(1000);
             player.jumpTo(1140);
             player.runTo(1195);
             player.jump();
         },
         "Shit.png"},
        {"crossing under the dung",
         [this] {
             passTheSlimes(player);
             player.stopAt(1024);
             // The drag is right, but nothing has lured the dung down first.
             dragThePlatformBy(player, 120);
             player.jumpTo(1260);
             player.hold(Pad::Right);
         },
         "Shit.png"},
        {"resting on the platform at the far side",
         [this] {
             passTheSlimes(player);
             lureTheDungDown(player);
             dragThePlatformBy(player, 120);
             player.stopAt(1024);
             player.jumpTo(1260);
             player.stopAt(1312);
             player.jump();
             // This second drag moves the platform while the hero is in the air, and he then stops
             // at 1410, where he falls.
             dragThePlatformBy(player, 100);
             player.stopAt(1410);
         },
         A_FALL},
        {"jumping over the last slime",
         [this] {
             reachTheFarSide(player);
             player.stopAt(1500);
             player.wait(2.8f);
             player.hold(Pad::Right);
             player.jump();
         },
         "Slime_1.png"},
    };
    expectTrapsToKill(player, {5, 1}, traps);
}

TEST_F(Stage5_1, FullSizedSlimesLandInTheirLanes) {
    player.beginStage(5, 1);
    runUnderTheBricks(player);
    player.wait(1);
    // By the height of their soles: six outer ones and the last slime, the guards, and three over the guards.
    std::map<int, int> slimesAt;
    for (const engine::Node* slime : player.findPictures("Slime_2.png")) {
        // The box on screen equals the size of the picture, which rules out a scaled slime.
        EXPECT_EQ(slime->getBoundingBox().size(), slime->getContentSize());
        // A height not met before starts at zero, so the map collects every lane that is in use.
        ++slimesAt[static_cast<int>(std::round(slime->getBoundingBox().y))];
    }
    // Twelve slimes in lanes 144 apart. As the whole map is compared, a slime at any other height
    // fails the test too.
    EXPECT_EQ(slimesAt, (std::map<int, int>{{120, 7}, {264, 2}, {408, 3}}));
    player.screenshot("stage5-1-rain");
}

TEST_F(Stage5_1, BricksAreDrawnPixelSharpAndTheirQuestionMarksSmooth) {
    player.beginStage(5, 1);
    for (const auto& [picture, filter] : {std::pair{"Brick.png", engine::Filter::Sharp},
                                          std::pair{"BrickUnknown_frame.png", engine::Filter::Sharp},
                                          std::pair{"BrickUnknown_inner.png", engine::Filter::Smooth}}) {
        const std::vector<engine::Node*> sprites = player.findPictures(picture);
        // Without a sprite the loop below would check nothing and pass.
        ASSERT_FALSE(sprites.empty()) << picture;
        for (const engine::Node* sprite : sprites) {
            EXPECT_EQ(dynamic_cast<const engine::Sprite&>(*sprite).getFilter(), filter) << picture;
        }
    }
}

TEST_F(Stage5_1, AKnockWithNoSlimeOnTheBrickIsWasted) {
    player.beginStage(5, 1);
    runUnderTheBricks(player);
    player.hop();
    player.stopAt(480);
    player.wait(2.5f);
    player.stopAt(440);
    player.jump();
    player.wait(0.5f);
    // Hop and jump together give one gold sound, and no slime may be hurt.
    EXPECT_EQ(player.timesHeard("Audio_gold.mp3"), 1);
    EXPECT_FALSE(player.heard("Audio_cnm_hurt.mp3"));
}

TEST_F(Stage5_1, TheJumpButtonIsAtTheTopUntilThePlatformIsTouched) {
    player.beginStage(5, 1);
    passTheSlimes(player);
    const engine::Node& button = *player.pad().getBtnFunc1();
    // Home is noted before the run to 1000, since by then the button has moved up to 396.
    const engine::Vec2 home = button.getPosition();
    player.runTo(1000);
    EXPECT_EQ(button.getPosition(), (engine::Vec2{home.x, 396}));
    player.jumpTo(1140);
    // The button gets two frames to react to the landing.
    player.waitFrames(2);
    EXPECT_EQ(button.getPosition(), home);
}

TEST_F(Stage5_1, ThePlatformStaysInThePitAndOnlyTheCheckpointOutlivesARestart) {
    // The platform is looked up anew at each call, so the box is also right after a move or a
    // restart.
    const auto platform = [this] { return player.findPicture("Stage5_dyna_platform.png").getBoundingBox(); };
    player.beginStage(5, 1);
    passTheSlimes(player);
    player.stopAt(1000);
    dragThePlatformBy(player, -200);
    // A drag of 200 to the left is more than the pit allows, so the platform stops with its left
    // edge at 1032.
    EXPECT_EQ(platform().x, 1032);
    dragThePlatformBy(player, 400);
    // To the right it is the other edge that stops, at 1488.
    EXPECT_EQ(platform().maxX(), 1488);

    player.hold(Pad::Right);
    player.restart();
    // The hero starts again at 816, the checkpoint, while the platform is back at 1056 and no
    // longer at the edge of the pit.
    EXPECT_NEAR(player.heroX(), 816, 1);
    EXPECT_EQ(platform().x, 1056);
    EXPECT_EQ(player.countPictures("Slime_2.png"), 1);
}

}  // namespace
}  // namespace support
