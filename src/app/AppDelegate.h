#pragma once

#include "app/Common.h"

namespace game {

/// Makes the splash, the first scene. It is handed in, since the front end lies above the start-up.
using SplashFactory = Scene* (*)();

/// Sets the game up when the program has launched, and pauses it while it is in the background.
class AppDelegate : public Application {
public:
    explicit AppDelegate(SplashFactory createSplash) : createSplash_(createSplash) {}

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    SplashFactory createSplash_;
};

/// The program's start function. The delegate it makes lives until the next start, or the end of the process.
Application& start(SplashFactory createSplash);

}  // namespace game
