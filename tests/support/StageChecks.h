#pragma once

// The trials that stages are put through.

#include "support/GameTest.h"

namespace support {

/// A chapter, and a stage in it.
using StageNumber = std::pair<int, int>;
using Walkthrough = std::function<void(Driver&)>;

/// Gives `play` a new player on each of EVERY_DEVICE, who checks the texts all the way.
void onEveryDevice(const Walkthrough& play);
/// Gives `play` a new player on each of EVERY_LANGUAGE_AND_WIDTH.
void inEveryLanguageAndWidth(const Walkthrough& play);
/// Gives `play` several new players who react with a lag, each with another seed, by keys and by fingers.
void withSlowHands(const Walkthrough& play);

/// Has the player keep the text of `key` readable (ScreenDriver::keepReadable) in every frame in which it is
/// there in full and `meantToBeRead` holds. The counter gives the frames in which it was so far.
std::function<int()> keepReadable(Driver& player, const std::string& key,
                                  std::function<bool()> meantToBeRead);
bool isWhollyOnTheScreen(const engine::Node& node);

/// For a Trap whose victim leaves the map at the bottom.
inline constexpr const char* A_FALL = "";
/// For a Trap with no picture of its own to tell it by. All that is known is that he did not fall.
inline constexpr const char* ANY_BLOW = "Player_cry.png";

struct Trap {
    std::string name;
    /// Starts when the curtain has opened. Whatever it holds stays held until the hero dies.
    std::function<void()> blunder;
    /// A picture that is seen as he dies, A_FALL or ANY_BLOW.
    std::string killer;
};

/// Makes each blunder in a stage opened anew.
void expectTrapsToKill(Driver& player, StageNumber stage, const std::vector<Trap>& traps);

}  // namespace support
