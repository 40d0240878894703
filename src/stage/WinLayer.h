#pragma once

#include "stage/NavigationLayer.h"
#include "stage/StageMap.h"

namespace game {

/// The overlay of a win.
class WinLayer : public NavigationLayer {
public:
    WinLayer(StageIndex level, Callback<> gotoNextFunc);

    void show(int currentIQ) override;

private:
    StageIndex level_;
};

}  // namespace game
