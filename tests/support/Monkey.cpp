/*
 * Plays by drawing every choice from one seeded generator, so an added or moved draw changes the
 * run that a seed stands for. play() alternates a weighted act, a random pause and a drawn frame
 * until time is up or the game has quit. The sets of fingers and keys mirror what the driver holds
 * down and must change along with it.
 */
#include "support/Monkey.h"

#include <numeric>

namespace support {

using namespace engine;

namespace {

/// The driver's own gestures and its pad use lower numbers.
constexpr int FIRST_FINGER = 10;
constexpr int FINGER_COUNT = 2;
// Exclusive: a pause lasts 0 to 19 frames.
constexpr int LONGEST_PAUSE = 20;

}  // namespace

int Monkey::play(float seconds) {
    const float start = player_.now();
    while (player_.now() < start + seconds && !player_.hasQuit()) {
        act();
        // Often no pause at all, so that events crowd into one frame.
        player_.waitFrames(below(2) * below(LONGEST_PAUSE));
        Director::get().draw();
    }
    // Which also takes his hands off everything.
    visitBackground();
    // Counts from the clock, as taps and swipes may take frames of their own. Rounding keeps a
    // float quotient just below a whole number from losing a frame.
    return static_cast<int>(std::lround((player_.now() - start) / Director::TICK));
}

void Monkey::act() {
    const std::array<std::pair<int, std::function<void()>>, 10> chances{{
        {50, [this] { player_.tap(anyPoint()); }},
        {40, [this] { tapSomethingSeen(); }},
        {15, [this] { player_.swipe(anyPoint(), anyPoint()); }},
        {5, [this] { player_.drag(anyPoint(), anyPoint()); }},
        {25, [this] { toggleFinger(); }},
        {35, [this] { toggleKey(Key::Space); }},
        {20, [this] { toggleKey(Key::RightArrow); }},
        {10, [this] { toggleKey(Key::LeftArrow); }},
        {1, [this] { toggleKey(Key::Back); }},
        {2, [this] { visitBackground(); }},
    }};
    // The weights are relative and add up to 203, so the draw is 0 to 202.
    int draw = below(std::accumulate(chances.begin(), chances.end(), 0,
                                     [](int sum, const auto& each) { return sum + each.first; }));
    // Takes off weight after weight until the draw turns negative: 95 becomes 45, then 5, then
    // -10, which picks the swipe. A draw below the sum always finds an entry.
    std::ranges::find_if(chances, [&draw](const auto& each) { return (draw -= each.first) < 0; })->second();
}

// Blind taps would seldom find a small button, such as the one for hints.
void Monkey::tapSomethingSeen() {
    const auto targets =
        nodesWhere([](Node& node) { return !node.getTouchListeners().empty() && isSeen(node); });
    // below() takes a remainder by its limit, so an empty list must not reach it.
    if (!targets.empty()) {
        player_.tap(*targets[below(static_cast<int>(targets.size()))]);
    }
}

void Monkey::toggleFinger() {
    const int finger = FIRST_FINGER + below(FINGER_COUNT);
    // A finger that is up goes down; one already down slides or lifts with even odds.
    if (fingers_.insert(finger).second) {
        player_.fingerDown(finger, anyPoint());
    } else if (below(2) == 0) {
        player_.slideFinger(finger, anyPoint());
    } else {
        fingers_.erase(finger);
        player_.fingerUp(finger);
    }
}

void Monkey::toggleKey(Key key) {
    if (keys_.insert(key).second) {
        player_.holdKey(key);
    } else {
        keys_.erase(key);
        player_.releaseKey(key);
    }
}

void Monkey::visitBackground() {
    player_.goToBackground();
    // Leaving has already let go of all input. Names left in the sets would make the next toggle
    // release something that is not held.
    fingers_.clear();
    keys_.clear();
    player_.waitFrames(1);
    player_.comeToForeground();
}

Vec2 Monkey::anyPoint() {
    const auto [width, height] = visibleSize();
    return {static_cast<float>(below(static_cast<int>(width))),
            static_cast<float>(below(static_cast<int>(height)))};
}

}  // namespace support
