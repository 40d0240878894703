#pragma once

#include "stage/PlatformStageScene.h"
#include "stages/patterns/ArtifactShrine.h"

namespace game {

/// The way to the second artifact: three doors with a switch each, and a bridge with a slime at its hinge.
/// The missile that chases the hero through all of it is also his only way over the chasm.
class Stage6_3Layer : public PlatformStageLayer {
public:
    Stage6_3Layer();

    void initStageWithPhysics() override;
    void initAfterTransition() override;

private:
    using Bricks = std::vector<GameObject*>;

    void addDoorWithFalseFloor();
    void addDoorWithFalseCeiling();
    void addUnlockedDoor();
    Bricks addBrickStack(float column, float row);
    void dropOnHero(const Bricks& bricks);
    void breakDoor(GameObject* door);

    void addBridge();
    void addBridgeKeeper();
    void makeSlimeDialog();
    void bridgeFall();

    void launchMissile();
    void missileHitHero(GameObject& missile, b2Vec2 normal);
    void missileReachedFarBank(GameObject& missile);

    std::vector<GameObject*> bridgePieces_;
    GameObject* slime_ = nullptr;
    ArtifactShrine shrine_{*this};
};

class Stage6_3Scene : public PlatformSceneOf<Stage6_3Layer> {
public:
    Stage6_3Scene() : StageSceneOf({.music = "Audio_bgm_evil_throne.mp3", .background = DARK_BACKGROUND}) {}
};

}  // namespace game
