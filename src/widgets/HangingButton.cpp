/*
 * Makes buttons that hang on cords from the top of the screen, and drops nodes in from above it.
 */
#include "widgets/HangingButton.h"

#include "app/Placement.h"

namespace game {

HangingButton* HangingButton::create(const HangingStyle& style, Handler clicked) {
    auto* button = engine::create<HangingButton>();
    button->applyStyle({.picture = "Startup_button_achievement.png",
                        .capInsets = {42, 26, 37, 12},
                        .size = {style.width, 56},
                        .title = style.title,
                        .fontSize = style.fontSize,
                        .clickSound = style.clickSound});
    // The cords take up the top of the picture.
    button->keepTitlePosition = true;
    // The title sits 6 points below the middle, clear of the cords.
    button->getTitleRenderer()->setPosition(button->getCenter() + Vec2{0, -6});
    button->adjustWidthIfNeeded();
    // Without a handler the button takes no touches. This is asked before the move, which leaves
    // `clicked` unspecified.
    button->setTouchEnabled(static_cast<bool>(clicked));
    button->setClickedFunc(std::move(clicked));
    return button;
}

HangingButton* HangingButton::createBack(Handler clicked, float overhang) {
    HangingButton* button = create({}, std::move(clicked));
    auto* arrow = button->addProtectedChild(engine::create<Sprite>("Thumb_back.png"));
    arrow->setScale(0.8f);
    arrow->setPosition(button->getCenter() + Vec2{-4, -5});
    return place(button, leftTop(10, visibleSize().height + overhang));
}

void dropIn(Node* node) {
    // The present position is taken as the goal, so place the node before calling this.
    const Vec2 restingPlace = node->getPosition();
    // A node 56 high and anchored at its middle starts 29 points above the screen's top, its lower
    // edge 1 point out of sight.
    node->setPositionY(visibleSize().height + node->getContentSize().height / 2 + 1);
    node->runAction(moveTo(0.3f, restingPlace));
}

}  // namespace game
