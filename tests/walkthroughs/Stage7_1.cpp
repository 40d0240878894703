/*
 * Earns the first gold with two guns, digs them out again, and then taps nine slimes away with the
 * shovel. digUpSlimes only taps, so the shovel has to be chosen before it runs.
 */
#include "walkthroughs/Stage7_1.h"

namespace support {

namespace stage7_1 {

void shootFirstThreeSlimes(Driver& player) {
    useTool(player, LaneTool::Gun, 0, 0);
    useTool(player, LaneTool::Gun, 2, 0);
    waitForGold(player, 30, 45);
}

void leaveTheRestToTheFish(Driver& player) {
    useTool(player, LaneTool::Shovel, 0, 0);
    useTool(player, LaneTool::Shovel, 2, 0);
    waitForGold(player, 1000, 60);
}

void digUpSlimes(Driver& player, int count) {
    // Further right, a narrow screen or the thicket hides them.
    constexpr float WITHIN_REACH = 700;
    const auto withinReach = [](engine::Node& node) {
        return withPicture("StagePlant_slime_shovelable.png")(node) && node.getPositionX() < WITHIN_REACH;
    };
    for (int dug = 0; dug < count; ++dug) {
        // The tap dereferences what the search finds, so it must not run before a slime is within
        // reach. The search is repeated for every slime, as the last one found may be gone.
        player.waitUntil([&] { return frontMostSeen(withinReach) != nullptr; }, "a slime to dig up");
        player.tap(*frontMostSeen(withinReach));
    }
}

}  // namespace stage7_1

using namespace stage7_1;

void playStage7_1(Driver& player) {
    hearLaneIntro(player);
    shootFirstThreeSlimes(player);
    leaveTheRestToTheFish(player);
    chooseTool(player, LaneTool::Shovel);
    digUpSlimes(player, 9);
    player.waitForWin();
}

}  // namespace support
