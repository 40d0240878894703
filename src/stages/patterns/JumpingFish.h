#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

/// The flapping of a fish, without end.
ActionPtr fishWriggle();

/// A deadly fish that shoots straight up, at `speed` metres a second, until it has left the map.
GameObject* makeFish(PlatformStageLayer& stage, const Placement& where, float speed,
                     int z = PlatformStageLayer::Z_FRONT);

/// Two of them, the second 48 points to the right of the first, with a whoosh.
void beginFish(PlatformStageLayer& stage, const Placement& first, float speed);

}  // namespace game
