#pragma once

#include "support/Driver.h"

namespace support {

void playStage3_2(Driver& player);
/// Knocks the first brick, and leaves by the hole under his new roof.
void playStage3_2ForAchievements(Driver& player);

// Its parts, in order.
/// Ends on top of the brick.
void outwaitBrickFlower(Driver& player);
void crossCastlePipe(Driver& player);
/// Ends on the second platform.
void boardSinkingPlatform(Driver& player);
/// Ends on the fourth.
void boardFerryPlatform(Driver& player);
/// Ends before the castle, past the checkpoint.
void rideFerryPlatform(Driver& player);
void knockAtCastleDoor(Driver& player);

}  // namespace support
