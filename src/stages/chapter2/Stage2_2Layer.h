#pragma once

#include "stage/PlatformStageScene.h"
#include "stages/patterns/Talker.h"

namespace game {

/// The village. A knight kills the lady who gives directions and forces a duel that cannot be won. The hero
/// has to run, and leave him to the arch at the village's gate.
///
/// Stage2_2Layer.cpp has the scenery, the arch and the talk; Stage2_2LayerKnight.cpp the duel and the chase.
class Stage2_2Layer : public PlatformStageLayer {
public:
    Stage2_2Layer();

    void initStageWithPhysics() override;
    void initAfterTransition() override;
    void update(float dt) override;
    void talkBoxSaidGoOn(TalkBox* box) override;
    using PlatformStageLayer::gotoFail;
    /// Whatever the cause, the hero holds still for a second, and the knight, dead or alive, sits in his
    /// saddle.
    void gotoFail(bool withFall, float delay) override;

private:
    /// The line that a bubble shows.
    enum class Step {
        Greeting = 1,
        Question,
        Reassurance,
        Relief,
        LastWords,
        Dismay,
        Boast,
        Defeat,
        CryForHelp
    };

    /// Points from a figure's head to its bubble. The level label reaches a little higher, under the bubble's
    /// lower edge, where the tail stops short.
    static constexpr float ABOVE_LEVEL = 20;

    // The village.
    void addFirstGoBoard();
    void addCrumblingBrick();
    void addArch();
    void addBar();
    void dropBar();
    void resetBar();
    void pinBar();
    void addLady();
    MyLabelTTF* addLevelLabel(const GameObject& figure, const std::string& level);
    void moveLevelLabels();

    // The raid.
    void beginTalk();
    void villageAttacked();
    void npcFall();
    void showDC();
    GameObject* makeCivilian(Vec2 corner);
    void giveCryForHelp(GameObject* civilian);
    void restoreViewPoint();
    void showGoRightHelloBoard();

    // The knight.
    void addKnight();
    void setUpDuelSensor();
    void setupRestartInfo(Vec2 heroPosition);
    void beginDuel();
    void playerAttack();
    void strikeKnight(Vec2 heroHome);
    void dcHurt();
    void dcAttack();
    void playerHurt();
    void playerEscape();
    void dcBeginRunAfter();
    void gallop(b2Vec2 speed);
    /// Once he has leapt, `inFlight` runs in every frame.
    void leapAt(float x, b2Vec2 speed, std::function<void()> inFlight = nullptr);
    void failIfThroughArch();
    void haltKnight(const std::string& picture);
    void showDCDeadDialog();
    bool isHeroAboveKnight() const;
    void sendSaw();

    /// Slides the layer to a view point, away from the camera's control.
    void panTo(Vec2 viewPoint, float seconds, std::function<void()> arrived);
    void panToHero(float seconds, std::function<void()> arrived);
    /// The right end of the map.
    Vec2 getDuelViewPoint() const;

    GameObject* backColumn_ = nullptr;
    GameObject* bar_ = nullptr;
    SensorObject* archSensor_ = nullptr;
    GameObject* lady_ = nullptr;
    SensorObject* talkWall_ = nullptr;
    GameObject* knight_ = nullptr;
    Talker heroTalk_;
    Talker ladyTalk_;
    Talker knightTalk_;
    MyLabelTTF* heroLevel_ = nullptr;
    MyLabelTTF* ladyLevel_ = nullptr;
    MyLabelTTF* knightLevel_ = nullptr;
    /// In metres.
    float barPinX_ = 0;
    bool sawSent_ = false;
    bool knightDead_ = false;
};

class Stage2_2Scene : public PlatformSceneOf<Stage2_2Layer> {
public:
    Stage2_2Scene()
        : StageSceneOf(
              {.music = "Audio_bgm_aquatic_circus.mp3", .slaps = 32, .hintPictures = 2, .replay = false}) {}

    /// Where the hero stood when the duel began. Once there is one, attempts start at the duel.
    std::optional<Vec2> restartPoint;
};

}  // namespace game
