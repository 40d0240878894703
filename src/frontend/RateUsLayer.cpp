/*
 * Builds the panel that asks for a rating and decides whether it is due. Each button passes its
 * Answer to the callback, through which RateUsLayer::answered() acts on it and hides the layer.
 * isDue() combines a mark that lasts for one launch with saved values that last beyond it.
 */
#include "frontend/RateUsLayer.h"

#include "app/BridgeManager.h"
#include "app/LocalizeManager.h"
#include "app/Placement.h"
#include "app/Saved.h"
#include "widgets/MyDialog.h"

namespace game {

namespace {

// Kept with the Director and not in the save, so the next launch starts from false again.
struct RateUsMemory {
    bool rateUsChecked = false;
};

}  // namespace

RateUsMenu::RateUsMenu(float width, Callback<Answer> answered)
    : Panel("RateUsMenu.png", DIALOG_INSETS), menuWidth_(width), answered_(std::move(answered)) {}

bool RateUsMenu::init() {
    if (!Panel::init()) {
        return false;
    }
    const MyButton* topButton = addButton(Answer::Rate, "RATE_US_RATE", 155);
    addButton(Answer::NeverAgain, "RATE_US_NEVER_AGAIN", 100);
    addButton(Answer::NextTime, "RATE_US_NEXT_TIME", 45);

    MyLabelTTF* plea =
        MyLabelTTF::create(localized("RATE_US_CONTENT"),
                           {.size = 18, .dimensions = {menuWidth_ - 80, 0}, .hAlign = HAlign::Left});
    addTo(this, plea, leftBottom(48, topButton->getMaxY() + 20));
    // The panel is laid out upwards from its buttons, so its height comes last: a plea that wraps
    // onto more lines makes the panel higher.
    setContentSize({menuWidth_, plea->getMaxY() + 58});
    return true;
}

MyButton* RateUsMenu::addButton(Answer answer, const std::string& key, float y) {
    MyButton* button = MyButton::create({.picture = "FightMenu_btn.png",
                                         .capInsets = PLAIN_BUTTON_INSETS,
                                         .size = {menuWidth_ - 60, 50},
                                         .title = localized(key),
                                         .zoomsWhenPressed = true},
                                        [this, answer] { answered_(answer); });
    return addTo(this, button, leftMiddle(38, y));
}

RateUsLayer::RateUsLayer() {
    setDialog(create<RateUsMenu>(300.0f, [this](RateUsMenu::Answer answer) { answered(answer); }));
}

bool RateUsLayer::isDue() {
    // The mark is set by the first call even if the tests below then say no, so later calls in the
    // same launch stop here.
    if (std::exchange(Director::get().shared<RateUsMemory>().rateUsChecked, true)) {
        return false;
    }
    return ConfigManager::isRateUsAvailable() && !Saved::hasRated.get() && !Saved::declinedRating.get() &&
           Saved::launchCount.get() >= ConfigManager::RATE_US_SHOW_LAUCH_COUNT;
}

void RateUsLayer::answered(RateUsMenu::Answer answer) {
    // NextTime matches neither branch and saves nothing, so a later launch may ask again.
    if (answer == RateUsMenu::Answer::Rate) {
        BridgeManager::rateUs();
    } else if (answer == RateUsMenu::Answer::NeverAgain) {
        Saved::declinedRating.set(true);
        settings().flush();
    }
    hide();
}

}  // namespace game
