#pragma once

#include "stage/PlatformStageScene.h"
#include "stages/patterns/Talker.h"

namespace game {

/// The road to the castle: a bridge with fish under it, a guard of honour that stands on loose ground and has
/// one member too many, and at the end the lady, alive again.
class Stage3_1Layer : public PlatformStageLayer {
public:
    Stage3_1Layer();

    void initStageWithPhysics() override;
    void talkBoxSaidGoOn(TalkBox* box) override;

private:
    using Objects = std::vector<GameObject*>;

    void addBridge();
    void armTheWayBack();
    void collapseBridge();
    /// The hero's first touch of one of the objects calls `fall`.
    static void onFirstTouchOfAny(const Objects& objects, const Callback<>& fall);
    void addFlag();
    void addCheeringCivilians();
    void kneel(GameObject* civilian);
    void shout(const GameObject& civilian, const std::string& textKey, float fontSize, float gap);
    void addTenthCivilian();
    bool isHeroInReach(Side side) const;
    void drawPitchfork();
    void beginChase();
    void stabHero();
    void addLooseGround();
    void addLady();

    Objects bridgePieces_;
    Objects groundBeforeBridge_;
    /// The nine who mean well, from left to right.
    Objects civilians_;
    GameObject* tenthCivilian_ = nullptr;
    GameObject* notice_ = nullptr;
    Talker heroTalk_;
    Talker ladyTalk_;
};

class Stage3_1Scene : public PlatformSceneOf<Stage3_1Layer> {
public:
    Stage3_1Scene() : StageSceneOf({.music = "Audio_bgm_air_ducts.mp3", .slaps = 64}) {}
};

}  // namespace game
