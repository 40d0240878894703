#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

/// A spinning black hole with its number as stage tag. Its playerBeginContactFunc is left to the stage.
GameObject* addTransportGate(PlatformStageLayer& stage, Vec2 center, int number, float secondsPerTurn = 3);

}  // namespace game
