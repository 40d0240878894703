/*
 * Builds a panel around a wrapped question and two buttons, then slides it in from above the
 * screen. The label comes first, because the panel's height and the length of the slide both
 * follow from it. The banner stays after an answer until its owner calls slideAway().
 */
#include "endings/YesNoBanner.h"

#include "app/LocalizeManager.h"
#include "app/Placement.h"
#include "widgets/MyButton.h"
#include "widgets/MyLabelTTF.h"

namespace game {

namespace {

constexpr float WIDTH = 500;
constexpr float TEXT_WIDTH = 420;
constexpr float TEXT_BOTTOM = 73;
constexpr float TOP_MARGIN = 13;

}  // namespace

YesNoBanner::YesNoBanner(std::string question, Callback<bool> answered)
    : Panel("TopBanner.png", {73, 25, 73, 18}),
      question_(std::move(question)),
      answered_(std::move(answered)) {}

bool YesNoBanner::init() {
    if (!Panel::init()) {
        return false;
    }
    auto* label = MyLabelTTF::create("", {.size = 20});
    label->setWrappedString(question_, TEXT_WIDTH);
    addTo(this, label, middleBottom(WIDTH / 2, TEXT_BOTTOM), 1);
    // The label grows upwards from its bottom at 73, so a text 50 points high gives a panel of 73
    // + 50 + 13 = 136.
    setContentSize({WIDTH, label->getMaxY() + TOP_MARGIN});
    addButton("YES", WIDTH / 2 - 60, true);
    addButton("NO", WIDTH / 2 + 60, false);

    playSound("Audio_menu_show.mp3");
    setAnchorPoint({0.5f, 0});
    setPosition({screenCenter().x, visibleSize().height});
    runAction(moveBy(1.5f, {0, -myGetHeight()}));
    return true;
}

void YesNoBanner::addButton(const std::string& titleKey, float x, bool yes) {
    // The callback is taken out of answered_ before it runs, so a second tap cannot pass on
    // another answer.
    auto* button = MyButton::create({.picture = "MyDialog_btn.png",
                                     .capInsets = PLAIN_BUTTON_INSETS,
                                     .size = {80, 45},
                                     .title = localized(titleKey),
                                     .zoomsWhenPressed = true},
                                    [this, yes] { std::exchange(answered_, nullptr)(yes); });
    addTo(this, button, centered(x, 35.5f), 1);
}

void YesNoBanner::slideAway() {
    // An answer may come during the slide-in, and the two opposite moves would otherwise run
    // together.
    stopAllActions();
    runAction(moveBy(1, {0, myGetHeight() + 1}));
}

}  // namespace game
