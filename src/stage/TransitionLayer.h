#pragma once

#include "widgets/Panel.h"

namespace game {

/// The opening curtain: two panels that meet in the middle and slide apart after a moment.
class TransitionLayer : public Layer {
public:
    bool init() override;

    /// Called when the left panel has gone.
    Callback<> finishedFunc;

protected:
    virtual float getOpeningTime() const { return 1; }
    virtual void applyDragLogic(const Touch& /*touch*/) {}

    Panel* getLeftFrame() const { return leftFrame_; }
    Panel* getRightFrame() const { return rightFrame_; }

private:
    void initAnim();
    void initListner();

    Panel* leftFrame_ = nullptr;
    Panel* rightFrame_ = nullptr;
};

/// A slower curtain, whose panels the impatient can swipe open.
class TransitionLayer2 : public TransitionLayer {
protected:
    float getOpeningTime() const override;
    void applyDragLogic(const Touch& touch) override;

private:
    bool leftOpened_ = false;
    bool rightOpened_ = false;
};

}  // namespace game
