#pragma once

// The finger that shows a stuck player where to touch.

#include "stage/BaseStageScene.h"

namespace game {

/// Its position is that of its tip.
GameObject* addFinger(Node* parent, Vec2 tip, int z);
/// For a finger: two jabs, each `stroke` forth and back with `strokeTime` a way. Then it leaves.
ActionPtr tapTwiceAndLeave(Vec2 stroke, float strokeTime, float secondJabDelay = 0);

struct HintPointerSpec {
    int z = 0;
    /// Points between the button's middle and the tip at rest.
    float distance = 30;
    float strokeTime = 0.3f;
    float secondJabDelay = 0;
};

/// A finger on `parent`, which must not scroll, jabs twice at the scene's hint button from below.
void pointAtHintButton(const BaseStageScene& scene, Node* parent, const HintPointerSpec& spec);

}  // namespace game
