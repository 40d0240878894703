#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

/// The object is solid from the sides and from below, but breaks under the hero's feet and lets him drop.
void makeCrumbling(PlatformStageLayer& stage, GameObject* object);

}  // namespace game
