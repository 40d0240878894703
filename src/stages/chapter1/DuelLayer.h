#pragma once

#include "stage/BaseStageScene.h"
#include "stages/patterns/StoryPage.h"

namespace game {

/// What sets one of the prologue's duels apart from the others.
struct DuelSpec {
    /// What the keys of its texts begin with.
    std::string keyPrefix;
    /// The picture of its number.
    std::string numeral;
    float heroBubbleWidth = 400;
    std::string damageToHero = "HP: -2147483647";
};

/// The duel of the prologue: the hero on the left hill and the monster on the right one, the three lines that
/// open their talk, and the monster's one attack, which is always enough.
class DuelLayer : public BaseStageLayer {
public:
    explicit DuelLayer(DuelSpec spec) : spec_(std::move(spec)) {}

    void initStageWithoutPhysics() override;
    void talkBoxSaidGoOn(TalkBox* box) override;

protected:
    /// The line that a bubble is showing.
    enum class Line { MonsterGreets, HeroReplies, MonsterAsks, HeroAnswers, MonsterCloses, HeroSurrenders };
    /// Whatever is below the hills passes behind the duellists.
    enum Z { Z_DIALOG = 1, Z_BEHIND_HILLS, Z_HILLS, Z_BEFORE_HILLS, Z_MENU = 10, Z_PAGE = 10 };

    /// The prologue has no way back.
    void initBackKeyBoadEvent() override {}

    // The entry: a pan along each hill, then both of them, and the talk.
    virtual void enter() { runLeftHill(); }
    void runLeftAndRightHill();
    virtual void beginTalk();

    std::string keyOf(const std::string& name) const { return spec_.keyPrefix + name; }
    void createTalkBoxes();
    /// A width above 0 replaces the bubble's.
    void say(TalkBox* box, const std::string& name, Line line, float width = -1);
    Vec2 heroBubbleCorner() const;

    /// `then` runs when the figure has faded.
    void monsterHurt(const std::string& damage, float hold, float bannerTime,
                     const ActionPtr& then = delay(0));
    void showOverHero(const std::string& text, float hold, float fadeTime, const ActionPtr& then = delay(0));
    /// Ends in gotoFail.
    void monsterAttack();
    static ActionPtr shake();

    /// The black page of the epilogue covers the stage; `then` runs when it has.
    void fadeToBlack(Callback<> then);

    // In the layer's space.
    Rect heroBounds() const { return CooUtil::getBoundsInParentParent(hero_); }
    Rect monsterBounds() const { return CooUtil::getBoundsInParentParent(monster_); }

    GameObject* hillRight_ = nullptr;
    GameObject* hero_ = nullptr;
    GameObject* monster_ = nullptr;
    GameObject* monsterHead_ = nullptr;
    GameObject* monsterHat_ = nullptr;
    TalkBox* heroTalkBox_ = nullptr;
    TalkBox* monsterTalkBox_ = nullptr;
    StoryPage* blackLayer_ = nullptr;

private:
    void intSkipBtn();
    void showSkipDialog();
    void addHero();
    void addMonster();
    void runLeftHill();
    void runRightHill();
    void heroHurt();
    void heroFallDown();

    DuelSpec spec_;
    GameObject* hillLeft_ = nullptr;
    GameObject* monsterHand_ = nullptr;
    bool skipDialogShown_ = false;
};

/// The scene of a duel: it opens without a curtain, and without the back and the hint button.
template <class Duel>
class DuelSceneOf : public StageSceneOf<Duel> {
public:
    DuelSceneOf()
        : StageSceneOf<Duel>(
              {.music = "Audio_bgm_duel.mp3", .transition = Transition::None, .optionButtons = false}) {}
};

}  // namespace game
