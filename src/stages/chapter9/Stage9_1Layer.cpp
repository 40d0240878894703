/*
 * Holds the hero in a hanging cage and answers the menu's clicks and the touches on the rope and
 * the floor's ring. The cage picture, its wall bodies and the served dishes are separate objects
 * that have to be lowered together. Cutting the rope and opening the floor shut each other out
 * through ropeCut_ and bottomOpened_: the first sends a missile, the second leads to the room
 * below. What must outlast a layer, such as the opened cage and the poisons tasted, is kept in the
 * scene.
 */
#include "stages/chapter9/Stage9_1Layer.h"

#include "stages/patterns/PointingFinger.h"
#include "widgets/ButtonStick.h"

namespace game {

REGISTER_SCENE(Stage9_1Scene);

namespace {

constexpr int Z_CAGE = 30;
constexpr Vec2 CAGE_VIEW{648, 720};
constexpr float ROPE_TOP = 960;
constexpr float ROPE_WIDTH = 3;
// Must match the number of values in Poison, or the achievement comes too early or not at all.
constexpr std::size_t POISON_KINDS = 3;
/// The last of them brings the cage into the missile's way.
constexpr int LOWERINGS = 4;
/// In seconds of the stage clock.
constexpr float CLICK_INTERVAL = 0.15f;
/// The figure after three failures.
constexpr int IQ_FOR_BAD_ADVICE = 100;
/// How far a swipe must go past the rope, in points.
constexpr float CUT_OVERSHOOT = 20;
/// How far the floor's ring must be pulled down, in points.
constexpr float PULL_LENGTH = 85;

LayerColor* makeRope(float length) {
    return create<LayerColor>(BLACK, Size{ROPE_WIDTH, length});
}

/// The part of the screen left of a rope of that length, moved sideways.
Rect leftStrip(float ropeLength, float shift = 0) {
    return {shift, visibleSize().height - ropeLength, screenCenter().x, ropeLength};
}

Rect rightStrip(float ropeLength, float shift = 0) {
    return leftStrip(ropeLength, screenCenter().x + shift);
}

// Only the two ends of the swipe count, not its path. On a screen 800 wide the middle is at 400: a
// swipe that starts at 350 must end past 420, one that starts at 450 short of 380, with both ends
// within the rope's height.
bool cutsRope(const Touch& touch, float length) {
    return (leftStrip(length).contains(touch.start) &&
            rightStrip(length, CUT_OVERSHOOT).contains(touch.location)) ||
           (rightStrip(length).contains(touch.start) &&
            leftStrip(length, -CUT_OVERSHOOT).contains(touch.location));
}

void lower(GameObject* object) {
    object->nodeFollowsBody = false;
    object->setPositionY(object->getPositionY() - TILE);
}

void cutLoose(GameObject* object) {
    object->nodeFollowsBody = true;
    object->setBodyType(b2_dynamicBody);
}

}  // namespace

Stage9_1Layer::Stage9_1Layer() : PlatformStageLayer("TMX_9_1.tmx", {624, 792}) {}

Stage9_1Scene& Stage9_1Layer::scene() const {
    return *getParentScene<Stage9_1Scene>();
}

// The cage comes before the finger, which is placed by it, and before the touch handlers, which
// read its rope and floor.
void Stage9_1Layer::initStageWithPhysics() {
    trackSlimesFooting();
    cutToPlayer();
    getPlayer()->cryFrameDelay = 0.2f;
    addCage();
    initSettingLayer();
    checkIfNeedPromptFinger();
    addSlideLogic();
    addDragLogic();
    initBottomHalfPart();
}

Vec2 Stage9_1Layer::calculateViewPoint(Vec2 point) {
    return scene().cageOpened ? Vec2{PlatformStageLayer::calculateViewPoint(point).x, 0}
                              : screenCenter() - CAGE_VIEW;
}

void Stage9_1Layer::addCage() {
    cage_ = addProp("Stage9_1_cage.png", centered(648, 792), kinematicSensor.edges().ledByNode(), Z_CAGE);
    cageBottom_ = addTo(cage_, GameObject::create("Stage9_1_cage_bottom.png"), centered(103, 17), 1);

    const Rect cage = cage_->getRealBounds();
    const float thickness = cageBottom_->myGetHeight();
    addCageWall({cage.x, cage.y + 131, cage.width, thickness});
    addCageWall({cage.x, cage.y + thickness, 16, 96});
    addCageWall({cage.maxX() - 16, cage.y + thickness, 16, 96});
    // Remembered apart from the other walls: openBottom drops it alone, and in a free fall it
    // falls as a body of its own.
    phyBottom_ = addCageWall({cage.x, cage.y, cage.width, thickness - 2});

    rope_ = addChild(makeRope(0), Z_CAGE);
    refreshRope();
}

// Position and size are set by hand, since beginFreeFall reads the floor's lower edge from them.
// The offset is taken while the cage still hangs: a wall whose middle is at 730 under a cage at
// 792 stores -62, and goes to 638 once the cage has fallen to 700.
GameObject* Stage9_1Layer::addCageWall(const Rect& area) {
    GameObject* wall = addWall(area);
    wall->setBodyType(b2_kinematicBody);
    wall->setPosition(area.middle());
    wall->setContentSize(area.size());
    wall->nodeFollowsBody = false;
    applyUpdate(wall);
    cageParts_.push_back({wall, area.middle().y - cage_->getPositionY()});
    return wall;
}

// Must follow each lowering of the cage. With the cage's top at 860 the rope is 960 - 860 + 2 =
// 102 long. The swipe is tested against this length, so its area grows as the cage sinks.
void Stage9_1Layer::refreshRope() {
    rope_->setContentSize({ROPE_WIDTH, ROPE_TOP - cage_->getMaxY() + 2});
    rope_->setPosition({cage_->getMidX() - 2, cage_->getMaxY()});
}

void Stage9_1Layer::initSettingLayer() {
    auto* menu = create<ButtonStick>(std::vector<SettingEntry>{
        {"Thumb_poison_1.png", [this] { settingButtnClicked(&Stage9_1Layer::poison1Clicked); }, 1},
        {"Thumb_poison_2.png", [this] { settingButtnClicked(&Stage9_1Layer::poison2Clicked); }, 2},
        {"Thumb_poison_3.png", [this] { settingButtnClicked(&Stage9_1Layer::poison3Clicked); }, 3},
        {"Thumb_down.png", [this] { settingButtnClicked(&Stage9_1Layer::poisonDownClicked); }, 4},
    });
    // Without its stick, the chain seems to hang from the hint button.
    menu->getStick()->setVisible(false);
    menu->setPosition({2, 160});
    menu->setVisible(!scene().cageOpened);
    scene().settingLayer = scene().addChild(menu, BaseStageScene::Z_CONTROLS - 1);
}

// A refused click does not restart the wait. The last click time starts at -1, so a first click
// passes even at time 0, as 0 - (-1) is well over 0.15.
void Stage9_1Layer::settingButtnClicked(void (Stage9_1Layer::*order)()) {
    if (!ropeCut_ && getElapsedTime() - lastSettingClickTime_ >= CLICK_INTERVAL) {
        lastSettingClickTime_ = getElapsedTime();
        doJob([this, order] { (this->*order)(); });
    }
}

void Stage9_1Layer::poison1Clicked() {
    // Measured at the click, so a dish served after some lowerings still lands inside the cage.
    serveInCage(Poison::Drink, "Thumb_poison_1.png",
                leftBottom(cage_->getMinX() + 15, cage_->getMinY() + 34));
}

void Stage9_1Layer::poison2Clicked() {
    serveInCage(Poison::Toadstool, "Thumb_poison_2.png",
                rightBottom(cage_->getMaxX() - 15, cage_->getMinY() + 34));
}

// The apple misses the cage, and waits where the hero will land.
void Stage9_1Layer::poison3Clicked() {
    // The set lets each kind be served once per layer. Unlike the dishes, the apple stays out of
    // poisonsInCage_, so neither lowering nor hiding touches it.
    if (poisonsDropped_.insert(Poison::Apple).second) {
        GameObject* apple =
            addProp("Thumb_poison_3.png", centered(cage_->getMidX(), 590), dynamicSolid.less(4, 0), Z_CAGE);
        letPlayerThrough(apple);
        apple->playerBeginContactFunc = [this] { dieOf(Poison::Apple); };
    }
}

void Stage9_1Layer::serveInCage(Poison poison, const std::string& picture, const Placement& where) {
    if (poisonsDropped_.insert(poison).second) {
        GameObject* dish = addProp(picture, where, kinematicSensor.edges().less(4, 0), Z_GROUND);
        // Each side of its frame would poison him again, with another laugh; the first touch is enough.
        onFirstTouch(dish, [this, dish, poison] {
            dish->setVisible(false);
            dieOf(poison);
        });
        poisonsInCage_.push_back(dish);
    }
}

void Stage9_1Layer::dieOf(Poison poison) {
    gotoFail(true, 1);
    scene().poisonGot(poison);
    playSound("Audio_vek_laugh.mp3");
}

void Stage9_1Layer::hideServedPoisons() {
    for (GameObject* dish : poisonsInCage_) {
        dish->setVisible(false);
    }
}

void Stage9_1Layer::poisonDownClicked() {
    if (lowerCount_ == LOWERINGS) {
        return;
    }
    // The cage goes first, since refreshRope measures from its new top. Everything moves by the
    // same TILE, which keeps the walls' offsets true.
    lower(cage_);
    std::ranges::for_each(cageParts_, lower, &CageWall::object);
    std::ranges::for_each(poisonsInCage_, lower);
    refreshRope();
    if (++lowerCount_ == LOWERINGS) {
        runMissile();
    }
}

void Stage9_1Layer::runMissile() {
    GameObject* missile =
        fireMissile("Missile_1.png", leftBottom(convertToNodeSpace({visibleSize().width, 117})), {-15, 0});
    // The missile is a sensor, so the hit is judged by position. The test can hold on many
    // updates, and showBomb lets only the first through.
    missile->setUpdateFunc([this, missile] {
        if (missile->getMinX() < cage_->getMaxX()) {
            showBomb();
        }
    });
}

GameObject* Stage9_1Layer::fireMissile(const std::string& picture, const Placement& where, b2Vec2 speed) {
    playSound("Audio_missile.mp3");
    GameObject* missile = addProp(picture, where, kinematicSensor, Z_CAGE);
    missile->setScaleX(-1);
    missile->setSpeed(speed.x, speed.y);
    return missile;
}

void Stage9_1Layer::showBomb() {
    if (std::exchange(bombShown_, true)) {
        return;
    }
    playSound("Audio_bomb.mp3");
    playSound("Audio_laugh.mp3");
    auto* flash = addTo(this, create<LayerColor>(WHITE), leftBottom(convertToNodeSpace({})), Z_CAGE + 2);
    auto* blast = addTo(flash, create<Sprite>("Stage4_explosion.png"), centered(screenCenter()));
    blast->runAction(scaleTo(0.3f, 1.8f));
    gotoFail(false, 1);
}

// The finger kindly shows how to cut the rope.
void Stage9_1Layer::checkIfNeedPromptFinger() {
    if (scene().getCurrentIQ() != IQ_FOR_BAD_ADVICE) {
        return;
    }
    GameObject* dots =
        addScenery("Stage9_1_dot.png", centered(cage_->getMidX(), cage_->getMaxY() + 24), Z_CAGE + 2);
    const Vec2 start{dots->getMinX(), dots->getMidY()};
    GameObject* finger = addFinger(this, start, Z_CAGE + 3);
    finger->setRotation(-45);
    // Each stroke starts by putting the finger back, or the second would begin where the first
    // ended.
    const ActionPtr stroke = sequence(call([finger, start] { finger->setPosition(start); }), appear(),
                                      moveTo(1.2f, {dots->getMaxX(), start.y}), vanish(), delay(0.6f));
    finger->runAction(sequence(repeat(stroke, 2), call([dots] { dots->setVisible(false); })));
}

void Stage9_1Layer::addSlideLogic() {
    listenToTouches({.ended = [this](const Touch& touch) {
        if (!ropeCut_ && !bottomOpened_ && cutsRope(touch, rope_->getContentSize().height)) {
            // Set here rather than in the job, so that no second swipe can start another fall.
            ropeCut_ = true;
            doJob([this] { beginFreeFall(); });
        }
    }});
}

void Stage9_1Layer::beginFreeFall() {
    snapRope();
    hideServedPoisons();
    cutLoose(cage_);
    cutLoose(phyBottom_);
    // These walls stay kinematic and copy the falling cage's height. The floor is skipped because
    // its own dynamic body already moves it.
    for (const CageWall& wall : cageParts_) {
        if (wall.object != phyBottom_) {
            wall.object->setUpdateFunc(
                [this, wall] { wall.object->setPositionY(cage_->getPositionY() + wall.offset); });
        }
    }
    GameObject* missile =
        fireMissile("Missile_1_v.png", centered(convertToNodeSpace({screenCenter().x, 0})), {0, 10});
    missile->setUpdateFunc([this, missile] {
        if (missile->getMaxY() > phyBottom_->getMinY()) {
            showBomb();
        }
    });
}

void Stage9_1Layer::snapRope() {
    playSound("Audio_lazer.mp3");
    rope_->setVisible(false);
    const float half = rope_->getContentSize().height / 2;
    // The upper half stays with the stage; the lower one is the cage's child and falls with it. A
    // rope of 102 gives two halves of 51, the upper from 909 to 960.
    addTo(this, makeRope(half), leftBottom(cage_->getMidX() - 2, ROPE_TOP - half), Z_CAGE);
    addTo(cage_, makeRope(half), leftBottom(cage_->getCenter().x - 2, cage_->myGetHeight() - 1), 1);
}

void Stage9_1Layer::addDragLogic() {
    const auto gripsRing = [this](const Touch& touch) {
        const Vec2 ring = cageBottom_->convertToWorldSpace({cageBottom_->myGetWidth() - 18, 18});
        return !bombShown_ && !ropeCut_ && !bottomOpened_ &&
               CooUtil::makeExtraRect(Rect::of(ring, {}), 30, 30).contains(touch.location);
    };
    const auto letGo = [this](const Touch& touch) {
        // A pull from 300 down to 210 travels -90 and opens the floor; one down to 220, at -80,
        // does not. Drift to the side is ignored.
        if (touch.travel().y < -PULL_LENGTH && !std::exchange(bottomOpened_, true)) {
            doJob([this] { openBottom(); });
        }
    };
    listenToTouches({.began = gripsRing, .ended = letGo});
}

void Stage9_1Layer::openBottom() {
    playSound("Audio_gear.mp3");
    phyBottom_->setSensor(true);
    cutLoose(phyBottom_);
    cageBottom_->setVisible(false);

    GameObject* flap = GameObject::create("Stage9_1_cage_bottom.png", cage_, true, 2);
    // Rotation turns about the anchor, so this point near the left end is the hinge, and the
    // positive angle swings the right end down.
    flap->setAnchorPoint({0.087f, 0.5f});
    flap->setPosition({18, 17});
    flap->runAction(rotateBy(0.3f, 90));

    scene().settingLayer->setVisible(false);
    hideServedPoisons();
    // Until this runs, the camera stays on the cage and a failure does not yet move the respawn
    // point to the room below.
    delayRun(0.5f, [this] {
        scene().cageOpened = true;
        scene().respawnPoint = {624, 312};
    });
}

Stage9_1Scene::Stage9_1Scene()
    : StageSceneOf({.music = "Audio_bgm_evil_spells.mp3", .hintPictures = 2, .replay = false}) {}

void Stage9_1Scene::poisonGot(Stage9_1Layer::Poison poison) {
    poisonsGot_.insert(poison);
    if (poisonsGot_.size() == POISON_KINDS) {
        reportAchievement("FoodLover");
    }
}

void Stage9_1Scene::removeLayer() {
    StageSceneOf::removeLayer();
    // The menu is the scene's child, but its buttons hold a pointer to the layer, so it must go
    // when the layer goes.
    discard(settingLayer);
}

}  // namespace game
