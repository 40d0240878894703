#pragma once

#include "walkthroughs/LaneDefence.h"

namespace support {

/// Also earns the stage's achievement.
void playStage7_1(Driver& player);

// Its parts, in order, after the intro.
/// With a gun in the first cell of each outer lane: these three would wake the fish too early.
void shootFirstThreeSlimes(Driver& player);
/// Digs the guns out, and ends with the award.
void leaveTheRestToTheFish(Driver& player);
/// The shovel must have been chosen.
void digUpSlimes(Driver& player, int count);

}  // namespace support
