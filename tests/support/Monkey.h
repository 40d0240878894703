#pragma once

#include <random>

#include "support/Driver.h"

namespace support {

/// A player without a plan: taps, drags and keys at random, asks for hints and leaves for the background.
/// The same seed repeats the same run.
class Monkey {
public:
    Monkey(Driver& player, unsigned seed) : player_(player), random_(seed) {}

    /// Ends early if he manages to quit the game. Returns how many frames he played.
    int play(float seconds);

private:
    void act();
    void tapSomethingSeen();
    void toggleFinger();
    void toggleKey(engine::Key key);
    void visitBackground();
    engine::Vec2 anyPoint();
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

    Driver& player_;
    std::mt19937 random_;
    std::set<int> fingers_;
    std::set<engine::Key> keys_;
};

}  // namespace support
