#pragma once

// For scripts and traps that take the hero out of the player's hands.

#include "stage/PlatformStageLayer.h"

namespace game {

/// Takes the pad away from the player while a script runs, or gives it back.
void offerPad(const PlatformStageLayer& stage, bool offered);

/// Moves one of the pad's buttons off the screen, until the pad restores its position.
void takeAway(MyButton* button);

/// The hero faces x and moves his legs, for an action to carry him there.
void beginScriptedWalk(Player* hero, float x);

}  // namespace game
