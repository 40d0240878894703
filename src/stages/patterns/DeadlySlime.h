#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

/// The slime is never solid for the hero. At his touch it stops looking cute, and he dies.
void makeDeadlySlime(PlatformStageLayer& stage, GameObject* slime);

}  // namespace game
