/*
 * Frees the hero from a cage, has both slimes throw their switches so that the saws vanish, and
 * leaves to the left. Each drop leg counts the saws, breaks bricks by bouncing with the jump
 * button held, and ends when fewer saws are left. Both legs begin on the island under the cage, so
 * the hero must be there before clearSawsAndLeave runs.
 */
#include "walkthroughs/Stage9_1.h"

#include "stages/chapter9/CopycatSlime.h"

namespace support {

namespace stage9_1 {

namespace {

constexpr float ISLAND_TOP = 312;

/// With the jump button held, he is off the brick again before it breaks.
void waitForBounce(Driver& player) {
    // Counted at the call, so that a brick broken earlier cannot end the wait.
    const int broken = player.timesHeard("Audio_brick_broken.mp3");
    player.surviveUntil([&] { return player.timesHeard("Audio_brick_broken.mp3") > broken; },
                        "a brick to break");
}

void waitForSwitch(Driver& player, int sawsBefore) {
    // The count must come from before the leg began. Taken here, it could already lack the saws
    // that the switch removed, and the wait would never end.
    player.surviveUntil([&] { return countSaws(player) < sawsBefore; }, "a slime to throw its switch");
}

void clearSawsAndLeave(Driver& player) {
    dropLeftSlime(player);
    dropRightSlime(player);
    // No saw is left for the second slime, which walks on through the pit.
    const game::CopycatSlime* survivor = player.findAll<game::CopycatSlime>().back();
    player.surviveUntil([&] { return survivor->getPositionX() < 640; }, "the slime to pass the spark");
    player.dropAt(792);
    player.hold(Pad::Left);
    player.waitForWin();
}

void eat(Driver& player, const std::string& poison, Pad side) {
    player.tapPicture(poison);
    player.hold(side);
    player.restart();
}

}  // namespace

int countSaws(Driver& player) {
    // A saw may stay in the scene unseen, so only visible ones count.
    return static_cast<int>(
        std::ranges::count_if(player.findPictures("Saw_tiny.png"), &engine::Node::isVisible));
}

void pullFloor(Driver& player, float length) {
    const engine::Rect floor = player.findPicture("Stage9_1_cage_bottom.png").getWorldBoundingBox();
    // The ring lies 18 points in from the floor's right edge, at half its height. For an edge at
    // 500 and a middle at 400 the drag starts at 482, 400 and by default ends at 482, 280.
    const engine::Vec2 ring{floor.maxX() - 18, floor.middle().y};
    player.drag(ring, ring - engine::Vec2{0, length});
}

void leaveCage(Driver& player) {
    player.waitForTransition();
    pullFloor(player);
    // Being grounded is not enough, as he could still be standing on the cage's floor; his feet
    // must also be below 313.
    player.surviveUntil([&] { return player.heroFeet() < ISLAND_TOP + 1 && player.isGrounded(); },
                        "the hero to drop onto the island");
}

void dropLeftSlime(Driver& player) {
    const int saws = countSaws(player);
    player.stopAt(504);
    player.hold(Pad::Action);
    waitForBounce(player);
    player.release(Pad::Action);
    player.landAt(406);
    player.runTo(425);
    player.jumpTo(672);
    waitForSwitch(player, saws);
}

void dropRightSlime(Driver& player) {
    const int saws = countSaws(player);
    player.stopAt(792);
    player.hold(Pad::Action);
    waitForBounce(player);
    // Jump stays held while he moves over, so he bounces from the first brick to the next without
    // a stop.
    player.stopAt(840);
    waitForBounce(player);
    player.release(Pad::Action);
    player.landAt(890);
    player.jumpTo(696);
    waitForSwitch(player, saws);
}

}  // namespace stage9_1

using namespace stage9_1;

void playStage9_1(Driver& player) {
    leaveCage(player);
    clearSawsAndLeave(player);
}

void playStage9_1ForAchievements(Driver& player) {
    player.waitForTransition();
    eat(player, "Thumb_poison_1.png", Pad::Left);
    eat(player, "Thumb_poison_2.png", Pad::Right);
    // The third poison is not followed by its own restart: the floor is pulled first, and the
    // restart after that has to put him on the island.
    player.tapPicture("Thumb_poison_3.png");
    pullFloor(player);
    player.restart();
    clearSawsAndLeave(player);
}

}  // namespace support
