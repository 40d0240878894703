#pragma once

// What is asked of every stage, given its walkthrough.

#include "support/GameTest.h"

namespace support {

/// A chapter, and a stage in it.
using StageNumber = std::pair<int, int>;
using Walkthrough = std::function<void(Driver&)>;

/// In each language and at each width, with no fault in a text on the way.
void expectWinOnEveryDevice(StageNumber stage, const Walkthrough& play);
/// With the reaction lag, on several seeds, by keys and by fingers.
void expectWinWithSlowHands(StageNumber stage, const Walkthrough& play);

/// For a Trap whose victim leaves the map at the bottom.
inline constexpr const char* A_FALL = "";

struct Trap {
    std::string name;
    /// Starts when the curtain has opened. Whatever it holds stays held until the hero dies.
    std::function<void()> blunder;
    /// A picture that is seen as he dies, or A_FALL.
    std::string killer;
};

/// Makes each blunder in a stage opened anew.
void expectTrapsToKill(Driver& player, StageNumber stage, const std::vector<Trap>& traps);

}  // namespace support
