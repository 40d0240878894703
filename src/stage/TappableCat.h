#pragma once

#include "objects/GameObject.h"

namespace game {

/// Vell's cat. It mews when tapped, and is worth an achievement to whoever keeps at it.
class TappableCat : public GameObject {
public:
    TappableCat();

    /// Called on every tap.
    Callback<> touchedFunc;

private:
    bool touchBegan(const Touch& touch);

    int achievementTapsLeft_;
};

}  // namespace game
