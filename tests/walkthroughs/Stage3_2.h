#pragma once

#include "support/Driver.h"

namespace support {

void playStage3_2(Driver& player);
/// Knocks the first brick, and leaves by the hole under his new roof.
void playStage3_2ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage3_2 {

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

}  // namespace stage3_2

}  // namespace support
