/*
 * Launches the game and waits until SplashScene is no longer on.
 */
#include "walkthroughs/Splash.h"

#include "frontend/SplashScene.h"

namespace support {

void launchThroughSplash(Driver& player) {
    player.launch();
    player.waitUntil([&] { return !player.isIn<game::SplashScene>(); }, "the splash to end");
}

}  // namespace support
