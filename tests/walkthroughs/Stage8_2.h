#pragma once

#include "support/Driver.h"

namespace support {

void playStage8_2(Driver& player);
/// First runs on to the far end.
void playStage8_2ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage8_2 {

void landOnTheRim(Driver& player);
void stackTheSlimes(Driver& player);
/// Ends at the checkpoint.
void climbTheWall(Driver& player);
void takeTheQuestionMark(Driver& player);
/// Ends between the wall and the cloud.
void climbBack(Driver& player);
/// Ends on the pipe's left rim.
void returnToThePipe(Driver& player);

/// From the opening, by the first three of these.
void reachTheCheckpoint(Driver& player);

}  // namespace stage8_2

}  // namespace support
