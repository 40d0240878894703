#pragma once

#include "support/Driver.h"

namespace support {

void playStage5_3(Driver& player);
/// Also stands on the door, and is run over by the tank.
void playStage5_3ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage5_3 {

/// Ends at the bottom of the shaft.
void dodgeTheFish(Driver& player);
/// Either of these two opens the door.
void takeTheLowerGear(Driver& player);
void takeTheUpperGear(Driver& player);
void passTheWalkingSlime(Driver& player);
/// Ends on its near rim.
void climbThePipe(Driver& player);
void crossThePipe(Driver& player);
void sitOutTheTank(Driver& player);

}  // namespace stage5_3

}  // namespace support
