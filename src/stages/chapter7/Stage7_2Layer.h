#pragma once

#include "stage/PlatformStageScene.h"

namespace game {

/// A tower of slimes with the exit out of reach above it. The way up is a spring, buried in a part of the map
/// that the camera keeps to itself. That part is built in Stage7_2LayerBottom.cpp.
class Stage7_2Layer : public PlatformStageLayer {
public:
    Stage7_2Layer();

    void initStageWithPhysics() override;
    void initAfterTransition() override { showGoUpHelloBoard(); }
    Vec2 calculateViewPoint(Vec2 point) override;

protected:
    float getLeftBoundX() const override { return -12; }

private:
    /// Those still alive.
    using Slimes = std::vector<RefPtr<Creature>>;

    void makeClouds();
    void addGroundFloor();
    void addFirstFloor();
    void addSecondFloor();
    void addThirdFloor();
    void addFlowerTrap(float left);
    void showGoUpHelloBoard();

    void addCrackedBrick(float bottom);
    void addBumpingBrick(Vec2 corner, int knocks, const std::vector<Slimes*>& victims);
    void bumpOff(Slimes& slimes, const GameObject& brick);
    Creature* makeSlime(Vec2 center);
    Creature* addPatrollingSlime(Vec2 center, float speed);

    void initBottomPart();
    void addMine();
    /// `step` leads from one saw to the next. They fall in that order.
    void addSawRow(float firstX, float step, const Rect& trigger, bool heard);
    void addPit(const Rect& blocks, const Rect& trigger);
    void makeSpring();

    Slimes slimesFloor1_;
    Slimes slimesFloor2_;
    Slimes slimesFloor3_;
    bool bottomRevealed_ = false;
    bool minerReported_ = false;
};

class Stage7_2Scene : public PlatformSceneOf<Stage7_2Layer> {
public:
    Stage7_2Scene()
        : StageSceneOf({.music = "Audio_bgm_cactus_land.mp3", .hintPictures = 3, .replay = false}) {}
};

}  // namespace game
