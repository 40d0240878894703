#pragma once

#include "widgets/MyButton.h"

namespace game {

/// One button of a ButtonStick.
struct SettingEntry {
    std::string iconName;
    MyButton::Handler clickedFunc;
    int tag = 0;
};

/// A stick that juts from the right edge of the screen, with a chain of small buttons hanging from it. The
/// buttons are its children, found by their entries' tags.
class ButtonStick : public Layer {
public:
    /// From the top down.
    explicit ButtonStick(const std::vector<SettingEntry>& entries);

    Sprite* getStick() const { return stick_; }
    /// Null if no entry had that tag.
    MyButton* getButton(int tag) const { return dynamic_cast<MyButton*>(getChildByTag(tag)); }
    Sprite* getIcon(int tag) const { return icons_.at(tag); }

private:
    MyButton* hang(const SettingEntry& entry, float top);

    Sprite* stick_;
    std::map<int, Sprite*> icons_;
};

}  // namespace game
