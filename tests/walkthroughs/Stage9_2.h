#pragma once

#include "support/Driver.h"

namespace support {

/// The hero is falling from the first frame on: call these at once.
void playStage9_2(Driver& player);
/// Fetches the cup first.
void playStage9_2ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage9_2 {

void landOnLedge(Driver& player);
/// From the start to the bottom of the shaft.
void enterTunnel(Driver& player);
/// In the tunnel, from the left.
void outwaitFirstCaveIn(Driver& player);
/// From the start of the stage, by way of the tunnel.
void fetchCup(Driver& player);
/// From the ledge.
void switchOffLasers(Driver& player);
/// From the ground under the question bricks.
void launchMissile(Driver& player);
void stampOnMissile(Driver& player, int times);
/// Ends in front of the first pipe.
void followMissile(Driver& player);

}  // namespace stage9_2

}  // namespace support
