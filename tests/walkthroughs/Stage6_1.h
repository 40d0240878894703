#pragma once

#include "walkthroughs/LaneDefence.h"

namespace support {

/// Also earns the stage's achievement.
void playStage6_1(Driver& player);

/// Leaves a gun in the first cell of the bottom lane, and the pig broken.
void robPig(Driver& player);

}  // namespace support
