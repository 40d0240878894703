#pragma once

#include "support/GameTest.h"

namespace support {

/// A long flat stage with a pit, which each test furnishes as it needs. It is registered as stage 20-1.
///
///     ground: x 0 to 1200 and 1320 to 2400, its top at y 120
class PracticeStage : public GameTest {
protected:
    using Furnish = std::function<void(game::PlatformStageLayer&)>;
    static constexpr float GROUND = 120;

    /// Returns when the curtain has opened.
    void open(Furnish furnish = {}, game::StageSettings settings = {.slaps = 3});
    /// A checkpoint before the pit, and the goal behind it.
    static void addCheckpointAndGoal(game::PlatformStageLayer& layer);
    void fallIntoThePit();
    void jumpThePitAndWin();

    game::PlatformStageScene& scene() { return player.scene<game::PlatformStageScene>(); }
    game::PlatformStageLayer& layer() { return *scene().getStageLayer(); }
};

}  // namespace support
