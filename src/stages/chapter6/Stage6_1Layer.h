#pragma once

#include "stages/patterns/LaneDefenceLayer.h"

namespace game {

/// The first lane defence. Three crowned slimes take many guns, and the quick way to pay for those is to
/// shoot the piggy bank.
class Stage6_1Layer : public LaneDefenceLayer {
public:
    Stage6_1Layer();

private:
    void slimeDied(GameObject* slime) override;
    void shootPig(GameObject* pig) override;
    void popCoinFrom(const GameObject* pig);

    int pigHitsLeft_ = 3;
    int crownedLeft_ = LANES;
};

class Stage6_1Scene : public LaneDefenceSceneOf<Stage6_1Layer> {};

}  // namespace game
