#pragma once

#include "stage/BaseStageScene.h"
#include "stages/patterns/StoryPage.h"
#include "widgets/MyRadioDialog.h"

namespace game {

/// The name shop. The cheapest name costs a million and the hero owns $ 1,000.000, until a tap on his money
/// turns the dot into a comma.
class Stage2_1Layer : public BaseStageLayer {
public:
    void initStageWithoutPhysics() override;
    /// The epilogue, which ends in the next stage.
    void beginWhiteAnima();

private:
    void showNameDialog();
    void showMoneyLabel();
    void flipSeparator();

    void nameChoosed(int index);
    void nameChoosedRight();
    void nameChoosedRightButDotNotRight();
    void showMoneyNotEnough(Side side);
    void showMessage(const std::string& text, Side side);
    Placement besideMoney(Side side, float gap) const;

    void showPercentage();
    void showSentenceCharactorOK();

    MyRadioDialog* dialog_ = nullptr;
    MyButton* moneyBtn_ = nullptr;
    StoryPage* whiteLayer_ = nullptr;
    bool nameChosen_ = false;
    bool commaMode_ = false;
};

class Stage2_1Scene : public StageSceneOf<Stage2_1Layer> {
public:
    Stage2_1Scene()
        : StageSceneOf({.music = "Audio_bgm_evil_spells.mp3", .slaps = 5, .transition = Transition::None}) {}

    /// How often the cheapest name has been ordered with the dot still in place.
    int dotMissCount = 0;

private:
    /// The overlay's button leads to the epilogue, not straight to the next stage.
    void showWinLayer() override;
    void beginEpilogue();
    void finishAttempt() override { checkIfNeedGuide(); }
    void checkIfNeedGuide();

    bool fingerGuideShown_ = false;
};

}  // namespace game
