#pragma once

#include "support/Driver.h"

namespace support {

void playStage7_3(Driver& player);
/// Chases the base off its cliff first.
void playStage7_3ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage7_3 {

/// Waits until the pipe over x has dropped and is on its way up again.
void waitForPipe(Driver& player, float x);
/// To under the second pipe, with the step sunk and the pipes upset.
void sinkTheStep(Driver& player);
/// To under the fourth pipe, when the last has just dropped.
void outlastThePipes(Driver& player);
void crossTheFallingFloor(Driver& player);
void boardAFloat(Driver& player);
/// To the floor in front of the base, with the saws gone.
void dropTheSaws(Driver& player);
/// Back to a float and on to the high ledge, making the slime hop so many times.
void reachTheHighLedge(Driver& player, int hops);
void cornerTheBase(Driver& player);

/// From the opening.
void reachTheCheckpoint(Driver& player);

}  // namespace stage7_3

}  // namespace support
