#pragma once

#include "stage/PlatformStageScene.h"

namespace game {

/// A staircase of saws bars the way, and only a missile can open it: the hero switches off the lasers in its
/// path, launches it, and stamps it down to the ground as it flies. A tunnel under it all leads to a cup.
class Stage9_2Layer : public PlatformStageLayer {
public:
    Stage9_2Layer();

    void initStageWithPhysics() override;
    Vec2 calculateViewPoint(Vec2 point) override;

protected:
    bool loadOwnFiles() override;

private:
    struct Lazer {
        GameObject* picture;
        GameObject* beam;
    };

    void addSawHill();
    void addQuestionBricks();
    void addSwitchBrick(Vec2 corner, std::size_t lazer);
    void addLazers();
    void unKnocked(std::size_t lazer);
    void addCaveIn(float left, int columns, const Rect& trigger, int z);
    void addStaircase();
    GameObject* addStair(Vec2 corner, int z);
    void launchMissile();
    void carryPlayer(b2Contact* contact, b2Vec2 normal);
    void steerMissile();
    void addWarpPipe(float column, int chapter);
    void addCup();
    bool isPastCheckpoint() const;

    RefPtr<GameObject> missile_;
    std::vector<Lazer> lazers_;
    int missilePushCount_ = 0;
};

class Stage9_2Scene : public PlatformSceneOf<Stage9_2Layer> {
public:
    Stage9_2Scene()
        : StageSceneOf({.music = "Audio_bgm_aquatic_circus.mp3",
                        .hintPictures = 3,
                        .transition = Transition::None,
                        .replay = false}) {}
};

}  // namespace game
