#pragma once

#include "support/Driver.h"

namespace support {

void playStage8_3(Driver& player);
/// Walks into the red gate first.
void playStage8_3ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage8_3 {

/// Walks right until a gate has put the hero down at `arrival`, and stops.
void takeGateTo(Driver& player, engine::Vec2 arrival);
void crossRoom1(Driver& player);
/// To just before the sinking brick.
void teaseTheCeilingSaw(Driver& player);
/// To the last stomp but one.
void stampTheBrickDown(Driver& player);
void dropIntoRoom3(Driver& player);
void climbToTheRoof(Driver& player);
void leapTheLooseRoof(Driver& player);

/// From the opening.
void reachRoom3(Driver& player);

}  // namespace stage8_3

}  // namespace support
