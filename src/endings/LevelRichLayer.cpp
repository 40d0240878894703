/*
 * Runs a stage that is decided by which paid offers the player accepts. The first costs half a
 * million and, after a progress animation, brings two more, one on top of the other. The upper
 * takes the other half and the lower sells the victory, so the player wins by buying the lower one
 * first and fails by trying it with no money left. Refusing an offer leaves the stage. The balance
 * in money_ links these steps.
 */
#include "endings/LevelRichLayer.h"

#include "app/Animation.h"
#include "app/Saved.h"
#include "widgets/HangingButton.h"

namespace game {

namespace {

constexpr const char* OFFER_SOUND = "Audio_menu_show.mp3";

// Both later offers are centred and equally wide, so the upper one must be dragged aside to
// uncover the lower. Swallowing the touch keeps a drag on the upper from moving the lower as well.
void applyDrag(MyDialog* dialog) {
    dialog->listenToTouches({
        .swallows = true,
        .began = claimTouchesOn(dialog),
        .moved = [dialog](const Touch& touch) { dialog->setPosition(dialog->getPosition() + touch.delta()); },
    });
}

}  // namespace

// The bar of the progress that money buys.
bool LevelRichLayer::loadOwnFiles() {
    return resources().loadSheet("HiddenProgress_pack.plist");
}

void LevelRichLayer::initStageWithoutPhysics() {
    Saved::richModeEntered.set(true);
    settings().flush();
    const float top = visibleSize().height + 1;
    // Asked for 145 wide, where its title would spill over its ends: it is widened like the other signs.
    moneyBtn_ =
        addTo(this, HangingButton::create({.title = "$ 1,000,000", .width = 145}), leftTop(10, top), 100);
    // Made at once, and over the offers: on a narrow screen it goes below the money, where they may lie.
    moneyCostLbl_ = addChild(MyLabelTTF::create("", {.size = 24, .color = RED}), 100);
    showDialog1();
    // showBesideMoney measures against this sign. It may be made after the first offer, because
    // nothing is paid until a button is clicked.
    topLabel_ = addTo(this, HangingButton::create({.title = localized("RICH_MODE")}),
                      middleTop(screenCenter().x, top), 11);
}

MyDialog* LevelRichLayer::addOffer(const std::string& textKey, int z, const Callback<>& accepted) {
    MyDialog* dialog = addTo(this, MyDialog::create(600), centered(screenCenter()), z);
    dialog->setContent(localized(textKey));
    dialog->addBtns({localized("NO"), localized("YES")});
    // Button indices follow the order given to addBtns: 0 refuses, 1 accepts. Accepting does not
    // close the dialog by itself; the callback has to discard it.
    dialog->getButton(0)->setClickedFunc([this, dialog] {
        dialog->hide();
        playSound(FAIL_SOUND);
        getParentScene()->back();
    });
    dialog->getButton(1)->setClickedFunc(accepted);
    return dialog;
}

void LevelRichLayer::showDialog1() {
    playSound(OFFER_SOUND);
    // The callback reads dialog1_ on the click, by which time this assignment has been made.
    dialog1_ = addOffer("RICH_TIP_1", 1, [this] {
        discard(dialog1_);
        payHalfAMillion();
        showProgress([this] { showStackedDialogs(); });
    });
}

void LevelRichLayer::showStackedDialogs() {
    playSound(OFFER_SOUND);
    // This purchase brings no further offer. It uses up the money, after which dialog3_ can only
    // lead to failure.
    dialog2_ = addOffer("RICH_TIP_2", 2, [this] {
        discard(dialog2_);
        payHalfAMillion();
        showProgress([] { playSound(OFFER_SOUND); });
    });
    dialog3_ = addOffer("RICH_TIP_3", 1, [this] { buyTheVictory(); });
    applyDrag(dialog2_);
    applyDrag(dialog3_);
}

void LevelRichLayer::buyTheVictory() {
    if (money_ == 0) {
        showMoneyNotEnough();
        return;
    }
    playSound(WIN_SOUND);
    Saved::richModeWon.set(true);
    settings().flush();
    payHalfAMillion();
    gotoWin();
    // dialog2_ is still there: accepting it would have spent the second half, and the check above
    // would have returned.
    discard(dialog2_);
    discard(dialog3_);
}

void LevelRichLayer::gotoWin() {
    reportAchievement("RichMan");
    BaseStageLayer::gotoWin();
}

void LevelRichLayer::payHalfAMillion() {
    playSound("Audio_money_paid.mp3");
    money_ -= 500'000;
    // The first payment leaves 500,000 and the second 0, so these two titles cover both cases.
    moneyBtn_->setTitleText(money_ > 0 ? "$ 500,000" : "$ 0");
    showBesideMoney("-500,000", 1);
}

void LevelRichLayer::showMoneyNotEnough() {
    // exchange sets the flag and returns its old value, so further clicks on YES cannot schedule a
    // second failure.
    if (!std::exchange(moneyNotEnoughShown_, true)) {
        playSound("Audio_error.mp3");
        showBesideMoney(localized("MONEY_NOT_ENOUGH"), 1.5f);
        delayRun(1, [this] { gotoFail(); });
    }
}

void LevelRichLayer::showBesideMoney(const std::string& text, float seconds) {
    moneyCostLbl_->setString(text);
    // Placed anew after each change of text, because the label's box depends on the text's width.
    place(moneyCostLbl_, leftMiddle(moneyBtn_->getMaxX() + 12, moneyBtn_->getMidY() - 6));
    // It belongs beside the money, but on a narrow screen it would run into the mode's sign there.
    if (moneyCostLbl_->getMaxX() > topLabel_->getMinX()) {
        place(moneyCostLbl_, middleTop(moneyBtn_->getMidX(), moneyBtn_->getMinY() - 12));
    }
    driftAway(moneyCostLbl_, seconds);
}

void LevelRichLayer::showProgress(std::function<void()> followUp) {
    constexpr float FRAME_TIME = 0.15f;
    const std::vector<std::string> frames = numberedFrames("HiddenProgress_%d.png", 1, 6);
    // A fresh one each time, which leaves when done; its blank first frame is a wait.
    auto* progress = addTo(this, create<GameObject>(), centered(screenCenter()));
    // followUp runs before removeSelf, which removes the very node that is running this sequence.
    progress->runAction(
        sequence(delay(FRAME_TIME), animate(frames, FRAME_TIME), call(std::move(followUp)), removeSelf()));
}

void LevelRichScene::gotoWin() {
    playSound(WIN_SOUND);
    auto* box = addTo(this, GameObject::create("FailFrame.png"), centered(screenCenter()), 1);
    const float middle = box->getCenter().x;
    const auto* title =
        addTo(box, MyLabelTTF::create(localized("CONGRATULATION"), {.size = 24}), centered(middle, 220));
    // The text is 120 high and centred 80 below the title's lower edge, so its top lies 20 below
    // the title.
    addTo(box,
          MyLabelTTF::create(localized("CONGRATULATION_RICH"),
                             {.size = 18, .dimensions = {160, 120}, .vAlign = VAlign::Top}),
          centered(middle, title->getMinY() - 80));
    MyButton* ok = MyButton::createCommon(localized("OK"), 25, 44, [this] { back(); });
    // Resized before it is added, since centring measures the bounding box.
    ok->setContentSize({76, 44});
    addTo(box, ok, centered(middle, 62));
}

}  // namespace game
