#pragma once

#include "stage/BaseStageScene.h"
#include "widgets/MyRadioDialog.h"

namespace game {

/// Vell's own room. At first there is only his cat; from chapter 3 on he quizzes the player on his work, one
/// question more for each chapter. Whoever answers all eight may admire him.
class StrangePlaceLayer : public BaseStageLayer {
public:
    void initStageWithoutPhysics() override;

private:
    void makeDialogWithIndex(int index);
    void nameChoosed(int index);
    void showVell();
    void showShareBtn();

    MyRadioDialog* currentDialog_ = nullptr;
    int currentIndex_ = 0;
    bool answerLocked_ = false;
};

class StrangePlaceScene : public StageSceneOf<StrangePlaceLayer> {
public:
    StrangePlaceScene()
        : StageSceneOf({.music = "Audio_bgm_evil_spells.mp3", .transition = Transition::None}) {}

    bool init() override;
};

}  // namespace game
