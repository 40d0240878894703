#pragma once

#include "widgets/Panel.h"

namespace game {

/// A question that slides down from the top of the screen, over a YES and a NO. It takes one answer.
class YesNoBanner : public Panel {
public:
    /// `answered` is told whether it was YES.
    YesNoBanner(std::string question, Callback<bool> answered);
    bool init() override;

    void slideAway();

private:
    void addButton(const std::string& titleKey, float x, bool yes);

    std::string question_;
    Callback<bool> answered_;
};

}  // namespace game
