#pragma once

#include "app/Common.h"

namespace game {

/// Sets the game up when the program has launched, and pauses it while it is in the background.
class AppDelegate : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

/// The program's start function. The delegate it makes lives until the next start, or the end of the process.
Application& start();

}  // namespace game
