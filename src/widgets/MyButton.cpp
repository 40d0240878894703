/*
 * Turns a style into a working button and turns raw touch events into the press, click and release
 * callbacks. Factories create the button, apply the style and then set the handler; derived
 * buttons reuse the same style step. Opacity is copied to children by a per-frame update that runs
 * only while syncing is switched on.
 */
#include "widgets/MyButton.h"

#include "app/MiscUtil.h"

namespace game {

MyButton* MyButton::create(const ButtonStyle& style, Handler clicked) {
    auto* button = engine::create<MyButton>();
    button->applyStyle(style);
    button->setClickedFunc(std::move(clicked));
    return button;
}

MyButton* MyButton::createCommon(const std::string& title, float fontSize, float height, Handler clicked) {
    MyButton* button = create({.picture = "Common_btn.png",
                               .capInsets = PLAIN_BUTTON_INSETS,
                               .size = {80, height},
                               .title = title,
                               .fontSize = fontSize,
                               .zoomsWhenPressed = true},
                              std::move(clicked));
    button->adjustWidthIfNeeded(26);
    return button;
}

void MyButton::applyStyle(const ButtonStyle& style) {
    // With empty insets the style's size is ignored as well.
    if (style.capInsets != Rect{}) {
        setCapInsets(style.capInsets);
        setContentSize(style.size);
    }
    loadAllTextures(style.picture, true);
    setTitleFontSize(style.fontSize);
    setTitleText(style.title);
    setPressedActionEnabled(style.zoomsWhenPressed);
    setClickSound(style.clickSound);
}

void MyButton::setClickSound(const std::string& file) {
    AudioManager::preloadEffect(file);
    clickSound_ = file;
}

void MyButton::loadAllTextures(const std::string& file, bool tintPressed) {
    loadTextures(file, file, file);
    if (tintPressed) {
        getRenderer(Look::Pressed)->setColor(PRESSED_TINT);
    }
}

// Only ever widens. A title 100 wide with margin 26 needs 126, so a button 80 wide grows to 126
// and its title is centred at 63; one already 130 wide is left alone. The title is moved by hand
// here because placeTitle() does nothing while keepTitlePosition is set.
void MyButton::adjustWidthIfNeeded(float margin) {
    const float needed = getTitleRenderer()->getContentSize().width + margin;
    if (myGetWidth() < needed) {
        setContentSize({needed, myGetHeight()});
        getTitleRenderer()->setPositionX(needed / 2);
    }
}

void MyButton::setNeedSyncChildOpacity(bool sync) {
    if (sync) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

// Overwrites whatever opacity a child had of its own, every frame. Protected children, such as a
// logo, are covered too.
void MyButton::update(float /*dt*/) {
    for (const List* nodes : {&getChildren(), &getProtectedChildren()}) {
        for (Node* node : *nodes) {
            node->setOpacity(getOpacity());
        }
    }
}

// Making the button touchable again with setInvisableAndUntouchable(false) does not undo the
// dimming: the opacity stays at 100 and the syncing goes on.
void MyButton::myGray() {
    setTouchEnabled(false);
    setOpacity(100);
    setNeedSyncChildOpacity(true);
}

void MyButton::setInvisableAndUntouchable(bool gone) {
    setVisible(!gone);
    setTouchEnabled(!gone);
}

bool MyButton::checkIfSelfVisible() const {
    return MiscUtil::isNodeVisible(this);
}

void MyButton::onTouchEvent(TouchEvent event) {
    if (event == TouchEvent::Began) {
        touchBeganFunc(this);
    }
    // Visibility is tested at release, so a button hidden during the press gives no click, though
    // touchOverFunc still runs. On a click, the order is sound, click handler, touchOverFunc.
    if (event == TouchEvent::Ended && clickedFunc_ && checkIfSelfVisible()) {
        playSound(clickSound_);
        clickedFunc_(this);
    }
    if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) {
        touchOverFunc(this);
    }
}

void MyButton::placeTitle() {
    if (!keepTitlePosition) {
        Button::placeTitle();
    }
}

}  // namespace game
