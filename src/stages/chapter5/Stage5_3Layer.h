#pragma once

#include "stage/PlatformStageScene.h"
#include "stages/patterns/ArtifactShrine.h"
#include "widgets/TalkBox2.h"

namespace game {

/// The dungeon of the first artifact: gears that open and shut a door, a pipe full of slimes, and a tank
/// behind the shrine.
class Stage5_3Layer : public PlatformStageLayer {
public:
    Stage5_3Layer();

    void initStageWithPhysics() override;

private:
    void addGearsAndDoor();
    void addGear(Vec2 corner);
    void gearInvoked();
    void addShaft();
    void addWalkingSlime();
    void addSlimePipe();
    void throwSlimesEvery(float seconds);
    void showRepeatSlimes();
    void addQuestionMarks();
    GameObject* addMark(Vec2 center, const BodySpec& body, Callback<> clicked);
    void badMarkClicked();
    void goodMarkClicked();
    void addTank();

    ArtifactShrine shrine_{*this};
    GameObject* door_ = nullptr;
    /// What the slime in the pipe has to say.
    TalkBox2* box_ = nullptr;
};

class Stage5_3Scene : public PlatformSceneOf<Stage5_3Layer> {
public:
    Stage5_3Scene() : StageSceneOf({.music = "Audio_bgm_evil_throne.mp3", .background = DARK_BACKGROUND}) {}
};

}  // namespace game
