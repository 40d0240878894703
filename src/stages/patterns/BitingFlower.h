#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

struct BitingFlowerSpec {
    /// In points; 0 is the picture's.
    float bodyWidth = 0;
    /// Whether it is heard rising and biting.
    bool sounds = true;
    /// After two seconds it sinks back into its brick for good.
    bool withdraws = false;
};

/// A deadly flower rises out of the brick, now. The brick needs a z above 29 to hide it at first.
GameObject* sproutBitingFlower(PlatformStageLayer& stage, const GameObject& brick,
                               const BitingFlowerSpec& spec = {});

}  // namespace game
