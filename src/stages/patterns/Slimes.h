#pragma once

// What the slimes of the platform stages have in common.

#include "stage/PlatformStageLayer.h"

namespace game {

/// Contact rules know it for a slime, and nobody can jump off it.
void markAsSlime(GameObject* slime);

/// The slime is never solid for the hero. At his touch it stops looking cute, and he dies.
void makeDeadlySlime(PlatformStageLayer& stage, GameObject* slime);

void letOtherSlimesThrough(GameObject* slime);

/// Exactly as high as he does, and only from the ground. The stage must call trackSlimesFooting.
void jumpLikeHero(Creature* slime);

}  // namespace game
