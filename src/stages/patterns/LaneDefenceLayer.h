#pragma once

#include <span>

#include "stage/PlatformStageScene.h"
#include "stages/patterns/LaneControls.h"

namespace game {

inline constexpr const char* SLIME_CRY = "Audio_cnm_hurt.mp3";

/// A slime's stage tag.
enum class SlimeKind { Plain, Crowned, Spinning, ShovelOnly };
/// A bullet's stage tag.
enum class BulletState { Fresh, Reflected };

struct SlimeArrival {
    /// In seconds after its wave has been sent.
    float time;
    /// 0 is the bottom one.
    int lane;
    SlimeKind kind = SlimeKind::Plain;
};

/// What sets one lane defence apart before it starts.
struct LaneDefenceSpec {
    std::string map;
    /// The remark beside the pig's button.
    std::string helloKey;
    std::string introKey;
    /// The intro's step in the stage's script, which its bubble carries as its stage tag.
    StageTag introStep;
    std::span<const SlimeArrival> slimes;
};

/// A stage without the hero. Slimes walk in from the right along three lanes, and the player buys flowers and
/// guns to stop them before the line. A stage adds its special slimes, what the pig is worth, and its win.
///
/// The sources are split by topic: LaneDefenceLayer.cpp (the field and the slimes) and ...Units.cpp (the
/// grid).
class LaneDefenceLayer : public PlatformStageLayer {
public:
    static constexpr int LANES = 3;
    static constexpr int COLUMNS = 6;

    explicit LaneDefenceLayer(LaneDefenceSpec spec);

    void initPlayer() override;
    void initStageWithPhysics() override;
    void initAfterTransition() override;

protected:
    enum Z {
        Z_FIELD = 0,
        Z_MARKS = 50,
        Z_UNITS = 60,
        Z_SLIMES = 65,
        Z_OVER_SLIMES = 66,
        Z_COINS = 70,
        Z_THICKET = 71,
        Z_CONTROLS = 71,
    };

    /// Queues the slimes on the stage clock, counting from now.
    void makeSlimeLevels(std::span<const SlimeArrival> slimes);
    /// Gives a new slime of the stage's own special kinds its looks and powers.
    virtual void equipSlime(PlantSlime* /*slime*/, int /*lane*/) {}
    virtual void shootSlime(PlantSlime* slime, GameObject* bullet);
    /// Answers false if the slime is dead already: several things may reach it in one step. Otherwise it is
    /// gone, to the sounds given.
    bool killSlime(GameObject* slime, std::initializer_list<const char*> sounds = {SLIME_CRY});
    virtual void slimeDied(GameObject* slime) = 0;

    virtual void shootPig(GameObject* pig) = 0;
    void removePlant(GameObject* unit);
    /// Offers the cells that the chosen tool can be used on.
    virtual void refreshShadowLayer();

    LaneControls* getControls() const { return controls_; }
    static bool isBullet(const Node* node, BulletState state);

private:
    void addField();
    void addShrine();
    void beginDialog();
    void beginDefence();
    void makeSlime(int lane, SlimeKind kind);
    static void crown(PlantSlime* slime);
    void slimeMeets(PlantSlime* slime, GameObject* other);
    void checkLine(GameObject* slime);

    void addShadow(int cell, bool toDig);
    void shadowClicked(MyButton* shadow);
    GameObject* makeUnit(LaneTool tool);
    void setUnit(int cell, LaneTool tool, Vec2 position);

    LaneDefenceSpec spec_;
    LaneControls* controls_ = nullptr;
    Layer* shadowLayer_ = nullptr;
    /// Null on a narrow screen.
    GameObject* box_ = nullptr;
    /// Lane by lane; a unit's stage tag is its index. A cell is taken exactly while it holds a unit.
    std::array<GameObject*, std::size_t{LANES} * COLUMNS> cellUnits_{};
};

template <class StageLayer>
class LaneDefenceSceneOf : public PlatformSceneOf<StageLayer> {
public:
    LaneDefenceSceneOf()
        : PlatformSceneOf<StageLayer>({.music = "Audio_bgm_strategic_war.mp3", .replay = false}) {}
};

/// The left-bottom corner of a cell.
constexpr Vec2 laneCellCorner(int lane, int column) {
    return {154 + 102 * static_cast<float>(column), 115 + 98 * static_cast<float>(lane)};
}

}  // namespace game
