#pragma once

#include "support/Driver.h"

namespace bench {

struct Stage {
    std::string name;
    std::function<void()> open;
    void (*play)(support::Driver&);
    bool isInPrologue = false;
    /// Whether failing it brings up the restart overlay.
    bool canBeFailed = true;
};

/// Times are in milliseconds.
struct Figures {
    double opening = 0;
    double restart = 0;
    double medianFrame = 0;
    double worstFrame = 0;
    std::size_t drawCalls = 0;
    std::size_t drawCallsWithOverlay = 0;

    /// Keeps the worse of each.
    void include(const Figures& other);
};

/// Plays the stage several times, each time in a new process, so that nothing is cached. The plays are alike
/// frame for frame, and each frame counts with its best time. Throws std::runtime_error if a play fails.
Figures measure(const Stage& stage, support::Locale locale);

}  // namespace bench
