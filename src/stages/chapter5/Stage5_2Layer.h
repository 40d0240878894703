#pragma once

#include <set>

#include "objects/PlayerFly.h"
#include "stage/PlatformStageScene.h"
#include "stages/chapter5/PipeCourse.h"

namespace game {

/// A pair of wings, a counter, and pipes that go on for ever to the right. The exit is on the left.
class Stage5_2Layer : public PlatformStageLayer {
public:
    Stage5_2Layer();
    ~Stage5_2Layer() override;

    void initStageWithPhysics() override;
    void update(float dt) override;
    Vec2 calculateViewPoint(Vec2 point) override;

protected:
    void initStaticMap() override;
    Player* getNewPlayer() override { return create<PlayerFly>(); }

private:
    PlayerFly* getFlyer() const { return static_cast<PlayerFly*>(getPlayer()); }

    void addBoards();
    void addWing();
    void giveWings();
    void forbidTouchingAnything();
    void initProgessBtn();
    void refreshProgressLabel(int points);
    void keepHeroOnScreen();
    void addNewWorld();
    void reportOnce(const std::string& achievement);

    PipeCourse course_;
    TileMap* leftMap_ = nullptr;
    /// A child of the scene, which may let go of it before it lets go of this layer.
    RefPtr<MyButton> progressBtn_;
    std::set<std::string> reported_;
};

class Stage5_2Scene : public PlatformSceneOf<Stage5_2Layer> {
public:
    Stage5_2Scene() : StageSceneOf({.music = "Audio_bgm_cactus_land.mp3", .replay = false}) {}
};

}  // namespace game
