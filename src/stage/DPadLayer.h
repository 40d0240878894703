#pragma once

#include <set>

#include "objects/PadInput.h"
#include "widgets/MyButton.h"

namespace game {

/// The on-screen pad: left and right in one corner, a function button in the other. The arrow keys and the
/// space key press the same buttons. Stages move, swap and hide the buttons as part of their traps.
class DPadLayer : public Layer {
public:
    explicit DPadLayer(DPadDelegate& delegate);

    /// Left, wherever it is.
    MyButton* getBtnDir1() const { return btnDir1_; }
    /// Right, wherever it is.
    MyButton* getBtnDir2() const { return btnDir2_; }
    MyButton* getBtnFunc1() const { return btnFunc1_; }
    void setFunction(eFuncType type, const std::string& picture);

    /// Switching off releases whatever was held; switching on takes an arrow that is down as pressed.
    void setEnable(bool enabled, bool resetLooks);
    bool isEnabled() const { return enabled_; }
    /// The direction buttons trade places, also under a finger that is down.
    void exchangeDir();
    void restoreDir1Position();
    void restoreDir2Position();
    void restoreFunc1Position();

private:
    MyButton* addButton(const std::string& picture);
    bool myTouchBegan(const Touch& touch);
    void myTouchMoved(const Touch& touch);
    bool updateForTouchLocation(bool began, Vec2 location);
    bool updateDirectionForTouchLocation(Vec2 location);
    bool updateFuncForTouchLocation(bool began, Vec2 location);
    void myTouchEnded(const Touch& touch);
    void keyPressed(Key key);
    void keyReleased(Key key);
    void takeHeldArrowsSoon();
    void takeHeldArrows();
    void setDirection(eDirection direction);
    void setFuncState(eFuncState state);

    DPadDelegate& delegate_;
    MyButton* btnDir1_;
    MyButton* btnDir2_;
    MyButton* btnFunc1_;
    TouchListener* listner_ = nullptr;
    std::optional<Vec2> lastDirTouch_;
    /// Touches that slid across onto a button of the other half, as a mouse must to jump while running.
    std::set<int> touchesOnBothSides_;
    eFuncType funcType_ = eFuncType::Jump;
    eDirection direction_ = eDirection::None;
    bool enabled_ = true;
};

}  // namespace game
