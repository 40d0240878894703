#pragma once

#include "stage/PlatformStageScene.h"
#include "stages/chapter9/CopycatSlime.h"
#include "stages/patterns/ArtifactShrine.h"

namespace game {

/// The last artifact. A syringe makes the hero run without stopping: into the saws of a brick ceiling, unless
/// he has cleared them away first, and over a floor that no walker can cross. Then come a wall to climb on
/// rising bricks, and a slime that must not reach the shrine.
///
/// Stage9_3Layer.cpp has the run, and Stage9_3LayerClimb.cpp everything after it.
class Stage9_3Layer : public PlatformStageLayer {
public:
    Stage9_3Layer();

    void initStageWithPhysics() override;
    void update(float dt) override;

private:
    void addSyringe();
    void startAutoRun(float x);
    void endAutoRun();
    void addBrickCeiling();
    void addCeilingBrick(int column, int row);
    void armWithSaws(GameObject* brick, int column);
    void excavate(GameObject* brick);
    void dropLooseColumn();
    void addPillar();
    void addCorridor();

    void initPart2();
    void addForwardCheckpoint(const Rect& area, Vec2 respawnPoint, float unlessBeyond);
    void addCeilingSaws();
    void addMissilePipe();
    void fireMissile();
    void addRisingBrick(Vec2 corner);

    void initPart3();
    void addFloorSaws();
    void addSlime();
    void turnSlimeAt(const Sprite& obstacle, b2Vec2 normal);
    void showSlimeDialog();
    void placeSlimeDialog();

    ArtifactShrine shrine_{*this};
    std::vector<RefPtr<GameObject>> dropColumnBricks_;
    int bricksToExcavate_ = 21;
    bool autoRunStarted_ = false;
    CopycatSlime* slime_ = nullptr;
    TalkBox* slimeBox_ = nullptr;
};

class Stage9_3Scene : public PlatformSceneOf<Stage9_3Layer> {
public:
    Stage9_3Scene()
        : StageSceneOf(
              {.music = "Audio_bgm_evil_throne.mp3", .background = DARK_BACKGROUND, .hintPictures = 3}) {}
};

}  // namespace game
