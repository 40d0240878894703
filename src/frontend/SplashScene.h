#pragma once

#include "app/Common.h"

namespace game {

/// The first scene: shows the maker's logo, counts the launch and hands over to the game.
class SplashScene : public Scene {
public:
    bool init() override;

private:
    void showQuillfernLogo();
    static void gotoGame();

    Sprite* quillfernLogo_ = nullptr;
};

}  // namespace game
