#pragma once

#include "engine/Sprite.h"
#include "engine/Widget.h"

namespace engine {

/// A box whose mark a tap switches on and off.
class CheckBox : public Widget {
public:
    CheckBox();

    void loadTextures(const std::string& background, const std::string& mark);
    bool isSelected() const { return mark_->isVisible(); }
    void setSelected(bool selected) { mark_->setVisible(selected); }

protected:
    void onTouchEvent(TouchEvent event) override;
    /// Only for the player's taps, not for setSelected.
    virtual void onToggled() {}

private:
    Sprite* background_;
    Sprite* mark_;
};

}  // namespace engine
