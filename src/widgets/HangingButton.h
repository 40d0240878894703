#pragma once

#include "widgets/MyButton.h"

namespace game {

struct HangingStyle {
    std::string title;
    float fontSize = 24;
    /// A longer title widens the board.
    float width = 123;
    std::string clickSound = CLICK_SOUND;
};

/// A board that hangs from the top of the screen on two cords: a button, or just a sign. It goes with its top
/// a little above the screen, as in addTo(this, sign, middleTop(x, visibleSize().height + 1)).
class HangingButton : public MyButton {
public:
    /// Without a handler it takes no touches.
    static HangingButton* create(const HangingStyle& style, Handler clicked = {});
    /// The back arrow, already placed in the top-left corner with its top `overhang` above the screen.
    static HangingButton* createBack(Handler clicked, float overhang = 3);
};

/// Has a node come down from just above the screen to where it has been placed.
void dropIn(Node* node);

}  // namespace game
