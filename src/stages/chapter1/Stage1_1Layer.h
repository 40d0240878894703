#pragma once

#include "stages/chapter1/FairDuelLayer.h"

namespace game {

/// The first duel. The hero runs the monster right through, for one point of damage.
class Stage1_1Layer : public FairDuelLayer {
public:
    Stage1_1Layer();

private:
    void heroAttack() override;
    void drawBlood(GameObject* attacker);
};

class Stage1_1Scene : public DuelSceneOf<Stage1_1Layer> {};

}  // namespace game
