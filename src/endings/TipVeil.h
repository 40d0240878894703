#pragma once

#include "stage/BaseStageScene.h"

namespace game {

struct Tip {
    std::string textKey;
    std::string buttonKey;
};

/// What the hint button opens in places that have no hints: one small dialog after another, on a veil.
class TipVeil : public LayerColor {
public:
    TipVeil(float dialogWidth, std::vector<Tip> tips);

    /// Captions the scene's hint button "What's this?" and has it show these tips.
    static void replaceHints(BaseStageScene& scene, float dialogWidth, const std::vector<Tip>& tips);

private:
    void showTip(std::size_t index);

    float dialogWidth_;
    std::vector<Tip> tips_;
};

}  // namespace game
