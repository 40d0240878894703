#pragma once

#include "support/Driver.h"

namespace support {

void playStage9_1(Driver& player);
/// Tries the whole menu first.
void playStage9_1ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage9_1 {

/// Drags the ring on the cage's floor down by so many points.
void pullFloor(Driver& player, float length = 120);
/// Ends on the island under the cage, where the next two begin and end.
void leaveCage(Driver& player);
void dropLeftSlime(Driver& player);
void dropRightSlime(Driver& player);
/// How many are left.
int countSaws(Driver& player);

}  // namespace stage9_1

}  // namespace support
