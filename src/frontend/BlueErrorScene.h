#pragma once

#include "app/Common.h"

namespace game {

/// The crash screen that Vell puts on when he has been disliked once too often. Like a real one, it has no
/// way out but to end the program.
class BlueErrorScene : public Scene {
public:
    bool init() override;

private:
    void gotoGreen();
};

}  // namespace game
