#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

/// The twinkling way out, whose touch wins the stage. A stage may give it another playerBeginContactFunc.
GameObject* makeNextStageSpark(PlatformStageLayer& stage, const Placement& where);

/// The same for a hero who is kept moving by something other than the pad: its touch also stops him.
GameObject* makeStoppingStageSpark(PlatformStageLayer& stage, const Placement& where);

}  // namespace game
