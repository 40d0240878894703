/*
 * Earns gold by breaking the pig, then fills the field with guns and waits.
 */
#include "walkthroughs/Stage6_1.h"

namespace support {

namespace stage6_1 {

void robPig(Driver& player) {
    useTool(player, LaneTool::Gun, 0, 0);
    useTool(player, LaneTool::Pig, 0, 1);
    waitForGold(player, 650);
}

}  // namespace stage6_1

using namespace stage6_1;

void playStage6_1(Driver& player) {
    hearLaneIntro(player);
    robPig(player);
    // The gun from robPig stays at 0, 0; these eight complete three lanes of three.
    for (const auto& [lane, column] :
         {std::pair{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}) {
        useTool(player, LaneTool::Gun, lane, column);
    }
    player.waitForWin(90);
}

}  // namespace support
