#pragma once

#include "app/Common.h"

namespace game {

/// What the bad ending has taught the player. It is never saved: the next launch starts without it.
struct GoodEnding {
    static GoodEnding& get() { return Director::get().shared<GoodEnding>(); }

    /// The last duel of the prologue lets the hero surrender.
    bool s_canShowGoodEnd = false;
};

}  // namespace game
