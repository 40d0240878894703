#pragma once

#include "support/Driver.h"

namespace support {

void playStage7_2(Driver& player);

/// The legs of the way, in order.
namespace stage7_2 {

/// To the top floor, with no slime left in the tower.
void climbTheTower(Driver& player);
/// Breaks the last brick and drops down the shaft to the island.
void openTheShaft(Driver& player);
/// From the island to the floor below its left end.
void goBelow(Driver& player);
/// To the pillar, where the spring comes to stand.
void digOutTheSpring(Driver& player);

}  // namespace stage7_2

}  // namespace support
