#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

/// Takes the pad away from the player while a script runs, or gives it back.
inline void offerPad(const PlatformStageLayer& stage, bool offered) {
    stage.getDPadLayer()->setEnable(offered, true);
    stage.getDPadLayer()->setVisible(offered);
}

}  // namespace game
