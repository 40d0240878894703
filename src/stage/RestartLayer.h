#pragma once

#include "app/ConfigManager.h"
#include "stage/NavigationLayer.h"

namespace game {

/// The overlay of a failure. Its figure counts down from wherever it stopped last time.
class RestartLayer : public NavigationLayer {
public:
    explicit RestartLayer(Callback<> restartFunc);

    void show(int currentIQ) override;

private:
    void updateIQ();

    int currentIQ_ = ConfigManager::INITIAL_IQ;
    int displayedIQ_ = ConfigManager::INITIAL_IQ;
};

}  // namespace game
