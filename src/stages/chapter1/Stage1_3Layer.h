#pragma once

#include "stages/chapter1/DuelLayer.h"
#include "widgets/MyDialog.h"

namespace game {

/// The third duel. The monster invites the hero to surrender, and both answers are no; but whoever touches
/// the hero meanwhile finds a gun on him. Only a player who has seen the bad ending gets to answer yes.
class Stage1_3Layer : public DuelLayer {
public:
    Stage1_3Layer() : DuelLayer({.keyPrefix = "STAGE1_3_", .numeral = "Stage1_III.png"}) {}

    void initStageWithoutPhysics() override;
    void talkBoxSaidGoOn(TalkBox* box) override;
    /// This stage's whole hint: a finger taps the hero.
    void promptClicked();

private:
    void enter() override;
    void beginTalk() override;

    // The question.
    void showSurrenderDialog();
    void showHintButton(bool shown);
    void checkIfNeedFingerOnPromptBtn();
    void answer(bool surrenders);

    // The trick.
    void listenForSearch();
    void drawGun();
    void addFireButton();
    void fire();
    void monsterShot();
    void monsterDisappear();

    // The epilogues.
    void gotoSuccess();
    void showSentence1();
    void gotoToARu();
    void gotoToARuInner();
    void addLaser(const Placement& start, float direction);
    void showSentence2();
    void leave();
    void gotoHappyEnd();

    GameObject* heroGun_ = nullptr;
    MyDialog* surrenderDialog_ = nullptr;
    MyButton* fireBtn_ = nullptr;
    StoryPage* whiteLayer_ = nullptr;
    /// The question has been neither answered nor shot at.
    bool surrenderDialogShown_ = false;
    bool heroFingerShown_ = false;
};

class Stage1_3Scene : public DuelSceneOf<Stage1_3Layer> {
public:
    void showPromptLayer() override { getStageLayer()->promptClicked(); }
};

}  // namespace game
