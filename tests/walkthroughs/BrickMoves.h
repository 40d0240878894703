#pragma once

// Moves for stages with steps to go down and bricks to knock.

#include "support/Driver.h"

namespace support {

/// Walks to x, off an edge if need be, and waits for the ground.
inline void dropAt(Driver& player, float x) {
    player.stopAt(x);
    player.waitUntilLanded();
}

/// Goes to x and jumps on the spot.
inline void knockAt(Driver& player, float x, int times = 1) {
    dropAt(player, x);
    for (int knock = 0; knock < times; ++knock) {
        player.jump();
        player.waitUntilLanded();
    }
}

}  // namespace support
