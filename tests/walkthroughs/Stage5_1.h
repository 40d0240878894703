#pragma once

#include "support/Driver.h"

namespace support {

void playStage5_1(Driver& player);
/// Also dies for the cup.
void playStage5_1ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage5_1 {

void runUnderTheBricks(Driver& player);
void crushTheGuards(Driver& player);
/// Ends on the left end of the row of bricks.
void sitOutTheMarchAndClimb(Driver& player);
void leapOverTheSlimes(Driver& player);
/// Ends back on the near side of the pit.
void lureTheDungDown(Driver& player);
void dragThePlatformBy(Driver& player, float distance);
void crossThePit(Driver& player);
void sitOutTheLastSlime(Driver& player);

}  // namespace stage5_1

}  // namespace support
