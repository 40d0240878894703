#pragma once

#include "stage/PlatformStageScene.h"
#include "stages/patterns/ArtifactShrine.h"

namespace game {

/// Slamming pipes, floats that rise into saws, and a shrine that does not want to be touched.
class Stage7_3Layer : public PlatformStageLayer {
public:
    Stage7_3Layer();

    void initStageWithPhysics() override;
    void update(float dt) override;

private:
    void addSigns();
    void addPipes();
    void pipeFall();
    void addRisingStep();
    void addPit();
    void addHiddenBricks();
    void addCeilingSaws();
    void makeFloat();
    void addSawSwitch();
    void switchInvoked();
    void addSlime();
    void hopSlime();

    void addShyShrine();
    void dodgeHero();
    void backAwayToTheLeft();
    void makeBaseCuteDialog();
    void updateTalkBoxPosition();
    void sendSlimeAfterHero();

    ArtifactShrine shrine_{*this};
    TalkBox* talkBox_ = nullptr;
    GameObject* switchMachine_ = nullptr;
    GameObject* slime_ = nullptr;
    std::vector<GameObject*> floatArray_;
    std::vector<GameObject*> badPipes_;
    std::vector<GameObject*> ceilingSaws_;
    /// Set when it is the turn of the first, third and fifth pipe.
    bool pipePhase_ = true;
    /// On the turn of the other two, all five will drop.
    bool allPipesNext_ = false;
    bool baseDodgeOver_ = false;
    bool murdererReported_ = false;
};

class Stage7_3Scene : public PlatformSceneOf<Stage7_3Layer> {
public:
    Stage7_3Scene()
        : StageSceneOf(
              {.music = "Audio_bgm_evil_throne.mp3", .background = DARK_BACKGROUND, .hintPictures = 3}) {}
};

}  // namespace game
