#pragma once

// The two dialogs in which the maker speaks of itself.

#include "frontend/VeiledDialogLayer.h"

namespace game {

/// The maker's logo and the address for feedback.
class AboutLayer : public VeiledDialogLayer {
public:
    AboutLayer();
};

/// The advertisement for the maker's other game.
class MoreGamesLayer : public VeiledDialogLayer {
public:
    MoreGamesLayer();
};

}  // namespace game
