#pragma once

#include "stages/chapter1/FairDuelLayer.h"

namespace game {

/// The second duel, which wastes no time on the scenery. The monster steps aside.
class Stage1_2Layer : public FairDuelLayer {
public:
    Stage1_2Layer();

private:
    void enter() override { runLeftAndRightHill(); }
    void monsterRages() override;
    void heroAttack() override;
    void recover(GameObject* attacker);
};

class Stage1_2Scene : public DuelSceneOf<Stage1_2Layer> {};

}  // namespace game
