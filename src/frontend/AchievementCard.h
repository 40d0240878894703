#pragma once

#include "widgets/Panel.h"

namespace game {

/// One achievement in the list: logo, name and description. Ticked if accomplished, else dimmed.
class AchievementCard : public Panel {
public:
    AchievementCard(std::string id, Size size);
    bool init() override;

    /// Shows it as not accomplished.
    void dim();

private:
    void addTexts(Vec2 topLeft);

    std::string id_;
    Size size_;
    Sprite* checkMark_ = nullptr;
};

}  // namespace game
