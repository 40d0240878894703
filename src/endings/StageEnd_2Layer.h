#pragma once

#include <array>

#include "stage/PlatformStageLayer.h"

namespace game {

class StageEnd_2Scene;
class VellPieceBar;

struct FightPositions {
    Vec2 king;
    Vec2 player;
};

/// The final stage. The sources are split by act: StageEnd_2Layer.cpp (the way to the castle), ...Screens.cpp
/// (what the hero finds inside), ...Truth.cpp (the king explains) and ...Fight.cpp (what the artifacts are
/// for). The hero lives as long as the layer, and the king from his entrance on, so nothing checks for them.
class StageEnd_2Layer : public PlatformStageLayer {
public:
    StageEnd_2Layer();

    void initStageWithPhysics() override;
    void initAfterTransition() override;
    void update(float dt) override;
    void talkBoxSaidGoOn(TalkBox* box) override;
    /// On the stage clock, so that the story waits behind the hint dialog, until it moves into that dialog.
    void delayRun(float seconds, std::function<void()> callback) override;

protected:
    bool loadOwnFiles() override;

private:
    static constexpr float GROUND_Y = 120;

    StageEnd_2Scene& finalScene() const;

    // The way to the castle.
    void addTree();
    void dragTree(GameObject& tree, float distance);
    void addHiddenBricks();
    void addSlime();
    void showSlimeThought(const GameObject& slime);
    void addDoorAndKey();
    void addCastle();
    void limitRisingSpeed();
    void showGoRightHelloBoard();
    void setupRestartInfo(const FightPositions& positions);

    // The three screens, counted from 0.
    void initRightPart();
    void initScreenContent();
    void takeControls();
    void beginPlayerSurprise();
    void runToScreen(std::size_t index);
    void scaleScreen(std::size_t index);
    void showScreenDownDialog(std::size_t index);
    /// The thought stays for `seconds` once it is typed.
    void think(const std::string& key, float width, float seconds, const Callback<>& then);

    // The truth.
    /// Without a position, he stands just outside the view.
    void showKing(std::optional<Vec2> position = {});
    void kingCallsOut();
    Vec2 viewBetweenKingAndHero() const;
    void truthBegin();
    /// By the line's place in the script.
    void say(std::size_t line, float fadeTime = 1);
    void sayAfter(int step);

    // The fight. Pieces are numbered from 1.
    void showFightMenu();
    void loseFight();
    void useGood();
    void playerAttackWithGood(int piece);
    void throwGood(int piece);
    void kingHurt(int piece);
    void kingAttack();
    void playerHurt();
    void reassembleVell();

    Node* castleWall_ = nullptr;
    LayerColor* castleInnerBKG_ = nullptr;
    std::array<GameObject*, 3> screenFrames_{};
    GameObject* king_ = nullptr;
    TalkBox* kingTalkBox_ = nullptr;
    TalkBox* playerTalkBox_ = nullptr;
    VellPieceBar* sliceFrame_ = nullptr;
    bool treeBroken_ = false;
    bool keyTaken_ = false;
    /// This attempt began at the fight.
    bool skipStory_ = false;
    bool useStageClock_ = true;
};

}  // namespace game
