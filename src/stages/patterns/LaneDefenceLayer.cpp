/*
 * Runs a defence from setup to defeat. Setup hides the pad and lays out field, controls and cell
 * marks; then a talk, skipped on a restart, leads to beginDefence, which queues the slimes. From
 * there each slime is driven by its own callbacks: its update checks the line, and its contacts
 * handle bullets and plants. A kill by bullet pays through the controls, and slimeDied passes each
 * death to the subclass.
 */
#include "stages/patterns/LaneDefenceLayer.h"

#include "app/Animation.h"
#include "stages/patterns/Cutscene.h"
#include "stages/patterns/Gifts.h"

namespace game {

namespace {

/// A slime whose middle gets further left than this has broken through.
constexpr float FAILURE_LINE = 120;
/// A screen no wider than this would cut the box in half.
constexpr float NARROW_SCREEN = 670;
constexpr int PLAIN_SLIME_HP = 5;
constexpr int CROWNED_SLIME_HP = 22;
constexpr int SLIME_BOUNTY = 10;

}  // namespace

LaneDefenceLayer::LaneDefenceLayer(LaneDefenceSpec spec)
    : PlatformStageLayer(spec.map), spec_(std::move(spec)) {
    // Slimes and units are dynamic bodies, which gravity would pull down across the lanes.
    getWorld()->SetGravity({0, 0});
    // Centred once and then held, rather than centred again on every frame: the map never moves.
    cameraLocked = true;
    removeAllNodesOnRemove = true;
}

// The hero sits this one out, unseen and without a body.
void LaneDefenceLayer::initPlayer() {
    PlatformStageLayer::initPlayer();
    getPlayer()->destroy();
}

void LaneDefenceLayer::initStageWithPhysics() {
    offerPad(*this, false);
    // A map of 600 points on a screen of 700 is shifted by 50, and on a screen of 500 by -50.
    setPositionX((visibleSize().width - getTileMap()->getContentSize().width) / 2);
    addField();
    controls_ = addChild(create<LaneControls>(localized(spec_.helloKey)), Z_CONTROLS);
    // Undoes the layer's own shift, so that x 0 in the controls is the screen's left edge. It has
    // to follow the centring above.
    controls_->setPositionX(-getPositionX());
    controls_->toolChangedFunc = [this] { refreshShadowLayer(); };
    shadowLayer_ = addChild(create<Layer>(), Z_MARKS);
    if (visibleSize().width > NARROW_SCREEN) {
        addShrine();
    }
}

// A wide screen shows more than the map, so the lawn goes on past it and a thicket hides where slimes start.
void LaneDefenceLayer::addField() {
    const Size map = getTileMap()->getContentSize();
    addScenery("StagePlant_field.png", centered(map.middle()), Z_FIELD);
    addScenery("StagePlant_thicket.png", leftBottom(map.width - 44, 96), Z_THICKET);
}

void LaneDefenceLayer::addShrine() {
    GameObject* base = addScenery("Base.png", leftMiddle(25, 240), Z_MARKS);
    box_ = addWingedBox(*this, middleBottom(base->getMidX(), base->getMaxY() + 10), Z_MARKS);
    box_->runAction(bob(1, {0, 10}));
}

void LaneDefenceLayer::initAfterTransition() {
    if (isRestart()) {
        beginDefence();
    } else {
        beginDialog();
    }
}

void LaneDefenceLayer::beginDialog() {
    playSound("Audio_surrender_prompt.mp3");
    TalkBox* box = TalkBox::create(400, "TalkBox_no_hook_left.png", {51, 32, 58, 27});
    box->altStyle = true;
    box->setContent(localized(spec_.introKey));
    box->setEmojiFile("Emoji_hero_4.png");
    box->setStageLayer(this);
    setStageTag(box, spec_.introStep);
    box->goOnFunc = [this] { beginDefence(); };
    // As a child of the controls, whose shift is already undone, the box can be placed at
    // screenCenter as it is.
    controls_->addChild(box, 70);
    box->setPosition(screenCenter());
    box->show(1);
}

void LaneDefenceLayer::beginDefence() {
    // Queued only now, so time spent in the talk does not use up the arrival times.
    makeSlimeLevels(spec_.slimes);
    GameObject* line = addScenery("StagePlant_line.png", leftMiddle(156, screenCenter().y), Z_MARKS);
    fadeInFromNothing(line, 1);
}

void LaneDefenceLayer::makeSlimeLevels(std::span<const SlimeArrival> slimes) {
    for (const SlimeArrival& slime : slimes) {
        // The arrival is captured by copy, so the job does not depend on the span still existing
        // when it runs.
        addCalcTimeJobIn(slime.time, [this, slime] { makeSlime(slime.lane, slime.kind); });
    }
}

void LaneDefenceLayer::makeSlime(int lane, SlimeKind kind) {
    // Lane 0 starts at y 115 + 45 = 160, and lane 2 at 311 + 45 = 356.
    const Vec2 start{getTileMap()->getContentSize().width, laneCellCorner(lane, 0).y + 45};
    PlantSlime* slime = addProp(create<PlantSlime>(), centered(start), dynamicSensor, Z_SLIMES);
    slime->setType(TYPE_SLIME);
    setStageTag(slime, kind);
    slime->setSpeed(-1, 0);
    // Set before the kind is looked at below, so that crown can raise it and equipSlime can change
    // what it needs to.
    slime->hp = PLAIN_SLIME_HP;
    slime->setUpdateFunc([this, slime] { checkLine(slime); });
    slime->beginContactFunc = [this, slime](Sprite* other, b2Contact*, b2Vec2) {
        slimeMeets(slime, asGameObject(other));
    };
    if (kind == SlimeKind::Crowned) {
        crown(slime);
    } else if (kind != SlimeKind::Plain) {
        equipSlime(slime, lane);
    }
}

void LaneDefenceLayer::crown(PlantSlime* slime) {
    slime->hp = CROWNED_SLIME_HP;
    addTo(slime, GameObject::create("Crown.png"), centered(slime->myGetWidth() / 2, slime->myGetHeight() + 5),
          1);
}

bool LaneDefenceLayer::isBullet(const Node* node, BulletState state) {
    // The type is part of the test because stage tags mean other things elsewhere: a slime's holds
    // its kind, a unit's its cell.
    return typeOf(node) == TYPE_BULLET && stageTagOf<BulletState>(node) == state;
}

void LaneDefenceLayer::slimeMeets(PlantSlime* slime, GameObject* other) {
    // A reflected bullet matches neither branch, so it does not hurt slimes.
    if (isBullet(other, BulletState::Fresh)) {
        shootSlime(slime, other);
    } else if (other->getType() == TYPE_PLANT_UNIT) {
        removePlant(other);
    }
}

void LaneDefenceLayer::shootSlime(PlantSlime* slime, GameObject* bullet) {
    remove(bullet);
    slime->hurt();
    // The reward hangs on killSlime's answer: if two bullets arrive in one step and both find no
    // hp left, the second gets false and nothing is paid twice.
    if (slime->hp <= 0 && killSlime(slime)) {
        controls_->addMoney(SLIME_BOUNTY);
        slime->produceMoney();
    }
}

// Its body stays until the step is over, so being hidden is what marks it as dead.
bool LaneDefenceLayer::killSlime(GameObject* slime, std::initializer_list<const char*> sounds) {
    if (!slime->isVisible()) {
        return false;
    }
    slime->setVisible(false);
    remove(slime);
    for (const char* sound : sounds) {
        playSound(sound);
    }
    slimeDied(slime);
    return true;
}

void LaneDefenceLayer::checkLine(GameObject* slime) {
    // The flag is touched only once the slime is past the line, since || stops at the first true.
    // At x 120 it is still in play; at 119 the first update goes on to fail the stage, and later
    // ones return here.
    if (slime->getPositionX() >= FAILURE_LINE || std::exchange(slime->triggered, true)) {
        return;
    }
    slime->setSpeed(0, 0);
    gotoFail(false, 1);
    if (box_) {
        box_->setVisible(false);
    }
}

}  // namespace game
