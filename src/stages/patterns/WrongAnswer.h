#pragma once

#include "stage/BaseStageLayer.h"

namespace game {

/// Stamps a red cross on the answer beside a check box, and fails the stage a second later.
void crossOutAnswer(BaseStageLayer& layer, const Node& checkBox);

}  // namespace game
