#pragma once

#include "objects/GameObject.h"
#include "widgets/MyLabelTTF.h"

namespace game {

/// The question brick. Each knock from below makes a coin jump out; the last one uses it up.
/// A hidden one is solid only for that knock, which reveals it.
class UnknownBrick : public GameObject {
public:
    UnknownBrick();
    bool init() override;

    /// One knock.
    void shakeIfNeeded();
    /// Uses the brick up at once, without a coin and without knockedFunc.
    void forceSolid();
    bool isUsed() const { return isUsed_; }

    /// An upside-down brick is knocked from above and bumps downwards.
    void setUpsideDown(bool upsideDown) { upsideDown_ = upsideDown; }
    bool isUpsideDown() const { return upsideDown_; }
    MyLabelTTF* getLabel() const { return label_; }

    int knocksLeft = 1;
    /// Called when the last knock is used up.
    Callback<> knockedFunc;
    std::string usedFrameName = "UnknownBrickOver.png";
    /// Written on the used brick.
    std::string usedText;

private:
    void onKnockEnd();
    void showUsedLook();
    void showUsedText();

    GameObject* inner_ = nullptr;
    MyLabelTTF* label_ = nullptr;
    bool isUsed_ = false;
    bool upsideDown_ = false;
};

}  // namespace game
