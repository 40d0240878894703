#pragma once

#include "support/Driver.h"

namespace support {

void playStage3_1(Driver& player);
/// Walks into the tenth civilian first.
void playStage3_1ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage3_1 {

/// Ends on the firm ground before the bridge.
void wakeBridgeFish(Driver& player);
void jumpOverBridge(Driver& player);
/// Ends on top of the two bricks.
void climbBricksOverCivilians(Driver& player);
void clearLooseGround(Driver& player);
void dodgeTenthCivilian(Driver& player);

/// From the opening, by all but the last of these.
void reachTenthCivilian(Driver& player);

}  // namespace stage3_1

}  // namespace support
