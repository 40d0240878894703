#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

struct SpringPictures {
    std::string atRest = "Spring_1.png";
    std::string sprung = "Spring_2.png";
};

/// A loose spring, solid only from above. A hero who lands on it rises until his head meets something.
GameObject* addSpring(PlatformStageLayer& stage, const Placement& where, const SpringPictures& pictures = {});

}  // namespace game
