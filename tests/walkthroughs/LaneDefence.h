#pragma once

// The moves of stages 6-1 and 7-1.

#include "stages/patterns/LaneControls.h"
#include "support/Driver.h"

namespace support {

using game::LaneTool;

void hearLaneIntro(Driver& player);
/// Taps the tool's button.
void chooseTool(Driver& player, LaneTool tool);
/// Lane 0 is the bottom one, column 0 the left one.
void tapCell(Driver& player, int lane, int column);
void useTool(Driver& player, LaneTool tool, int lane, int column);
/// What the counter reads.
int laneGold(Driver& player);
void waitForGold(Driver& player, int amount, float seconds = Driver::PATIENCE);

}  // namespace support
