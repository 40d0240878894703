/*
 * Makes a small stage out of a map written in code, registers it as stage 20-1 and steers the hero
 * into its pit or to its goal. What a test passes to open travels through a shared Plan, from
 * which the scene takes its settings and the layer its furnishing.
 */
#include "stage/PracticeStage.h"

#include "stage/StageMap.h"

namespace support {

using namespace game;

namespace {

struct Plan {
    std::function<void(PlatformStageLayer&)> furnish;
    StageSettings settings;
};

// The registered scene is built without arguments, so open leaves them here for it.
Plan& plan() {
    return Director::get().shared<Plan>();
}

std::string practiceMap() {
    std::string cells;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 100; ++column) {
            // Rows count from the top: the lowest five of 20 are solid, which puts the floor at 5
            // * 24 = 120. Columns 50 to 54 stay empty and form the pit from x 1200 to 1320.
            cells += row >= 15 && (column < 50 || column >= 55) ? "1," : "0,";
        }
    }
    return R"(<map width="100" height="20" tilewidth="24" tileheight="24">
                <tileset firstgid="1" columns="1" tilewidth="96" tileheight="96"><image source="Brick.png"/></tileset>
                <layer name="Platform"><data encoding="csv">)" +
           cells + "</data></layer></map>";
}

class PracticeLayer : public PlatformStageLayer {
public:
    PracticeLayer() : PlatformStageLayer("practice.tmx") {}

    void initStageWithPhysics() override {
        if (plan().furnish) {
            plan().furnish(*this);
        }
    }

    // Counts its own calls, so that a test can tell when and how often play has begun.
    void initAfterTransition() override { setInt("started", getInt("started") + 1); }
};

class Stage20_1Scene : public PlatformSceneOf<PracticeLayer> {
public:
    Stage20_1Scene() : StageSceneOf(plan().settings) {}

    // Three pages, although the settings' count stays at one.
    std::vector<std::string> getPromtImageFileNames() const override {
        return {"Vell_1.png", "Vell_2.png", "Vell_3.png"};
    }
};

REGISTER_SCENE(Stage20_1Scene);

}  // namespace

void PracticeStage::open(Furnish furnish, StageSettings settings) {
    player.open([&] {
        player.platform().storage.files[resources().pathOf("practice.tmx")] = practiceMap();
        // Has to precede gotoStage, because the scene reads the plan as it is constructed.
        plan() = {furnish, settings};
        StageMap::gotoStage(20, 1);
    });
    player.waitForTransition();
}

void PracticeStage::addCheckpointAndGoal(PlatformStageLayer& layer) {
    // The strip is as high as the map, so he cannot jump over it.
    layer.addCheckpoint(tiles(40, 0, 1, 20), {960, GROUND});
    layer.addObject("Gold.png", leftBottom(1500, GROUND), staticSensor, 10)->setType(TYPE_GOAL);
}

void PracticeStage::fallIntoThePit() {
    player.stopAt(1180);
    // Right is held until his feet are 24 below the floor, when he is surely in the pit and not at
    // its edge.
    player.holdUntil(
        Pad::Right, [this] { return player.heroFeet() < GROUND - 24; }, "the fall");
    player.waitForFail();
}

void PracticeStage::jumpThePitAndWin() {
    player.runTo(1180);
    // From 1180 to 1350 is 170, within the reach of a running jump, and clears the far edge at
    // 1320.
    player.jumpTo(1350);
    player.hold(Pad::Right);
    player.waitForWin();
}

}  // namespace support
