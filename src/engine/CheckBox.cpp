/*
 * Stacks a mark on a background, centres both, and uses the mark's visibility as the selected
 * state.
 */
#include "engine/CheckBox.h"

namespace engine {

CheckBox::CheckBox()
    : background_(addProtectedChild(create<Sprite>())), mark_(addProtectedChild(create<Sprite>())) {
    setSelected(false);
}

void CheckBox::loadTextures(const std::string& background, const std::string& mark) {
    background_->setPicture(background);
    mark_->setPicture(mark);
    setContentSize(background_->getContentSize());
    background_->setPosition(getContentSize().middle());
    mark_->setPosition(getContentSize().middle());
}

void CheckBox::onTouchEvent(TouchEvent event) {
    if (event == TouchEvent::Ended) {
        setSelected(!isSelected());
        // The flip comes first, so an override of onToggled reads the new state from isSelected.
        onToggled();
    }
}

}  // namespace engine
