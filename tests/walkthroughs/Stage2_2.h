#pragma once

#include "support/Driver.h"

namespace support {

void playStage2_2(Driver& player);
/// Loses his head under the arch first.
void playStage2_2ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage2_2 {

void passVillageArch(Driver& player);
/// Ends when the fight menu has opened.
void talkUntilKnightsDuel(Driver& player);
void lureKnightOntoArch(Driver& player);

}  // namespace stage2_2

}  // namespace support
