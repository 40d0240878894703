#pragma once

#include "support/Driver.h"

namespace support {

void playStage2_2(Driver& player);
/// Loses his head under the arch first.
void playStage2_2ForAchievements(Driver& player);

// Its parts, in order.
void passVillageArch(Driver& player);
/// Ends when the fight menu has opened.
void talkUntilKnightsDuel(Driver& player);
void lureKnightOntoArch(Driver& player);

}  // namespace support
