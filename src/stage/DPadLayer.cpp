#include "stage/DPadLayer.h"

#include "app/MiscUtil.h"
#include "app/Placement.h"

namespace game {

namespace {

constexpr float SIDE_MARGIN = 8;
constexpr float BOTTOM_MARGIN = 3;
constexpr const char* TAKE_HELD_ARROWS = "takeHeldArrows";

bool isOnDirectionSide(Vec2 location) {
    return location.x < screenCenter().x;
}

/// A button that a stage has taken away cannot be pressed by its key either.
bool isWithinReach(const MyButton* button) {
    return button->checkIfSelfVisible() &&
           button->getWorldBoundingBox().intersects(Rect::of({}, visibleSize()));
}

void showPressed(MyButton* button, bool pressed) {
    button->showLook(pressed ? Button::Look::Pressed : Button::Look::Normal);
}

}  // namespace

DPadLayer::DPadLayer(DPadDelegate& delegate)
    : delegate_(delegate),
      btnDir1_(addButton("Thumb_dpad_left.png")),
      btnDir2_(addButton("Thumb_dpad_right.png")),
      btnFunc1_(addButton("Thumb_dpad_jump.png")) {
    restoreDir1Position();
    restoreDir2Position();
    restoreFunc1Position();
    listner_ = listenToTouches({
        .began = [this](const Touch& touch) { return myTouchBegan(touch); },
        .moved = [this](const Touch& touch) { myTouchMoved(touch); },
        .ended = [this](const Touch& touch) { myTouchEnded(touch); },
    });
    listenToKeys(
        {.pressed = [this](Key key) { keyPressed(key); }, .released = [this](Key key) { keyReleased(key); }});
    // The pad of the attempt after "Again" comes up under the arrow that the player still holds.
    takeHeldArrowsSoon();
}

MyButton* DPadLayer::addButton(const std::string& picture) {
    MyButton* button = addChild(MyButton::create({.picture = picture, .clickSound = ""}));
    button->setTouchEnabled(false);
    return button;
}

void DPadLayer::setFunction(eFuncType type, const std::string& picture) {
    funcType_ = type;
    btnFunc1_->loadAllTextures(picture, true);
}

void DPadLayer::restoreDir1Position() {
    place(btnDir1_, leftBottom(SIDE_MARGIN, BOTTOM_MARGIN));
}

void DPadLayer::restoreDir2Position() {
    place(btnDir2_, leftBottom(btnDir1_->getMaxX() + 10, BOTTOM_MARGIN));
}

void DPadLayer::restoreFunc1Position() {
    place(btnFunc1_, rightBottom(visibleSize().width - SIDE_MARGIN, BOTTOM_MARGIN));
}

void DPadLayer::setEnable(bool enabled, bool resetLooks) {
    const bool wasEnabled = std::exchange(enabled_, enabled);
    if (enabled) {
        // Or the player would have to let go of the arrow that he holds and press it again.
        if (!wasEnabled) {
            takeHeldArrowsSoon();
        }
        return;
    }
    delegate_.directTouchStateUpdate(eDirection::None);
    delegate_.funcTouchStateUpdate(funcType_, eFuncState::Released);
    direction_ = eDirection::None;
    // The held finger is forgotten too, so that a swap after the pad comes back does not steer by it.
    lastDirTouch_.reset();
    if (resetLooks) {
        std::ranges::for_each(std::array{btnDir1_, btnDir2_, btnFunc1_}, &MyButton::forceToNormal);
    }
}

void DPadLayer::exchangeDir() {
    const Vec2 first = btnDir1_->getPosition();
    btnDir1_->setPosition(btnDir2_->getPosition());
    btnDir2_->setPosition(first);
    if (lastDirTouch_) {
        updateDirectionForTouchLocation(*lastDirTouch_);
    }
}

bool DPadLayer::myTouchBegan(const Touch& touch) {
    // Only a touch on a button is kept from the stage.
    listner_->swallows = updateForTouchLocation(true, touch.location);
    return enabled_;
}

void DPadLayer::myTouchMoved(const Touch& touch) {
    if (updateForTouchLocation(false, touch.location) &&
        isOnDirectionSide(touch.location) != isOnDirectionSide(touch.start)) {
        touchesOnBothSides_.insert(touch.id);
    }
}

bool DPadLayer::updateForTouchLocation(bool began, Vec2 location) {
    if (!enabled_) {
        return false;
    }
    if (!isOnDirectionSide(location)) {
        return updateFuncForTouchLocation(began, location);
    }
    lastDirTouch_ = location;
    return updateDirectionForTouchLocation(location);
}

bool DPadLayer::updateDirectionForTouchLocation(Vec2 location) {
    const bool left = btnDir1_->getRealBounds().contains(location);
    // A finger that slides off both buttons keeps its direction.
    if (!left && !btnDir2_->getRealBounds().contains(location)) {
        return false;
    }
    setDirection(left ? eDirection::Left : eDirection::Right);
    return true;
}

bool DPadLayer::updateFuncForTouchLocation(bool began, Vec2 location) {
    if (!btnFunc1_->getRealBounds().contains(location)) {
        return false;
    }
    if (began || !btnFunc1_->pressOnlyOnTouchBegin) {
        setFuncState(eFuncState::Pressed);
    }
    return true;
}

void DPadLayer::myTouchEnded(const Touch& touch) {
    // Where it started decides which half a lifted finger lets go of; one that slid across lets go of both,
    // or the button it slid onto would stay held.
    const bool onBothSides = touchesOnBothSides_.erase(touch.id) > 0;
    if (!enabled_) {
        return;
    }
    if (onBothSides || isOnDirectionSide(touch.start)) {
        lastDirTouch_.reset();
        setDirection(eDirection::None);
    }
    if (onBothSides || !isOnDirectionSide(touch.start)) {
        setFuncState(eFuncState::Released);
    }
}

void DPadLayer::keyPressed(Key key) {
    if (!enabled_) {
        return;
    }
    if (key == Key::Space && isWithinReach(btnFunc1_)) {
        setFuncState(eFuncState::Pressed);
    } else if (key == Key::LeftArrow && isWithinReach(btnDir1_)) {
        setDirection(eDirection::Left);
    } else if (key == Key::RightArrow && isWithinReach(btnDir2_)) {
        setDirection(eDirection::Right);
    }
}

void DPadLayer::keyReleased(Key key) {
    if (!enabled_) {
        return;
    }
    // A released key acts by which key it is, not by where its button stands, so that a moved or swapped
    // button still ends what its key began. Letting go of one arrow after pressing the other keeps him
    // moving.
    const bool endsDirection = (key == Key::LeftArrow && direction_ != eDirection::Right) ||
                               (key == Key::RightArrow && direction_ != eDirection::Left);
    if (key == Key::Space) {
        setFuncState(eFuncState::Released);
    } else if (endsDirection) {
        lastDirTouch_.reset();
        setDirection(eDirection::None);
    }
}

// Once the stage has had its say this frame, about whether the pad is shown and where its buttons are.
void DPadLayer::takeHeldArrowsSoon() {
    scheduleOnce(TAKE_HELD_ARROWS, 0, [this] { takeHeldArrows(); });
}

// Touches are not taken over: a finger that is down is a touch that began elsewhere. Nor is space, which
// may have just said "Again" or ended a talk, and would jump, nor an arrow that went down before the stage
// opened, which would walk into a stage not yet seen.
void DPadLayer::takeHeldArrows() {
    for (const Key arrow : {Key::LeftArrow, Key::RightArrow}) {
        if (Director::get().events().isKeyDownSincePressedInThisScene(arrow)) {
            keyPressed(arrow);
        }
    }
}

void DPadLayer::setDirection(eDirection direction) {
    direction_ = direction;
    showPressed(btnDir1_, direction == eDirection::Left);
    showPressed(btnDir2_, direction == eDirection::Right);
    delegate_.directTouchStateUpdate(direction);
}

void DPadLayer::setFuncState(eFuncState state) {
    showPressed(btnFunc1_, state == eFuncState::Pressed);
    delegate_.funcTouchStateUpdate(funcType_, state);
}

}  // namespace game
