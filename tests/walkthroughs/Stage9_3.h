#pragma once

#include "support/Driver.h"

namespace support {

void playStage9_3(Driver& player);
/// Knocks out every ceiling brick within reach.
void playStage9_3ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage9_3 {

void skipSyringe(Driver& player);
/// Clears the first two saws, and ends on the step below the pillar.
void digPastPillar(Driver& player);
/// Clears the other four, and ends in front of the corridor.
void digToCorridor(Driver& player);
void fetchSyringe(Driver& player);
void runThroughCorridor(Driver& player);
void raiseBricks(Driver& player);
/// Ends in the air on the way up the wall, with the missile coming.
void climbBricks(Driver& player);
/// Ends at the far edge of the wall's top.
void jumpOverMissile(Driver& player);
/// Jumps while the slime is half-way along its trough, going that way.
void makeSlimeJump(Driver& player, Pad heading);
void walkToShrine(Driver& player);

}  // namespace stage9_3

}  // namespace support
