#pragma once

#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/Printers.h"

namespace support {

/// A player with a new device, on which the game has never run.
class GameTest : public testing::Test {
protected:
    bool earned(const std::string& achievement) { return player.earned(achievement); }

    Driver player;
};

}  // namespace support
