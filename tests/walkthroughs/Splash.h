#pragma once

#include "support/Driver.h"

namespace support {

/// Launches the game and waits for the screen that follows the splash.
void launchThroughSplash(Driver& player);

}  // namespace support
