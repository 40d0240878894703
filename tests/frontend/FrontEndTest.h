#pragma once

#include <gmock/gmock.h>

#include "frontend/StartupScene.h"
#include "stage/StageMap.h"
#include "support/GameTest.h"
#include "walkthroughs/FrontEnd.h"

namespace support {

using namespace game;
using testing::HasSubstr;

class FrontEndTest : public GameTest {
protected:
    /// Saves the game of a player who has started from the title screen and come so far.
    void havePlayedUpTo(int chapter, int stage) {
        player.store(Saved::hasStarted, true);
        player.setProgress(chapter, stage);
    }

    void openTitleScreen(bool playEntryEffects = false) {
        player.open([=] { StageMap::gotoStartup(playEntryEffects, false); });
    }

    /// The chapter and the stage on the screen.
    std::pair<int, int> runningStage() {
        const auto& scene = player.scene<BaseStageScene>();
        return {scene.getBigIndex(), scene.getSmallIndex()};
    }

    /// Contains the name of the running scene's class.
    std::string sceneName() {
        const Scene& scene = player.scene<Scene>();
        return typeid(scene).name();
    }

    const std::vector<std::string>& javaCalls() { return player.platform().system.javaCalls; }
};

}  // namespace support
