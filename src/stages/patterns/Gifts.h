#pragma once

// How the hero is handed something.

#include "stage/BaseStageLayer.h"

namespace game {

/// The shut box in which an artifact comes.
GameObject* addWingedBox(BaseStageLayer& layer, const Placement& where, int z);

/// A dialog with a fanfare. It belongs to the scene, and is for the caller to remove.
Node* showGift(const BaseStageLayer& layer, const std::string& textKey, const std::string& picture);

}  // namespace game
