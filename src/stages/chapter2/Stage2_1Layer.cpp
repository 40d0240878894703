/*
 * Lets the player buy a name with money that suffices for none of them until the sign's decimal
 * point is turned into a comma. Tapping the sign flips commaMode_, and the dialog's button sends
 * the chosen index to nameChoosed, which picks success, plain failure or the near miss. Success
 * goes through gotoWin to the scene's win layer, whose confirmation starts the white epilogue in
 * the stage layer and finally gotoNext. The scene also keeps the count of near misses.
 */
#include "stages/chapter2/Stage2_1Layer.h"

#include "app/Animation.h"
#include "stage/WinLayer.h"
#include "stages/patterns/PointingFinger.h"
#include "widgets/HangingButton.h"

namespace game {

REGISTER_SCENE(Stage2_1Scene);

namespace {

struct Offer {
    const char* nameKey;
    const char* price;
};

// The prices are only shown, never calculated with. The order matters: the index selected in the
// dialog is a position in this list.
constexpr std::array<Offer, 4> OFFERS{{{"STAGE2_1_NAME_1", "8,000,000"},
                                       {"STAGE2_1_NAME_2", "5,000,000"},
                                       {"STAGE2_1_NAME_3", "3,500,000"},
                                       {"STAGE2_1_NAME_4", "1,000,000"}}};
// Has to follow the cheapest offer if the list is reordered, because nameChoosed compares the
// selected index with it.
constexpr int CHEAPEST = 3;
constexpr const char* A_THOUSAND = "$ 1,000.000";
constexpr const char* A_MILLION = "$ 1,000,000";
constexpr float TYPING_INTERVAL = 0.09f;

}  // namespace

void Stage2_1Layer::initStageWithoutPhysics() {
    AudioManager::preloadEffect("Audio_money_paid.mp3");
    showNameDialog();
    if (!isRestart()) {
        playSound("Audio_surrender_prompt.mp3");
    }
    showMoneyLabel();
}

void Stage2_1Layer::showNameDialog() {
    std::vector<std::string> items;
    items.reserve(OFFERS.size());
    for (const Offer& offer : OFFERS) {
        items.push_back(formatText("%s ($ %s)", localized(offer.nameKey), offer.price));
    }
    dialog_ = MyRadioDialog::create(isChinese() ? 450 : 540);
    dialog_->setContent(localized("STAGE2_1_CHOOSENAME"));
    dialog_->addToggleItems(items);
    dialog_->addBtns({localized("OK")});
    dialog_->getButton(0)->setClickSound("");
    dialog_->getButton(0)->setClickedFunc([this] { nameChoosed(dialog_->getSelectedIndex()); });
    addTo(this, dialog_, centered(screenCenter()), 1)->show();
}

void Stage2_1Layer::showMoneyLabel() {
    // Asked for 145 wide, where its title would spill over its ends: it is widened like the other signs.
    moneyBtn_ = HangingButton::create({.title = A_THOUSAND, .width = 145, .clickSound = ""},
                                      [this] { flipSeparator(); });
    addTo(this, moneyBtn_, middleTop(screenCenter().x, visibleSize().height + 1), 2);
}

void Stage2_1Layer::flipSeparator() {
    commaMode_ = !commaMode_;
    playSound(commaMode_ ? "Audio_gold.mp3" : "Audio_menu_show.mp3");
    moneyBtn_->setTitleText(commaMode_ ? A_MILLION : A_THOUSAND);
}

void Stage2_1Layer::nameChoosed(int index) {
    // The first choice is final. Pressing the button again during the delay before the win or the
    // failure has no effect.
    if (std::exchange(nameChosen_, true)) {
        return;
    }
    if (index != CHEAPEST) {
        showMoneyNotEnough(Side::Right);
    } else if (commaMode_) {
        nameChoosedRight();
    } else {
        nameChoosedRightButDotNotRight();
    }
}

void Stage2_1Layer::nameChoosedRight() {
    playSound("Audio_money_paid.mp3");
    showMessage(" - 1,000,000", Side::Right);
    dialog_->hide();
    reportAchievement("GoodTaste");
    delayRun(1, [this] { gotoWin(); });
}

// From the second time on, the message makes way for a tip.
void Stage2_1Layer::nameChoosedRightButDotNotRight() {
    // Compares the count before it is raised: the first miss reads 0 and gets no tip, the second
    // reads 1 and does. The count is kept in the scene because a layer accepts only one choice.
    const bool needsTip = getParentScene<Stage2_1Scene>()->dotMissCount++ >= 1;
    // The tip takes the right side, so the message has to move to the left.
    showMoneyNotEnough(needsTip ? Side::Left : Side::Right);
    if (needsTip) {
        addScenery("Stage2_tip.png", besideMoney(Side::Right, 11), 1);
    }
}

void Stage2_1Layer::showMoneyNotEnough(Side side) {
    playSound("Audio_error.mp3");
    showMessage(localized("MONEY_NOT_ENOUGH"), side);
    delayRun(0.8f, [this] { gotoFail(); });
}

void Stage2_1Layer::showMessage(const std::string& text, Side side) {
    auto* message = addTo(this, MyLabelTTF::create(text, {.size = 24, .color = RED}), besideMoney(side, 12));
    // It belongs beside the money, but on a narrow screen it would run under the hint button there.
    if (message->getMaxX() > getParentScene()->getOptionLayer()->getPromptBtn()->getWorldBoundingBox().x) {
        place(message, middleTop(moneyBtn_->getMidX(), moneyBtn_->getMinY() - 12));
    }
    driftAway(message, 1.5f);
}

// The gap lies between the facing edges. If the money spans 300 to 500, a gap of 12 ends a message
// on the left at 288 and starts one on the right at 512.
Placement Stage2_1Layer::besideMoney(Side side, float gap) const {
    const float y = moneyBtn_->getPositionY() - 6;
    return side == Side::Left ? rightMiddle(moneyBtn_->getMinX() - gap, y)
                              : leftMiddle(moneyBtn_->getMaxX() + gap, y);
}

void Stage2_1Layer::beginWhiteAnima() {
    whiteLayer_ = addChild(create<StoryPage>(WHITE), 100);
    MiscUtil::applyOverrideTouchBelow(whiteLayer_);
    // The first sentence stands 30 above the middle, the percentage in the middle and the second
    // sentence 30 below. Nothing is wiped in between, so all three need their own place.
    whiteLayer_->type({.key = "STAGE2_1_OVER_1",
                       .where = centered(screenCenter() + Vec2{0, 30}),
                       .interval = TYPING_INTERVAL},
                      [this] { showPercentage(); });
}

void Stage2_1Layer::showPercentage() {
    whiteLayer_->showPercentage(screenCenter(), 1.5f, [this] { showSentenceCharactorOK(); });
}

void Stage2_1Layer::showSentenceCharactorOK() {
    whiteLayer_->type({.key = "STAGE2_1_OVER_2",
                       .where = centered(screenCenter() + Vec2{0, -30}),
                       .interval = TYPING_INTERVAL},
                      [this] { delayRun(1.5f, [this] { gotoNext(); }); });
}

void Stage2_1Scene::showWinLayer() {
    // The base has to go first, since the confirmation is set on the win layer that getWinLayer
    // returns afterwards.
    StageSceneOf::showWinLayer();
    getWinLayer()->setConfirmedFunc([this] { beginEpilogue(); });
}

void Stage2_1Scene::beginEpilogue() {
    // These buttons belong to the option layer and not to the stage layer that holds the white
    // page, so they are hidden separately.
    getOptionLayer()->getPromptBtn()->setInvisableAndUntouchable(true);
    getOptionLayer()->getBackBtn()->setInvisableAndUntouchable(true);
    getStageLayer()->beginWhiteAnima();
}

// Once, after the third failure, a finger recommends the hint.
void Stage2_1Scene::checkIfNeedGuide() {
    // The order of the two conditions matters: the flag is set only once the IQ is low enough. The
    // other way round, the first check would use up the one finger.
    if (getCurrentIQ() <= 100 && !std::exchange(fingerGuideShown_, true)) {
        pointAtHintButton(*this, this, {.z = Z_CONTROLS, .strokeTime = 0.4f});
    }
}

}  // namespace game
