#pragma once

#include "stages/patterns/LaneDefenceLayer.h"
#include "widgets/TalkBox2.h"

namespace game {

/// The second lane defence, in which what worked before is wrong: the pig is empty, and spinning slimes send
/// bullets back. Only the fish at the end of each lane stop those, and the last wave is best dug up by hand.
class Stage7_1Layer : public LaneDefenceLayer {
public:
    Stage7_1Layer();

    void initStageWithPhysics() override;
    void update(float dt) override;

private:
    void addFish(int lane);
    void fishMeets(GameObject* fish, GameObject* other);

    void equipSlime(PlantSlime* slime, int lane) override;
    void shootSlime(PlantSlime* slime, GameObject* bullet) override;
    void slimeDied(GameObject* slime) override;
    void shootPig(GameObject* pig) override { removePlant(pig); }
    void refreshShadowLayer() override;

    void makeSpinning(PlantSlime* slime, int lane);
    void makeSlimeDialog();
    void updateSlimeDialogPosition();
    void reflectSlimesFinished();

    void makeShovelOnly(PlantSlime* slime);
    bool isHuntingWithShovel() const;
    bool digUp(GameObject* slime, const Touch& touch);

    /// Both are null before that slime comes, and after its death.
    GameObject* reflectSlimeInMiddle_ = nullptr;
    TalkBox2* slimeTalkBox_ = nullptr;
    int reflectorsLeft_ = LANES;
    int shovelOnlyLeft_;
};

class Stage7_1Scene : public LaneDefenceSceneOf<Stage7_1Layer> {};

}  // namespace game
