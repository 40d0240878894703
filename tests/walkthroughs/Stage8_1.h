#pragma once

#include "support/Driver.h"

namespace support {

void playStage8_1(Driver& player);
/// Tampers with the king slime's bar before slapping him.
void playStage8_1ForAchievements(Driver& player);

/// The legs of the way, in order.
namespace stage8_1 {

void swipeCurtainOpen(Driver& player);
/// Ends as the second round is announced.
void shootAirSlimes(Driver& player);
/// Flies out from under the formation, and waits there until its volley has passed.
void dodgeVolley(Driver& player);
void takeCat(Driver& player);
/// Ends as the third round is announced.
void fireCat(Driver& player);
/// Until he has come down and begun to move.
void waitForKingSlime(Driver& player);
void slapKingSlime(Driver& player, game::Side towards);

// Further moves and looks.
void fireOnce(Driver& player);
/// Drags the king slime's bar from its middle to the top of that many segments.
void dragBloodBar(Driver& player, int segments);
const game::GameObject& kingSlime(Driver& player);

}  // namespace stage8_1

}  // namespace support
