#pragma once

#include "stage/PlatformStageScene.h"
#include "stages/chapter9/CopycatSlime.h"

namespace game {

class Stage9_1Scene;

/// The hero hangs in a cage, beside a menu of ways to die; the way out is to pull its floor open. Below waits
/// a pit of saws around the exit, with two switches that only the slimes can throw.
///
/// Stage9_1Layer.cpp has the cage, and Stage9_1LayerBottom.cpp the room below it.
class Stage9_1Layer : public PlatformStageLayer {
public:
    enum class Poison { Drink, Toadstool, Apple };

    Stage9_1Layer();

    void initStageWithPhysics() override;
    Vec2 calculateViewPoint(Vec2 point) override;

private:
    struct CageWall {
        GameObject* object;
        /// How far its middle is above the cage's.
        float offset;
    };

    Stage9_1Scene& scene() const;

    void addCage();
    GameObject* addCageWall(const Rect& area);
    void refreshRope();

    void initSettingLayer();
    void settingButtnClicked(void (Stage9_1Layer::*order)());
    void poison1Clicked();
    void poison2Clicked();
    void poison3Clicked();
    void serveInCage(Poison poison, const std::string& picture, const Placement& where);
    void dieOf(Poison poison);
    void hideServedPoisons();
    void poisonDownClicked();
    void runMissile();
    GameObject* fireMissile(const std::string& picture, const Placement& where, b2Vec2 speed);
    void showBomb();

    void checkIfNeedPromptFinger();
    void addSlideLogic();
    void beginFreeFall();
    void snapRope();
    void addDragLogic();
    void openBottom();

    void initBottomHalfPart();
    void addFragileBrick(float left);
    void makeNextStageSpark();
    void addSawRow();
    void addSlimes();
    CopycatSlime* addSlime(const Placement& where, const Rect& trigger, float pace);
    void addSawSwitch(const Placement& where, bool startsOn, std::vector<GameObject*>& saws);
    void initTransportGate();

    GameObject* cage_ = nullptr;
    GameObject* cageBottom_ = nullptr;
    GameObject* phyBottom_ = nullptr;
    std::vector<CageWall> cageParts_;
    LayerColor* rope_ = nullptr;
    std::set<Poison> poisonsDropped_;
    std::vector<GameObject*> poisonsInCage_;
    float lastSettingClickTime_ = -1;
    int lowerCount_ = 0;
    bool bombShown_ = false;
    bool bottomOpened_ = false;
    bool ropeCut_ = false;

    /// A switch empties its list.
    std::vector<GameObject*> evenSaws_;
    std::vector<GameObject*> oddSaws_;
};

class Stage9_1Scene : public PlatformSceneOf<Stage9_1Layer> {
public:
    Stage9_1Scene();

    void poisonGot(Stage9_1Layer::Poison poison);

    /// Once the hero is out of the cage, the camera stays with the room below.
    bool cageOpened = false;
    /// The cage's menu. It belongs to the scene so as not to scroll.
    Layer* settingLayer = nullptr;

protected:
    void removeLayer() override;

private:
    std::set<Stage9_1Layer::Poison> poisonsGot_;
};

}  // namespace game
