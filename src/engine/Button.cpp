/*
 * Keeps three looks and a title in step with the button's size and state. The looks are not added
 * as children, so onSizeChanged lays them out and draw renders just the chosen one. onStateChanged
 * makes that choice, which showLook can override until the state next changes.
 */
#include "engine/Button.h"

namespace engine {

namespace {

constexpr float PRESSED_ZOOM = 1.1f;

}  // namespace

Button::Button()
    : looks_{create<Scale9Sprite>(), create<Scale9Sprite>(), create<Scale9Sprite>()},
      title_(addProtectedChild(create<Label>("", LabelStyle{}))) {}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    getRenderer(Look::Normal)->setPicture(normal);
    getRenderer(Look::Pressed)->setPicture(pressed);
    getRenderer(Look::Disabled)->setPicture(disabled);
    // Only a nine-sliced button that already has a size keeps it, so setCapInsets and the size
    // must come before this call.
    const bool keepsSize = nineSliced_ && getContentSize() != Size{};
    setContentSize(keepsSize ? getContentSize() : getRenderer(Look::Normal)->getContentSize());
}

void Button::setCapInsets(Rect capInsets) {
    nineSliced_ = true;
    for (Scale9Sprite* look : looks_) {
        look->setCapInsets(capInsets);
    }
}

void Button::onSizeChanged() {
    for (Scale9Sprite* look : looks_) {
        look->setContentSize(getContentSize());
        look->setPosition(getContentSize().middle());
    }
    placeTitle();
}

void Button::onStateChanged() {
    const Look enabledLook = isHighlighted() ? Look::Pressed : Look::Normal;
    shownLook_ = isEnabled() ? enabledLook : Look::Disabled;
    const float zoom = zoomsWhenPressed_ && isHighlighted() ? PRESSED_ZOOM : 1;
    getRenderer(Look::Pressed)->setScale(zoom);
    title_->setScale(zoom);
}

void Button::draw(DrawList& frame, const Transform& toScreen) {
    const Scale9Sprite* look = getRenderer(shownLook_);
    // The look's own centring and zoom are multiplied in here, as no parent visits it.
    look->drawTinted(frame, toScreen * look->getTransformToParent(), getColor());
}

}  // namespace engine
