#pragma once

#include "stage/PlatformStageScene.h"
#include "stages/patterns/Talker.h"

namespace game {

/// The way to the king: bricks that close into a roof, a pipe, four platforms that each cheat in their own
/// way, and a castle that slaps whoever comes in without knocking.
class Stage3_2Layer : public PlatformStageLayer {
public:
    Stage3_2Layer();

    void initStageWithPhysics() override;
    void talkBoxSaidGoOn(TalkBox* box) override;

protected:
    bool loadOwnFiles() override;

private:
    void addBricks();
    void makeLeftUnknowns(bool visible);
    void closeRoof();
    void addPipes();
    GameObject* addPipe(Vec2 corner);

    GameObject* addPlatform(Vec2 corner, const BodySpec& body);
    void addDodgingPlatform();
    void addSinkingPlatform();
    void addFerryPlatform();

    void addCastle();
    bool touchBegan(const Touch& touch);
    /// `opened` runs when the door has swung out.
    void openDoor(std::function<void()> opened);
    void walkIntoDoor();
    void slapHero();
    void knockAtDoor();
    void bringHeroToDoor();
    /// The king appears in the doorway, and then does `next`.
    void makeKingOut(const ActionPtr& next);
    void showKingFeelStrangeDialog();
    void showFullDialogs();
    void showGetBookMessageBox();

    std::vector<UnknownBrick*> hiddenBricks_;
    /// Empty until the hero has done something to deserve them.
    std::vector<UnknownBrick*> leftBricks_;
    GameObject* castle_ = nullptr;
    GameObject* king_ = nullptr;
    Talker heroTalk_;
    Talker kingTalk_;
    bool doorOpened_ = false;
};

class Stage3_2Scene : public PlatformSceneOf<Stage3_2Layer> {
public:
    Stage3_2Scene()
        : StageSceneOf({.music = "Audio_bgm_aquatic_circus.mp3", .slaps = 128, .hintPictures = 3}) {}
};

}  // namespace game
