#pragma once

#include "app/Placement.h"

namespace game {

/// Frames the screen with four corner ornaments, at z 1, which fade in.
void addScreenCorners(Node* parent, const std::string& picture, float fadeTime);

struct EndScreenSpec {
    std::string title;
    std::string sentence;
    /// White on black, instead of black on white.
    bool dark = false;
    /// The title ends 20 points above the middle of the screen.
    Placement sentencePlace = {screenCenter(), {0.5f, 1}};
};

/// The last picture of an ending: it fades in over everything, takes every touch, and types one sentence
/// under its title. Music and achievement are its user's business.
class EndScreen : public LayerColor {
public:
    explicit EndScreen(EndScreenSpec spec);

    Callback<> sentenceStartedFunc;
    /// Unless this is replaced, a tap then leads to the title screen.
    Callback<> sentenceTypedFunc = [this] { offerTitleScreen(); };

private:
    Color ink() const { return spec_.dark ? WHITE : BLACK; }
    void showSentence();
    void offerTitleScreen();

    EndScreenSpec spec_;
};

}  // namespace game
