/*
 * Builds the paying half of the dialog and handles its coins. The buy button compares the balance
 * with the price and either opens the coin page or has the owner deliver the hint through
 * paidFunc; the cat's taps count towards a single award. Earned and spent coins are separate
 * totals in Saved, and the label is only a copy of the balance, so refreshCoinLabel has to follow
 * each change to them.
 */
#include "stage/PromptPaySide.h"

#include "app/LocalizeManager.h"
#include "app/Saved.h"
#include "stage/StageMap.h"
#include "stage/TappableCat.h"

namespace game {

// The layout is chained: the heading's lower edge places the cat, the cat's edges place the
// caption, and the caption's lower left corner places the buttons. Moving one shifts those after
// it.
PromptPaySide::PromptPaySide(Vec2 corner) : catAwardTapsLeft_(ConfigManager::CAT_AWARD_NEED_TAP) {
    auto* cat = addTo(this, create<TappableCat>(), leftTop(corner.x, addHeading(corner) - 14), 1);
    cat->touchedFunc = [this] { catTouched(); };
    auto* caption = addTo(this, MyLabelTTF::create(localized("PROMPT_CURRENT_COIN"), {.size = 14}),
                          leftTop(cat->getMaxX() + 5, cat->getMaxY()));
    addButtons({caption->getMinX(), caption->getMinY() - 5});
}

float PromptPaySide::addHeading(Vec2 corner) {
    auto* heading =
        addTo(this, MyLabelTTF::create(localized("PROMPT_WAY_2"), {.size = 18}), leftTop(corner.x, corner.y));
    addTo(this, MyLabelTTF::create(localized("PROMPT_WAY_2_DESC", ConfigManager::COIN_SKIP), {.size = 14}),
          leftBottom(heading->getMaxX(), heading->getMinY() + 2));
    return heading->getMinY();
}

void PromptPaySide::addButtons(Vec2 corner) {
    const auto gotoMoreCoinPage = [] { StageMap::gotoMoreCoinWithDialogShow(false); };
    currentCoinBtn_ = addTo(this, MyButton::create({.picture = "Prompt_money_frame.png"}, gotoMoreCoinPage),
                            leftTop(corner.x, corner.y), 1);
    currentCoinCountLbl_ = addTo(currentCoinBtn_, MyLabelTTF::create("", {.size = 20}),
                                 centered(61, currentCoinBtn_->getCenter().y), 1);
    addCoinBtn_ = addTo(this, MyButton::create({.picture = "Prompt_money_add.png"}, gotoMoreCoinPage),
                        leftBottom(currentCoinBtn_->getMaxX() + 5, currentCoinBtn_->getMinY()), 1);

    useCoinToBuyPromptBtn_ = MyButton::create({.picture = "Prompt_btn_frame.png",
                                               .capInsets = {14, 14, 43, 10},
                                               .size = {100, 45},
                                               .title = localized("PROMPT_BY_COIN"),
                                               .fontSize = 20},
                                              [this] { useCoinToBuyPromptBtnClicked(); });
    useCoinToBuyPromptBtn_->adjustWidthIfNeeded();
    addTo(this, useCoinToBuyPromptBtn_, leftTop(corner.x, currentCoinBtn_->getMinY() - 10), 1);
}

void PromptPaySide::setTouchEnabled(bool enabled) {
    // Switches the three buttons only; the cat has a touch listener of its own, which this leaves
    // alone.
    for (MyButton* button : {currentCoinBtn_, addCoinBtn_, useCoinToBuyPromptBtn_}) {
        button->setTouchEnabled(enabled);
    }
}

void PromptPaySide::refreshCoinLabel() {
    currentCoinCountLbl_->setString(std::to_string(Saved::coinBalance()));
}

void PromptPaySide::useCoinToBuyPromptBtnClicked() {
    // A balance equal to the price is enough. When it falls short, nothing is delivered or
    // charged.
    if (Saved::coinBalance() < ConfigManager::COIN_SKIP) {
        StageMap::gotoMoreCoinWithDialogShow(true);
        return;
    }
    // The owner's callback runs before the coins are booked, and this layer is still used
    // afterwards, so the callback must not destroy it.
    paidFunc();
    Saved::coinsSpent.add(ConfigManager::COIN_SKIP);
    settings().flush();
    playSound("Audio_money_paid.mp3");
    refreshCoinLabel();
}

void PromptPaySide::catTouched() {
    catTouchedFunc();
    // Once the award is given, the test stops at the flag and the counter is left alone. Before
    // that, with 3 taps left, two return here and the third earns the coins. The count lives in
    // this object, so a new dialog starts it afresh.
    if (Saved::catAwardGiven.get() || --catAwardTapsLeft_ != 0) {
        return;
    }
    Saved::catAwardGiven.set(true);
    Saved::coinsEarned.add(ConfigManager::COIN_CAT_AWARD);
    settings().flush();
    playSound("Audio_gold.mp3");
    refreshCoinLabel();
    showCatAdded();
}

void PromptPaySide::showCatAdded() {
    auto* award =
        MyLabelTTF::create(formatText("+%d", ConfigManager::COIN_CAT_AWARD), {.size = 20, .color = RED});
    addTo(this, award, middleBottom(currentCoinBtn_->getMidX(), currentCoinBtn_->getMaxY() + 3), 1);
    // The figure rises for 1.5 seconds but starts to fade after 1, so it finishes fading in place
    // at 3 seconds.
    award->runAction(spawn(moveBy(1.5f, {0, 40}), sequence(delay(1), fadeOut(2))));
}

}  // namespace game
