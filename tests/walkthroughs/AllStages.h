#pragma once

#include "support/Driver.h"

namespace support {

struct StageWalkthrough {
    int chapter;
    int stage;
    /// From the stage's opening to its win overlay; in the prologue, to the next screen.
    void (*play)(Driver&);
    /// The same, earning all of the stage's achievements on the way.
    void (*playForAchievements)(Driver&) = play;

    /// As "5-2".
    std::string name() const { return engine::formatText("%d-%d", chapter, stage); }
};

/// The numbered stages, in the order of the game. The final stage is in StageEnd.h.
const std::vector<StageWalkthrough>& allStages();

}  // namespace support
