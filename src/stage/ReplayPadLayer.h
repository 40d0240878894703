#pragma once

#include "widgets/MyButton.h"

namespace game {

enum class ReplayCommand { Play, Pause, Close };

/// The two buttons of a replay: pause or play, and close.
class ReplayPadLayer : public Layer {
public:
    explicit ReplayPadLayer(Callback<ReplayCommand> controlFunc);

private:
    void togglePause();

    Callback<ReplayCommand> controlFunc_;
    MyButton* controlBtn_;
    bool paused_ = false;
};

}  // namespace game
