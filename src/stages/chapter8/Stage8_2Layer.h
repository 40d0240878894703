#pragma once

#include "stage/PlatformStageScene.h"

namespace game {

/// The exit is on the left, and the left button is on the far right. The hero gets there over the bodies of
/// slimes, which jump when he does and make good steps once they are dead.
class Stage8_2Layer : public PlatformStageLayer {
public:
    Stage8_2Layer();

    void initStageWithPhysics() override;

private:
    struct SawRow {
        Rect area;
        /// How many saws show once somebody has found them.
        int count = 2;
    };

    void addBottomlessPipe();
    void addHiddenSaws(const SawRow& row, const std::function<bool(const Sprite*)>& killsSlime = {});
    Node* addRedSaws(const SawRow& row);
    void addSign();
    void addQuestionMark();
    void questionMarkInvoked();

    Creature* addSlime(const std::string& picture, const Placement& where, const BodySpec& body);
    Creature* throwSlime(const std::string& picture, const BodySpec& body);
    void sendSlime1();
    void sendSlime2();
    void sendSlimeLast();
    void walkLeftOnLanding(Creature& slime) const;
    void addCopySlime();
    void killSlime(Creature* slime);

    Creature* slime1_ = nullptr;
    Creature* slime2_ = nullptr;
    Creature* slimeSync_ = nullptr;
    bool slimesStacked_ = false;
};

class Stage8_2Scene : public PlatformSceneOf<Stage8_2Layer> {
public:
    Stage8_2Scene()
        : StageSceneOf({.music = "Audio_bgm_aquatic_circus.mp3",
                        .hintPictures = 2,
                        .transition = Transition::None,
                        .replay = false}) {}
};

}  // namespace game
