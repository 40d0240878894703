#pragma once

#include "support/Driver.h"

namespace support {

void playStage6_3(Driver& player);
/// First goes to the shrine without letting the missile pass.
void playStage6_3ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage6_3 {

void openFirstDoor(Driver& player);
void openSecondDoor(Driver& player);
void passThirdDoor(Driver& player);
void boardTheMissile(Driver& player);
/// Until its nose has reached x.
void rideTheMissileTo(Driver& player, float x);
void jumpOverTheSlime(Driver& player);
void letTheMissilePass(Driver& player);

}  // namespace stage6_3

}  // namespace support
