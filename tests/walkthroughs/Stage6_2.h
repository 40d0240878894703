#pragma once

#include "support/Driver.h"

namespace support {

void playStage6_2(Driver& player);
/// Walks into the hill first.
void playStage6_2ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage6_2 {

void walkPastThePipes(Driver& player);
void crossThePit(Driver& player);
void outwitTheSlimes(Driver& player);
/// Ends on the ground, short of the sleeping hill.
void crossTheLedge(Driver& player);
void runUnderTheHill(Driver& player);

/// From the opening, by all but the last of these.
void reachTheHill(Driver& player);

}  // namespace stage6_2

}  // namespace support
