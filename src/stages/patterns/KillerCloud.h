#pragma once

#include "stage/PlatformStageLayer.h"

namespace game {

struct KillerCloudSpec {
    /// The number in the names of its two pictures, "Cloud_2_cute.png" and "Cloud_2_bad.png".
    int shape = 0;
    /// Its left-bottom corner.
    Vec2 corner;
    BodySpec body = staticSensor;
    bool stingSound = true;
    /// Asked at each touch. Without it, every touch counts.
    std::function<bool()> isProvoked;
};

/// A cute cloud that shows its other face to the hero who touches it, and kills him.
GameObject* addKillerCloud(PlatformStageLayer& stage, const KillerCloudSpec& spec);

}  // namespace game
