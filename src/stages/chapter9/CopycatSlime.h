#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

/// A slime that slides along at a steady pace and can be made to jump as the hero does, so that he cannot
/// jump over it. Its stage must call trackSlimesFooting.
class CopycatSlime : public Creature {
public:
    /// The hero passes through it; what his touch does is left to the stage.
    static CopycatSlime* addTo(PlatformStageLayer& stage, const Placement& where, int z);

    CopycatSlime();
    void update(float dt) override;

    /// Only alive, and only from the ground.
    void copyJump();
    void dieOnSaw();
    bool isDead() const { return isDead_; }

    /// In metres a second; below 0 to the left.
    float pace = 0;

private:
    bool isDead_ = false;
};

}  // namespace game
