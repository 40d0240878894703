#pragma once

#include "frontend/VeiledDialogLayer.h"
#include "widgets/MyButton.h"

namespace game {

/// A panel with a plea for a rating above three stacked answers.
class RateUsMenu : public Panel {
public:
    enum class Answer { Rate, NeverAgain, NextTime };

    RateUsMenu(float width, Callback<Answer> answered);
    bool init() override;

private:
    MyButton* addButton(Answer answer, const std::string& key, float y);

    float menuWidth_;
    Callback<Answer> answered_;
};

/// Asks the player to rate the game, until he has done so or declined for good.
class RateUsLayer : public VeiledDialogLayer {
public:
    RateUsLayer();

    /// Whether this launch should ask. Only the first call of a launch can answer yes.
    static bool isDue();

private:
    void answered(RateUsMenu::Answer answer);
};

}  // namespace game
