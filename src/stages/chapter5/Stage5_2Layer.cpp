/*
 * Joins two worlds at x 0: a fixed map with the exit to the left, and an endless course of pipes
 * to the right. Touching the wing swaps walking for flying and, if the hero faces right, also
 * starts the counter and makes contact deadly. Until the stage is decided, update() refreshes the
 * counter and holds him below the top edge. The camera switches sides at x 0, and whether he has
 * flown decides if the clouds on the left attack.
 */
#include "stages/chapter5/Stage5_2Layer.h"

#include "app/Animation.h"
#include "stages/patterns/Boards.h"
#include "stages/patterns/Crumbling.h"
#include "stages/patterns/Cutscene.h"
#include "stages/patterns/ExitSpark.h"
#include "stages/patterns/JumpingFish.h"
#include "stages/patterns/KillerCloud.h"

namespace game {

REGISTER_SCENE(Stage5_2Scene);

namespace {

struct Milestone {
    int points;
    const char* achievement;
};

constexpr std::array MILESTONES{Milestone{100, "FlappyLover"}, Milestone{200, "FlappyMaster"},
                                Milestone{500, "FlappyMonster"}};

/// Eight for each pair of pipes, from the middle of the first.
int pointsAt(float x) {
    // One point for every 30 of distance, cut to a whole number: 600 gives 8, 3360 gives 100, and
    // anything short of 390 gives 0.
    return std::max(0, static_cast<int>((x - 360) / 240 * 8));
}

}  // namespace

Stage5_2Layer::Stage5_2Layer()
    : PlatformStageLayer("TMX_5_2_repeat.tmx", {96, 120}), course_(*this, getTileMapFileName()) {}

Stage5_2Layer::~Stage5_2Layer() {
    // The counter hangs on the scene, so removing this layer would not take it along. It is null
    // unless the wing was taken facing right.
    if (progressBtn_) {
        progressBtn_->removeFromParent();
    }
}

// Without either map the stage has no tile map, and so does not open.
void Stage5_2Layer::initStaticMap() {
    auto* leftMap = create<TileMap>("TMX_5_2_left.tmx");
    if (!leftMap) {
        return;
    }
    // Its right edge is at x 0, where the pipe course begins, so all of this map has negative x.
    leftMap_ = addTo(this, leftMap, rightBottom(0, 0), Z_MAP);
    applyPhisicsToMap(leftMap_);
    makePlatformObject({-720, 480}, {24, 480});
    setTileMap(course_.build());
}

void Stage5_2Layer::initStageWithPhysics() {
    addBoards();
    addWing();
    onEnter(tiles(13, 0, 1, 20), [this] { takeAway(getDPadLayer()->getBtnDir1()); });
    addNewWorld();
}

void Stage5_2Layer::addBoards() {
    addGreetingBoard(*this, {.textKey = "STAGE5_2_HELLO",
                             .leftTop = {48, 408},
                             .emoji = "HelloBoard_emoji_hero_1.png",
                             .emojiPlace = HelloBoard::EmojiPosi::TopRight,
                             .z = 9});
    GoBoard* go = GoBoard::addTo(*this, leftBottom(312, 240), 1);
    delayRun(2, [go] { go->start(); });
}

void Stage5_2Layer::addWing() {
    GameObject* wing = addProp("Wing.png", leftBottom(192, 120), kinematicSensor.ledByNode(), Z_GROUND);
    wing->runAction(bob(1.2f, {0, 10}));
    onFirstTouch(wing, [this, wing] {
        // Body and all, or the hero could crash into it after his first flap.
        remove(wing);
        playSound("Audio_gold.mp3");
        giveWings();
        // Whoever takes the wing while facing left gets neither the counter nor the deadly
        // contact.
        if (getPlayer()->facingRight) {
            initProgessBtn();
            forbidTouchingAnything();
        }
    });
}

void Stage5_2Layer::giveWings() {
    Player* hero = getPlayer();
    // He spreads them when he next stands still, which is at once unless he is in the air.
    hero->idle(true);
    hero->idleFrameName = "Player_fly_1.png";
    // Input held at this moment is dropped, since the direction buttons are about to go.
    hero->inputDirection = eDirection::None;
    hero->jumpInput = false;

    DPadLayer* pad = getDPadLayer();
    pad->setFunction(eFuncType::Fly, "Thumb_dpad_fly.png");
    pad->getBtnFunc1()->pressOnlyOnTouchBegin = true;
    takeAway(pad->getBtnDir1());
    takeAway(pad->getBtnDir2());
}

void Stage5_2Layer::forbidTouchingAnything() {
    getPlayer()->beginContactFunc = [this](Sprite* other, b2Contact*, b2Vec2) {
        // He may be standing on the ground when he takes the wing, so contact counts only once he
        // has flown.
        if (getFlyer()->hasFlown && typeOf(other) != TYPE_SENSOR) {
            gotoFail(false, 1);
        }
    };
}

void Stage5_2Layer::initProgessBtn() {
    constexpr Size SIZE{145, 56};
    MyButton* counter = MyButton::create({.picture = "Startup_button_achievement.png",
                                          .capInsets = {42, 26, 37, 12},
                                          .size = SIZE,
                                          .title = formatText(localized("STAGE5_2_PREOGRESS"), 0),
                                          .fontSize = 20});
    counter->keepTitlePosition = true;
    counter->getTitleRenderer()->setPositionY(SIZE.height / 2 - 6);
    counter->setTouchEnabled(false);
    // As a child of the scene it stays put while the layer scrolls. It starts just above the
    // screen, and the action below brings it down until its top is 3 points over the edge.
    progressBtn_ = addTo(getParentScene(), counter, middleBottom(screenCenter().x, visibleSize().height + 1),
                         BaseStageScene::Z_CONTROLS);
    counter->runAction(moveTo(0.3f, {screenCenter().x, visibleSize().height - SIZE.height / 2 + 3}));
}

void Stage5_2Layer::addNewWorld() {
    // It stops a jump across the pit, and is no stepping stone afterwards.
    addCrumblingHiddenBrick(*this, leftBottom(-240, 216), Z_FRONT);
    for (const float x : {-360.0f, -600.0f}) {
        // A hero who has stayed on foot does not provoke these; one who has flown does, even if he
        // walks here.
        addKillerCloud(*this, {.corner = {x, 264},
                               .body = staticSensor.less(20, 25),
                               .stingSound = false,
                               .isProvoked = [this] { return getFlyer()->hasFlown; }});
    }
    onEnter(tiles(-11, 0, 1, 20), [this] { beginFish(*this, centered(-336, 24), 7); });
    makeStoppingStageSpark(*this, leftBottom(-600, 120));
    onEnter(tiles(-29.2f, 0, 0.3f, 20), [this] { gotoFail(false, 1); });
}

void Stage5_2Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    if (isResultReported() || !getPlayer()->getBody()) {
        return;
    }
    if (progressBtn_) {
        refreshProgressLabel(pointsAt(getPlayer()->getPositionX()));
    }
    keepHeroOnScreen();
}

void Stage5_2Layer::refreshProgressLabel(int points) {
    progressBtn_->setTitleText(formatText(localized("STAGE5_2_PREOGRESS"), points));
    for (const Milestone& milestone : MILESTONES) {
        // A score lasts for 30 points of flight, so this can hold over several frames;
        // reportOnce() lets only the first through.
        if (points == milestone.points) {
            reportOnce(milestone.achievement);
        }
    }
}

void Stage5_2Layer::keepHeroOnScreen() {
    b2Body* body = getPlayer()->getBody();
    if (const float ceiling = toMetres(visibleSize().height); body->GetPosition().y > ceiling) {
        // Only the position is set back; the speed remains, so he hangs at the edge until gravity
        // turns him.
        body->SetTransform({body->GetPosition().x, ceiling}, 0);
    }
}

// The camera shows either side of x 0, never both: nothing gives the new world away.
Vec2 Stage5_2Layer::calculateViewPoint(Vec2 point) {
    const float half = screenCenter().x;
    const bool inNewWorld = point.x <= 0;
    if (inNewWorld) {
        reportOnce("NewWorld");
    }
    // With a half width of 400, a hero at 100 is shown in the view from 0 to 800, and one at -100
    // in the view from -800 to 0. The min is applied last, so x 0 stays the right limit even for a
    // map narrower than the screen.
    const float middle = inNewWorld ? std::min(std::max(point.x, leftMap_->getPositionX() + half), -half)
                                    : std::max(point.x, half);
    return {half - std::trunc(middle), PlatformStageLayer::calculateViewPoint(point).y};
}

void Stage5_2Layer::reportOnce(const std::string& achievement) {
    if (reported_.insert(achievement).second) {
        reportAchievement(achievement);
    }
}

}  // namespace game
