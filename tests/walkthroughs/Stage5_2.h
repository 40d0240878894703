#pragma once

#include "support/Driver.h"

namespace support {

void playStage5_2(Driver& player);
/// Flies to 500 points first.
void playStage5_2ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage5_2 {

void takeTheWingsFacingRight(Driver& player);
void takeTheWingsFacingLeft(Driver& player);
/// Flaps through the pipes until the counter has reached these points.
void flyToPoints(Driver& player, int points);
/// Flaps to keep his soles above `height` until he has come to x.
void flyLeftTo(Driver& player, float x, float height);

}  // namespace stage5_2

}  // namespace support
