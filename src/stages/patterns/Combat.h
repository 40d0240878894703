#pragma once

// What all of the game's turn-based fights have: a menu of commands, and figures that rise over the wounded.

#include "widgets/FightMenu.h"

namespace game {

struct DamageFigure {
    std::string text;
    /// Seconds between its rise, which takes one, and its fading.
    float hold = 1;
    float fadeTime = 0.4f;
    /// Points from the target's top to the figure's middle.
    float gap = 20;
    Color color = BLACK;
    int z = 30;
};

/// Has the figure rise over `target`, which may be anywhere below `layer`. `then` runs when it has faded.
void showDamageFigure(Node* layer, const Node* target, const DamageFigure& figure,
                      const ActionPtr& then = delay(0));

struct FightCommand {
    std::string titleKey;
    Callback<> chosen;
};

/// Sounds the menu's chime and makes it, for the caller to place and add. It takes one command and goes.
FightMenu* createFightMenu(const std::vector<FightCommand>& commands);

}  // namespace game
