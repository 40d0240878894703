#pragma once

#include "walkthroughs/LaneDefence.h"

namespace support {

void playStage6_1(Driver& player);

/// The legs of the way, in order.
namespace stage6_1 {

/// Leaves a gun in the first cell of the bottom lane, and the pig broken.
void robPig(Driver& player);

}  // namespace stage6_1

}  // namespace support
