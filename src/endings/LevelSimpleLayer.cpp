/*
 * Builds a room in which a ceiling and two side walls close in on the player over a floor that
 * stays put. Each moving piece comes from addCrusher, which stores it in crushers_ and ties its
 * contact with the player to crush. A touch of one of them fails the attempt and halts them all
 * where they stand.
 */
#include "endings/LevelSimpleLayer.h"

#include "endings/TipVeil.h"
#include "stage/StageMap.h"
#include "widgets/HangingButton.h"

namespace game {

namespace {

/// How much of each block shows at the start, in points.
constexpr float BORDER = 96;
/// The ceiling's, in metres a second.
constexpr float CLOSING_SPEED = 0.8f;

/// Whites out what a wall has passed.
void addBlank(GameObject* wall, const Placement& where) {
    // A square as tall as the view. As a child of the wall it travels along and needs no speed of
    // its own.
    addTo(wall, create<LayerColor>(WHITE, Size{visibleSize().height, visibleSize().height}), where, 1);
}

}  // namespace

LevelSimpleLayer::LevelSimpleLayer() : PlatformStageLayer("TMX_empty.tmx", {screenCenter().x, BORDER}) {}

// Unlike the real stages, this one may be left by the key.
void LevelSimpleLayer::initBackKeyBoadEvent() {
    MiscUtil::onBackKey(this, [this] { getParentScene()->back(); });
}

void LevelSimpleLayer::initStageWithPhysics() {
    const auto [width, height] = visibleSize();
    // The walls' speed is scaled so that a wall would cross the full width in the time the ceiling
    // takes to cross the full height. In a view of 960 by 640 that is 0.8 * 960 / 640 = 1.2.
    const Vec2 inwards{CLOSING_SPEED * width / height, 0};
    addCrusher("StageSimple_block_top.png", leftBottom(-1, height - BORDER), {0, -CLOSING_SPEED});
    // The blank reaches 5 points into the wall, so that no gap shows at the seam.
    addBlank(addCrusher("StageSimple_left.png", rightBottom(BORDER, 0), inwards), rightBottom(5, 0));
    GameObject* rightWall = addCrusher("StageSimple_right.png", leftBottom(width - BORDER, 0), -inwards);
    addBlank(rightWall, leftBottom(rightWall->myGetWidth() - 5, 0));
    addProp("StageSimple_block_bottom.png", leftTop(-1, BORDER), kinematicSolid, Z_GROUND);
    addTo(this, HangingButton::create({.title = localized("SIMPLE_MODE")}), middleTop(width / 2, height + 1),
          Z_FRONT);
}

GameObject* LevelSimpleLayer::addCrusher(const std::string& picture, const Placement& where, Vec2 speed) {
    GameObject* crusher = crushers_.emplace_back(addProp(picture, where, kinematicSolid, Z_GROUND));
    crusher->setSpeed(speed.x, speed.y);
    crusher->playerBeginContactFunc = [this] { crush(); };
    return crusher;
}

void LevelSimpleLayer::crush() {
    gotoFail(true, 1);
    for (GameObject* crusher : crushers_) {
        crusher->setSpeed(0, 0);
    }
}

bool LevelSimpleScene::init() {
    if (!StageSceneOf::init()) {
        return false;
    }
    TipVeil::replaceHints(*this, 400, {{"SIMPLE_TIP", "OK"}});
    return true;
}

void LevelSimpleScene::back() {
    StageMap::gotoStageSelect();
    playSound(CLICK_SOUND);
}

}  // namespace game
