#pragma once

#include "app/CooBase.h"

namespace game {

/// The font of the large figures.
inline constexpr const char* FIGURE_FONT = "AgencyFB-Bold.ttf";

/// The game's label: black, centred "Courier" unless its style says otherwise. It can answer taps.
// Its corner and its hit box are those of its bounding box rather than its position less half its size: the
// same for a centred, unscaled label, and where a scaled or re-anchored one is drawn.
class MyLabelTTF : public WithCoo<Label> {
public:
    using WithCoo::WithCoo;

    static MyLabelTTF* create(const std::string& text, const LabelStyle& style);

    /// Called when a touch begins on the label. The touch still goes on to others.
    void setTouchedFunc(Callback<MyLabelTTF*> touched);
    /// Shows the text wrapped to a width and fixes the label to the size that takes.
    void setWrappedString(const std::string& text, float width);

    std::string clickSound;

private:
    bool touchBegan(const Touch& touch);

    Callback<MyLabelTTF*> touchedFunc_;
    bool listens_ = false;
};

}  // namespace game
