#pragma once

#include "support/Driver.h"

namespace support {

struct StageWalkthrough {
    int chapter;
    int stage;
    /// From the stage's opening to its win overlay; in the prologue, to the next screen.
    void (*play)(Driver&);
    /// The achievements that `play` earns.
    std::vector<std::string> earnedOnTheWay{};
    /// The same way with detours, which earn the rest of the stage's achievements.
    void (*playForAchievements)(Driver&) = play;
    std::vector<std::string> earnedByDetours{};

    /// As "5-2".
    std::string name() const { return engine::formatText("%d-%d", chapter, stage); }
};

/// The numbered stages, in the order of the game. The final stage is in StageEnd.h.
const std::vector<StageWalkthrough>& allStages();

}  // namespace support
