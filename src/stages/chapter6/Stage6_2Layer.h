#pragma once

#include "stage/PlatformStageScene.h"

namespace game {

/// A walk in the country: pipes full of fish, a flight of slimes, a switch that swaps the pad's buttons, and
/// a hill that is only asleep.
class Stage6_2Layer : public PlatformStageLayer {
public:
    Stage6_2Layer();

    void initStageWithPhysics() override;
    void update(float dt) override;

protected:
    bool loadOwnFiles() override;

private:
    void addPipes();
    void addFishTriggers();
    void addFishStormBrick();
    void launchFish(float firstX, int count);
    void makeFish(Vec2 position);
    void keepLastPipeBusy();
    void addCrumblingBrick();

    void addTree();
    void addSlimeRow();
    void moveSlimes();
    void makeSlimesJump();
    void addPadSwitch();

    void addHill();
    void wakeHill();
    void addBricksOverHill();
    void makeHillDialog();
    void updateTalkBoxPosition();
    void ambushHero();
    void leap();

    std::vector<GameObject*> slimeRow_;
    bool everStoodOnTree_ = false;
    bool slimesHaveJumped_ = false;
    bool switchIsOn_ = false;
    GameObject* hill_ = nullptr;
    GameObject* hillFace_ = nullptr;
    GameObject* snore_ = nullptr;
    TalkBox* talkBox_ = nullptr;
};

class Stage6_2Scene : public PlatformSceneOf<Stage6_2Layer> {
public:
    Stage6_2Scene() : StageSceneOf({.music = "Audio_bgm_aquatic_circus.mp3", .hintPictures = 2}) {}
};

}  // namespace game
