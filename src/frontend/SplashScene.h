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

/// For the start function: the splash by its two-phase creation, or null if it cannot be built.
Scene* createSplashScene();

}  // namespace game
