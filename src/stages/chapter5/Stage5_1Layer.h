#pragma once

#include "stage/PlatformStageScene.h"
#include "stages/chapter5/SlimeRain.h"

namespace game {

/// A rain of slimes, a pit with a platform that only a finger can move, and a slime that jumps whenever the
/// hero does.
class Stage5_1Layer : public PlatformStageLayer {
public:
    Stage5_1Layer();

    void initStageWithPhysics() override;
    using PlatformStageLayer::gotoFail;
    void gotoFail(bool withFall, float delay) override;

private:
    void addLandscape();
    void addCup();
    void addBricksAndRain();
    void addCrushingBrick(Vec2 corner, SlimeRain::Slime victim);
    void addJumpButtonTheft();
    void addPlatform();
    void dragPlatformBy(float distance);
    void withdrawPlatform();
    void dropDung();
    void addTree();
    void addLastSlime();
    void releaseLastSlime();

    SlimeRain rain_{*this};
    GameObject* platform_ = nullptr;
    GameObject* lastSlime_ = nullptr;
    bool platformDraggable_ = true;
};

class Stage5_1Scene : public PlatformSceneOf<Stage5_1Layer> {
public:
    Stage5_1Scene() : StageSceneOf({.music = "Audio_bgm_coconut_land.mp3", .hintPictures = 3}) {}
};

}  // namespace game
