#pragma once

#include "objects/AircraftPlayer.h"
#include "stage/PlatformStageScene.h"
#include "stages/chapter8/BloodIndicator.h"

namespace game {

/// The shooter, in which shooting works for one round out of three. The air slimes open fire before the
/// curtain is open, the mouse slimes return every shot and fear only the hint dialog's cat, and the king
/// slime (Stage8_1LayerKing.cpp) has to be slapped.
class Stage8_1Layer : public PlatformStageLayer {
public:
    Stage8_1Layer();

    void initStageWithPhysics() override;
    /// Loads the gun with the cat, if this is the round for it.
    void setCatGet();

protected:
    void makeLeftRightBound() override;
    Player* getNewPlayer() override { return create<AircraftPlayer>(); }
    void setViewPointCenter() override {}

private:
    enum class Tag { AirSlime, MouseSlime, KingSlime, PlayerBullet, EnemyBullet };
    enum Z { Z_SLIMES = 10, Z_SHOTS = 30, Z_INDICATOR = 31 };
    using Formation = std::vector<RefPtr<GameObject>>;

    static constexpr int HP_PER_SEGMENT = 4;

    AircraftPlayer* getAircraft() const { return static_cast<AircraftPlayer*>(getPlayer()); }
    void showFireButton(const std::string& picture) const;
    void showRoundBanner(const std::string& text, std::function<void()> begin);
    GameObject* addSlime(const std::string& picture, const Placement& where, const BodySpec& body, Tag tag);
    /// `speed` is in metres a second.
    GameObject* addBullet(const std::string& picture, Vec2 position, Vec2 speed, Tag tag);
    void aircraftTouched(const Sprite& other);
    void playerFire();
    void playerFireSingle();
    void playerBulletTouched(GameObject* bullet, Sprite* other);

    /// A wedge that points down; its top row has eleven slimes.
    Formation addFormation(const std::string& picture, int rows, Tag tag);
    GameObject* addSlimeBullet(const GameObject& slime);
    void slimeFire(const Formation& formation, const std::string& firing, const std::string& waiting);

    void initRound1();
    void bulletLogicForRound1(GameObject* bullet, GameObject* slime);

    void initRound2();
    void initRound2Inner();
    void bulletLogicForRound2(GameObject* bullet, GameObject* slime);
    std::array<MyButton*, 3> getPadButtons() const;
    void deflect(GameObject* bullet);
    void blowUp(MyButton* button);
    void slimeFireMissile();
    void playerFireCat();
    void slimeFallBack();

    void initRound3();
    void initRound3Inner();
    void landKing();
    void startKing();
    void addTurningPoint(float x, float speedX);
    void addBloodIndicator();
    void kingSlimeNormalBulletSend();
    void kingSlimeCriticalAttack();
    GameObject* addKingBullet(float speedX);
    void bulletLogicForRound3(GameObject* bullet);
    void bloodDraggedTo(int segments);
    void finalExplosion();
    void applySlapLogic();
    bool slapTouchBegan(const Touch& touch);
    void slapTouchMoved(const Touch& touch);
    void slap(Side towards);
    void slapEnd();
    void kingLeaves(Node* talkBox);

    /// Those still alive.
    Formation airSlimes_;
    Formation mouseSlimes_;
    std::size_t deflectCount_ = 0;
    bool missilesFired_ = false;
    /// Kept here, not by the scene, whose hint dialog always hands the cat on: a restart builds a layer that
    /// begins in the round reached, and offers the cat exactly when that is round 2.
    bool catOffered_ = false;
    bool catMode_ = false;
    bool catShotFired_ = false;

    GameObject* kingSlime_ = nullptr;
    BloodIndicator* indicatorFrame_ = nullptr;
    int kingHp_ = BloodIndicator::SEGMENTS * HP_PER_SEGMENT;
    int kingShotCount_ = 0;
    bool exploded_ = false;
    bool cheaterReported_ = false;
    int slapsLeft_ = 3;
    /// Empty until he has been slapped.
    std::optional<Side> lastSlapSide_;
    bool slapUsedThisTouch_ = false;
};

class Stage8_1Scene : public PlatformSceneOf<Stage8_1Layer> {
public:
    Stage8_1Scene();

    // A restart begins with the furthest round reached.
    bool round2Reached = false;
    bool round3Reached = false;

protected:
    void initPromptLayer() override;
};

}  // namespace game
