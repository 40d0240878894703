#pragma once

#include "walkthroughs/LaneDefence.h"

namespace support {

void playStage7_1(Driver& player);

/// The legs of the way, in order.
namespace stage7_1 {

/// With a gun in the first cell of each outer lane: these three would wake the fish too early.
void shootFirstThreeSlimes(Driver& player);
/// Digs the guns out, and ends with the award.
void leaveTheRestToTheFish(Driver& player);
/// The shovel must have been chosen.
void digUpSlimes(Driver& player, int count);

}  // namespace stage7_1

}  // namespace support
