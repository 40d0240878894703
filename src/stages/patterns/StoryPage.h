#pragma once

#include "app/Placement.h"

namespace game {

struct Sentence {
    std::string key;
    Placement where = centered(screenCenter());
    HAlign hAlign = HAlign::Center;
    /// Seconds a character.
    float interval = 0.07f;
};

/// A black or a white page over the whole screen, on which a narrator types what happens between two stages.
class StoryPage : public LayerColor {
public:
    explicit StoryPage(Color paper) : LayerColor(paper), ink_(paper == BLACK ? WHITE : BLACK) {}

    /// Pauses for a second after each empty line.
    void type(const Sentence& sentence, Callback<> typed);
    /// Pretends to load something: counts to 100% in tens, and calls `then` when that has stood for `rest`.
    void showPercentage(Vec2 position, float rest, Callback<> then);
    /// Shows the arrow that waits for a tap anywhere.
    void waitForTap(Callback<> tapped);
    /// Fades out all that is on the page so far.
    void wipe();

private:
    Color ink_;
};

}  // namespace game
