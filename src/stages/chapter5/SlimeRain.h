#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

/// The eleven slimes that fall on stage 5-1. The outer six reach the ground, close in on the hero from both
/// sides and think better of it; the inner five land on the bricks, where two of them block the way.
class SlimeRain {
public:
    /// In the order of their fall, which is from left to right.
    enum Slime {
        LEFT_REAR = 0,
        LEFT_FRONT = 2,
        LEFT_GUARD = 3,
        RIGHT_GUARD = 7,
        RIGHT_FRONT = 8,
        RIGHT_REAR = 10
    };

    explicit SlimeRain(PlatformStageLayer& layer) : layer_(layer) {}

    void start();
    /// Does nothing unless the slime's middle is between the brick's sides.
    void crushIfAt(Slime slime, const GameObject& brick);
    void halt();

private:
    void dropSlimes();
    GameObject* addSlime(float x);
    void marchOnceLanded(GameObject* slime);
    void moveSlimes();
    void retreat();
    void setPace(Slime first, Slime last, float speed);
    /// Calls `action` once, when the slime has come past x from the side where it is now.
    void whenPast(Slime slime, float x, Callback<> action);

    PlatformStageLayer& layer_;
    std::vector<RefPtr<GameObject>> droppedSlimes_;
};

}  // namespace game
