#pragma once

#include "stage/BaseStageScene.h"
#include "stage/StageMap.h"
#include "widgets/MyDialog.h"

namespace game {

/// The rich mode: three offers, and money for two. The second lies on top of the third, and can be dragged
/// off.
class LevelRichLayer : public BaseStageLayer {
public:
    void initStageWithoutPhysics() override;
    void gotoWin() override;

protected:
    bool loadOwnFiles() override;

private:
    MyDialog* addOffer(const std::string& textKey, int z, const Callback<>& accepted);
    void showDialog1();
    void showStackedDialogs();
    void buyTheVictory();
    void payHalfAMillion();
    void showMoneyNotEnough();
    void showBesideMoney(const std::string& text, float seconds);
    void showProgress(std::function<void()> followUp);

    MyButton* moneyBtn_ = nullptr;
    MyButton* topLabel_ = nullptr;
    MyLabelTTF* moneyCostLbl_ = nullptr;
    MyDialog* dialog1_ = nullptr;
    MyDialog* dialog2_ = nullptr;
    MyDialog* dialog3_ = nullptr;
    int money_ = 1'000'000;
    bool moneyNotEnoughShown_ = false;
};

class LevelRichScene : public StageSceneOf<LevelRichLayer> {
public:
    LevelRichScene()
        : StageSceneOf({.music = "Audio_bgm_evil_spells.mp3",
                        .transition = Transition::None,
                        .optionButtons = false}) {}

    /// A receipt in place of the win overlay; no progress is stored.
    void gotoWin() override;
    void back() override { StageMap::gotoStageSelect(); }
};

}  // namespace game
