#pragma once

#include "stage/BaseStageScene.h"
#include "stage/StageMap.h"

namespace game {

/// The hard mode: so hard that all there is to it is the system's apology.
class LevelHardLayer : public BaseStageLayer {
public:
    void initStageWithoutPhysics() override;
};

class LevelHardScene : public StageSceneOf<LevelHardLayer> {
public:
    LevelHardScene()
        : StageSceneOf(
              {.music = "", .background = BLACK, .transition = Transition::None, .optionButtons = false}) {}

    void back() override { StageMap::gotoStageSelect(); }
};

}  // namespace game
