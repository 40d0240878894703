/*
 * Plays the lane stages as a hand would: it picks a tool by the picture on its button, then taps
 * the cell to put it in. The gold is read back from the controls on the screen, and waiting for an
 * amount polls that reading.
 */
#include "walkthroughs/LaneDefence.h"

#include "stages/patterns/LaneDefenceLayer.h"
#include "widgets/HangingButton.h"

namespace support {

namespace {

const std::map<LaneTool, std::string> BUTTON_PICTURES{{LaneTool::Flower, "StagePlant_btn_flower.png"},
                                                      {LaneTool::Gun, "StagePlant_btn_gun.png"},
                                                      {LaneTool::Pig, "StagePlant_pig.png"},
                                                      {LaneTool::Shovel, "StagePlant_btn_shovel.png"}};

}  // namespace

void hearLaneIntro(Driver& player) {
    player.waitForTransition();
    player.goOn();
}

void chooseTool(Driver& player, LaneTool tool) {
    player.tapPicture(BUTTON_PICTURES.at(tool));
}

void tapCell(Driver& player, int lane, int column) {
    player.tap(player.onScreen(game::laneCellCorner(lane, column) + engine::Vec2{38, 45}));
}

void useTool(Driver& player, LaneTool tool, int lane, int column) {
    chooseTool(player, tool);
    tapCell(player, lane, column);
}

int laneGold(Driver& player) {
    // The first hanging button among the direct children is taken for the counter, and std::stoi
    // throws if its title doesn't begin with a number.
    for (const engine::Node* node : player.find<game::LaneControls>().getChildren()) {
        if (const auto* counter = dynamic_cast<const game::HangingButton*>(node)) {
            return std::stoi(counter->getTitleText());
        }
    }
    player.fail("found no gold counter");
}

void waitForGold(Driver& player, int amount, float seconds) {
    // More than the amount will do too.
    player.waitUntil([&] { return laneGold(player) >= amount; }, std::to_string(amount) + " gold", seconds);
}

}  // namespace support
