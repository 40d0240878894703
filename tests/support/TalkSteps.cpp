/*
 * Looks at the talk boxes after every frame and notes the step of each line that comes up. The
 * returned list is shared with the watcher and goes on growing.
 */
#include "support/TalkSteps.h"

#include <map>

#include "app/StageTag.h"
#include "widgets/TalkBox.h"

namespace support {

std::shared_ptr<const std::vector<int>> recordTalkSteps(ScreenDriver& player) {
    auto steps = std::make_shared<std::vector<int>>();
    // A bubble is used again for its speaker's next line, with another step.
    player.afterEachFrame([&player, steps, shown = std::map<const game::TalkBox*, int>()]() mutable {
        for (const game::TalkBox* box : player.findAll<game::TalkBox>()) {
            // Hidden counts as -1, so a step that is hidden and shown again is recorded twice, but
            // one that stays up only once.
            const int step = box->isShowing() ? game::stageTagOf(box) : -1;
            const auto [known, isNew] = shown.try_emplace(box, step);
            if ((isNew || known->second != step) && step >= 0) {
                steps->push_back(step);
            }
            known->second = step;
        }
    });
    return steps;
}

}  // namespace support
