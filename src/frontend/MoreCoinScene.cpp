/*
 * Shows the ways to get free coins as rows in one frame, if asked with a notice above them.
 * dailyOffer() and shareOffer() turn the current state into a caption, a button title and a
 * handler, and addRow() greys the button of an offer that has no handler. The offers are worked
 * out once, in init(), so a click has to update its own button. The rows are built before the
 * frame, whose height follows from them.
 */
#include "frontend/MoreCoinScene.h"

#include "app/LocalizeManager.h"
#include "app/MiscUtil.h"
#include "app/Saved.h"
#include "app/ShareManager.h"
#include "frontend/ScreenParts.h"
#include "stage/TappableCat.h"
#include "widgets/HangingButton.h"
#include "widgets/MyDialog.h"

namespace game {

namespace {

constexpr float FRAME_WIDTH = 372;
constexpr float BUTTON_LEFT = 51;

/// One way to come by coins.
struct Offer {
    std::string caption;
    std::string buttonKey;
    /// Empty if there is nothing to be had.
    MyButton::Handler take;
};

void checkInClicked(MyButton* button) {
    button->setTitleText(localized("MORE_COIN_ALREADY_GOT"));
    button->adjustWidthIfNeeded();
    // The new title may have changed the width, so the button is placed again with its left edge
    // in line and its height on the page kept.
    place(button, leftMiddle(BUTTON_LEFT, button->getPositionY()))->myGray();
    playSound("Audio_money_paid.mp3");

    // The coins, the mark for today's date and the remaining count are all changed before the
    // single flush, so that they are written out together.
    Saved::coinsEarned.add(ConfigManager::COIN_DIALY_AWARD);
    Saved::dailyAwardTaken(MiscUtil::today()).set(true);
    Saved::dailyAwardsLeft.add(-1);
    settings().flush();
}

// Unlike the daily award, this handler adds no coins itself.
void shareClicked(MyButton* button) {
    button->myGray();
    ShareManager::share();
}

Offer dailyOffer() {
    const std::string caption =
        formatText("%s(+ %d)", localized("MORE_COIN_DIALY_REWARD"), ConfigManager::COIN_DIALY_AWARD);
    // Asked before the limit, so a player who took the last award today reads that he has it and
    // not that the limit is reached.
    if (ConfigManager::isDailyAwardGot()) {
        return {caption, "MORE_COIN_ALREADY_GOT"};
    }
    if (!ConfigManager::isDialyAwardHasCountLeft()) {
        return {caption, "MORE_COIN_LIMIT_REACH"};
    }
    return {caption, "MORE_COIN_GET_IT", checkInClicked};
}

Offer shareOffer() {
    const std::string caption =
        formatText("2.%s(+ %d)", localized("MORE_COIN_SHARE"), ConfigManager::COIN_SHARE_AWARD);
    if (ConfigManager::isAlreadyShared()) {
        return {caption, "MORE_COIN_ALREADY_SHARE"};
    }
    return {caption, "SHARE", shareClicked};
}

/// Returns the row's lower edge.
float addRow(Node* rows, const Offer& offer, float top) {
    const auto* caption = addTo(rows, MyLabelTTF::create(offer.caption, {.size = 18}), leftTop(33, top), 10);
    MyButton* button = MyButton::create({.picture = "Common_btn.png",
                                         .capInsets = PLAIN_BUTTON_INSETS,
                                         .size = {100, 45},
                                         .title = localized(offer.buttonKey),
                                         .fontSize = 20,
                                         .zoomsWhenPressed = true},
                                        offer.take);
    button->adjustWidthIfNeeded();
    if (!offer.take) {
        button->myGray();
    }
    return addTo(rows, button, leftTop(BUTTON_LEFT, caption->getMinY() - 5), 30)->getMinY();
}

}  // namespace

MoreCoinScene* MoreCoinScene::createWithDialogShow(bool showDialog) {
    return create<MoreCoinScene>(showDialog);
}

bool MoreCoinScene::init() {
    addChild(create<LayerColor>(WHITE), 1);
    initMainFrame();
    addChild(HangingButton::createBack([] { Director::get().popScene(); }, 1), 100);
    if (showDialog_) {
        showNotEnoughDialog();
    }
    playSound(showDialog_ ? "Audio_surrender_prompt.mp3" : "Audio_menu_show.mp3");
    return true;
}

void MoreCoinScene::initMainFrame() {
    // The rows hang from the frame's top edge, and the frame is as high as they turn out to need.
    auto* rows = create<Node>();
    // Height 0 is the frame's top edge, so rows have negative places. With a caption 20 high and a
    // button 45 high, the first row ends at -42 - 20 - 5 - 45 = -112, and alone it gives a frame
    // of 40 + 112 = 152.
    float bottom = addRow(rows, dailyOffer(), -42);
    if (ConfigManager::isMoreCoinsShareAllowed()) {
        bottom = addRow(rows, shareOffer(), bottom - 10);
    }
    const float height = 40 - bottom;

    Panel* frame = Panel::create("BoxFrame.png", {24, 26, 80, 25}, {FRAME_WIDTH, height});
    // Lifts the rows' origin to the frame's top edge, which is known only now.
    addTo(frame, rows, leftBottom(0, height), 11);
    addTo(frame, createTitlePlate(localized("MORE_COIN_TITLE")), centered(FRAME_WIDTH / 2, height - 3), 30);
    addTo(frame, create<TappableCat>(), rightBottom(FRAME_WIDTH - 30, 20), 1);
    addTo(this, frame, centered(screenCenter()), 1);
}

void MoreCoinScene::showNotEnoughDialog() {
    // At z 6 the veil lies over the frame at 1 but under the back button at 100.
    auto* veil = addChild(create<LayerColor>(Color{255, 255, 255, 200}), 6);
    MiscUtil::applyOverrideTouchBelow(veil);
    MyDialog* dialog = MyDialog::create(350);
    dialog->setContent(localized("MORE_COIN_NOT_ENOUGH"));
    dialog->addBtns({localized("OK")});
    // The dialog is a child of the veil and goes with it.
    dialog->getButton(0)->setClickedFunc([veil] { veil->removeFromParent(); });
    addTo(veil, dialog, centered(screenCenter()), 1)->show();
}

}  // namespace game
