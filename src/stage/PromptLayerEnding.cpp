/*
 * Runs the dialog's ending mode as a loop of typed lines and slaps, followed by an automatic
 * finish. setEndingMode swaps the coin side for a talk box and starts the first of seven lines;
 * refreshEndTalkBox locks slapping while a line is typed, and the box's callback unlocks it. After
 * the seventh line slapping stays locked, and playerSlapEnd either hands over to the host or
 * starts the timer by which autoSlap wears Vell down to vellDamaged.
 */
#include "app/LocalizeManager.h"
#include "app/Saved.h"
#include "stage/PromptLayer.h"
#include "stage/PromptPages.h"
#include "stage/PromptPaySide.h"

namespace game {

namespace {

constexpr int LINE_COUNT = 7;
constexpr int BLOOD_PICTURES = 4;
constexpr int SLAPS_TO_BREAK = 6;
constexpr const char* AUTO_SLAP = "autoSlap";

}  // namespace

void PromptLayer::setEndingMode(PromptEndingHost& host) {
    // The exchange stores the new host and tells whether one was set before, so a second call
    // changes the host but neither builds another box nor restarts the lines.
    if (std::exchange(endingHost_, &host)) {
        return;
    }
    // Open hint pictures are closed too, or they would cover Vell's lines.
    discard(promptContentLayer_);
    countRemainLabel_->setVisible(false);
    rightLayer_->setVisible(false);
    rightLayer_->setTouchEnabled(false);

    endTalkBox_ = mainFrame_->addChild(TalkBox::create(240, "TalkBox_no_hook_left.png", {51, 32, 58, 27}), 1);
    endTalkBox_->altStyle = true;
    endTalkBox_->fontSize = 18;
    endTalkBox_->goOnEnabled = false;
    endTalkBox_->canSkipTyping = false;
    endTalkBox_->setAnchorPoint({0, 1});
    endTalkBox_->setPosition({sep_->getBoundingBox().maxX() + 20, descLbl_->getMinY() - 35});
    endTalkBox_->typeFinishedFunc = [this] {
        slapEnabled_ = talkIndex_ < LINE_COUNT;
        if (!slapEnabled_) {
            scheduleOnce("playerSlapEnd", 0.2f, [this] { playerSlapEnd(); });
        }
    };
    refreshEndTalkBox();
}

void PromptLayer::refreshEndTalkBox() {
    if (talkIndex_ >= LINE_COUNT) {
        return;
    }
    ++talkIndex_;
    slapEnabled_ = false;
    endTalkBox_->setContent(localized(formatText("STAGE_END_PROMPT_%d", talkIndex_)));
    endTalkBox_->setEmojiFile(talkIndex_ == 1 || talkIndex_ == LINE_COUNT ? "Emoji_hero_3.png"
                                                                          : "Emoji_hero_frown.png");
    endTalkBox_->show(0, true, false, 0.1f);
}

void PromptLayer::playerSlapEnd() {
    if (Saved::relationshipGrewOnce.get()) {
        endingHost_->vellBegging();
    } else {
        notForgive();
    }
}

void PromptLayer::notForgive() {
    schedule(AUTO_SLAP, 1, [this] { autoSlap(); });
}

void PromptLayer::autoSlap() {
    slap(vell_->getScaleX() < 0);
    ++bloodStage_;
    if (!blood_) {
        blood_ = addTo(vell_, create<GameObject>(), centered(vell_->getCenter()), 1);
    }
    // Ticks 1 to 4 show one blood picture each, tick 5 leaves the fourth in place, and tick 6
    // stops the timer and breaks him.
    if (bloodStage_ <= BLOOD_PICTURES) {
        blood_->mySetSpriteFrame(formatText("Prompt_vell_slice_blood_%d.png", bloodStage_));
    }
    if (bloodStage_ == BLOOD_PICTURES) {
        playSound("Audio_monster_killed.mp3");
    }
    if (bloodStage_ == SLAPS_TO_BREAK) {
        unschedule(AUTO_SLAP);
        vellDamaged();
    }
}

void PromptLayer::vellDamaged() {
    const auto addPiece = [this](int number) {
        return addTo(mainFrame_, GameObject::create(formatText("Prompt_vell_slice_%d.png", number)),
                     centered(vell_->getPosition()), 1);
    };
    const auto [width, height] = visibleSize();
    // Hidden rather than removed, so that vell_ stays valid and its position can still place the
    // pieces.
    vell_->setVisible(false);
    addPiece(1)->runAction(spawn(moveTo(8, {0, height}), fadeOut(3)));
    addPiece(2)->runAction(spawn(moveTo(8, {width, height}), fadeOut(3)));
    addPiece(3)->runAction(spawn(moveTo(6, {0, 0}), fadeOut(3)));
    addPiece(4);
    addPiece(5);
    playSound("Audio_glass.mp3");
    scheduleOnce("vellDamagedEnd", 2, [this] { endingHost_->gotoWorldEnd(); });
}

}  // namespace game
