#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

/// The object is solid from the sides and from below, but breaks under the hero's feet and lets him drop.
void makeCrumbling(PlatformStageLayer& stage, GameObject* object);

/// A hidden brick that spoils a jump, and crumbles in the same way once it has been found.
void addCrumblingHiddenBrick(PlatformStageLayer& stage, const Placement& where, int z);

}  // namespace game
