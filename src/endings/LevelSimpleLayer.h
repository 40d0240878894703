#pragma once

#include "stage/PlatformStageScene.h"

namespace game {

/// The easy mode: a room whose walls and ceiling close in. Nothing is asked of the player, and nothing helps.
class LevelSimpleLayer : public PlatformStageLayer {
public:
    LevelSimpleLayer();

    void initStageWithPhysics() override;
    Vec2 calculateViewPoint(Vec2 /*point*/) override { return {}; }

protected:
    void initBackKeyBoadEvent() override;

private:
    GameObject* addCrusher(const std::string& picture, const Placement& where, Vec2 speed);
    void crush();

    std::vector<GameObject*> crushers_;
};

class LevelSimpleScene : public PlatformSceneOf<LevelSimpleLayer> {
public:
    LevelSimpleScene()
        : StageSceneOf(
              {.music = "Audio_bgm_evil_spells.mp3", .transition = Transition::None, .replay = false}) {}

    bool init() override;
    void back() override;
};

}  // namespace game
