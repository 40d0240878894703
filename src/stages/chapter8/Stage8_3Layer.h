/*
 * Declares a stage layer whose progress lives in plain members, and the scene that gives it its
 * music, dark background and two hint pictures. The steps that build or change the stage are
 * private, so from outside the layer is driven through its public overrides.
 */
#pragma once

#include "stage/PlatformStageScene.h"
#include "stages/patterns/ArtifactShrine.h"

namespace game {

/// Three rooms of four cells each, joined by black holes. The last room's way out is not one.
class Stage8_3Layer : public PlatformStageLayer {
public:
    Stage8_3Layer();

    void initStageWithPhysics() override;
    void update(float dt) override;
    Vec2 calculateViewPoint(Vec2 point) override;

protected:
    void setViewPointCenter() override;

private:
    void addGates();
    void transportLogic(int gate);
    void addRedGate();
    void showPlayerDestroy();

    void addLooseFloors();
    void addCeilingSaw();
    void addRisingSaw();
    void addSinkingBrick();
    void addSlidingWall();
    bool isWallPushed() const;
    void slideWall();
    void addRoofHatch();
    void addLooseRoof();
    void addShrineOnCrackedBricks();
    void makeBrokenBricksBroken();

    GameObject* addBrick(Vec2 corner, const BodySpec& body = staticSolid);
    GameObject* addSaw(const Placement& where, const BodySpec& body);

    // Receives the layer before the members below are initialized, so its constructor must not
    // read them.
    ArtifactShrine shrine_{*this};
    GameObject* wall_ = nullptr;
    // The raw pointers in these lists own nothing: emptying a list destroys no object.
    std::vector<GameObject*> trapFloor_;
    std::vector<GameObject*> brokenBricks_;
    bool jumpedSinceStomp_ = false;
    int stompCount_ = 0;
    /// In seconds.
    float wallPushTime_ = 0;
    bool wallOpened_ = false;
    bool baseFallen_ = false;
    /// The camera no longer keeps to the rooms.
    bool cameraFree_ = false;
};

class Stage8_3Scene : public PlatformSceneOf<Stage8_3Layer> {
public:
    Stage8_3Scene()
        : StageSceneOf({.music = "Audio_bgm_evil_spells.mp3",
                        .background = DARK_BACKGROUND,
                        .hintPictures = 2,
                        .replay = false}) {}
};

}  // namespace game
