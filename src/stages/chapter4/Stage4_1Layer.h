#pragma once

#include "stages/patterns/PagedBookLayer.h"

namespace game {

/// The locked book. Its scrips give away four digits and their order; the right code releases a bomb
/// (Stage4_1LayerBomb.cpp), which has to be dragged off the book before the cover can be swiped open.
class Stage4_1Layer : public BaseStageLayer {
public:
    void initStageWithoutPhysics() override;

private:
    void addCover();
    void addCreviceScrip();
    void addSideScrips();
    void addDigitScrip(const std::string& picture, float screenY, int digit);
    /// A scrip that sticks out of the book's right edge. `pulled` runs when it is first all the way out.
    GameObject* addSideScrip(const std::string& picture, float screenY, const Callback<GameObject*>& pulled);
    void showOrder();
    void addScreen();
    void addPad();

    void numberBtnClicked(int digit);
    void refreshScreen();
    void check();
    void inputRight();
    void inputWrong();

    void showBomb();
    void bombReleased();
    void showFingerHint();
    void beginCountDown();
    void countDown();
    void showExplosion();
    void showExplosionOutOfBook();
    void applyPageTurningLogic();
    void showPageTurning();

    GameObject* book_ = nullptr;
    GameObject* screen_ = nullptr;
    GameObject* bomb_ = nullptr;
    MyLabelTTF* countDownLbl_ = nullptr;
    // Both from left to right.
    std::vector<MyLabelTTF*> digitLabels_;
    std::vector<GameObject*> screenMarks_;
    std::vector<int> inputDigits_;
    int countDownValue_ = 5;
    bool inputEnabled_ = true;
    bool exploded_ = false;
    bool pageTurnShown_ = false;
};

class Stage4_1Scene : public StageSceneOf<Stage4_1Layer> {
public:
    Stage4_1Scene()
        : StageSceneOf({.music = BOOK_MUSIC, .hintPictures = 3, .transition = Transition::None}) {}

    /// The finger's bad advice is given once a visit.
    bool fingerHintShown = false;
};

}  // namespace game
