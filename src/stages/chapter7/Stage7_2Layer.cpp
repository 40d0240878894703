#include "stages/chapter7/Stage7_2Layer.h"

#include "stages/patterns/BitingFlower.h"
#include "stages/patterns/Boards.h"
#include "stages/patterns/ExitSpark.h"
#include "stages/patterns/Slimes.h"

namespace game {

REGISTER_SCENE(Stage7_2Scene);

namespace {

constexpr float SHAFT_X = 432;
constexpr float SHAFT_LEFT = SHAFT_X - TILE;
/// The camera shows nothing below this height until the hero has been there.
constexpr float HIDDEN_BAND = 312;
constexpr const char* CRACKED_BRICK = "UnknownBrickOver_broken.png";

/// A drifting cloud's two moves, in points to the right.
struct Drift {
    const char* picture;
    Vec2 center;
    float seconds;
    float first;
    float second;
};

constexpr std::array CLOUDS{
    Drift{"Cloud_2.png", {48, 696}, 40, 720, -720},   Drift{"Cloud_2.png", {672, 792}, 20, -144, -144},
    Drift{"Cloud_3.png", {744, 888}, 40, -480, 720},  Drift{"Cloud_1.png", {24, 1056}, 40, 792, -792},
    Drift{"Cloud_2.png", {744, 1272}, 40, -720, 720},
};

enum class TurnsAt { Walls, WallsAndSlimes };

/// Sends the slime off. It turns only on the floor it started on: further down, a wall stops it for good.
void patrol(Creature* slime, float startY, float speed, TurnsAt turnsAt) {
    const float floorY = startY - 1.1f * TILE;
    slime->setSpeed(speed, 0);
    slime->beginContactFunc = [=](Sprite* other, b2Contact* contact, b2Vec2 normal) {
        const ObjectType type = typeOf(other);
        const bool isIgnored =
            type == TYPE_PLAYER || type == TYPE_DEBRIS || (type == TYPE_SLIME && turnsAt == TurnsAt::Walls);
        if (normal.x != 0 && !isIgnored && other->getPositionY() > floorY) {
            slime->setNeedToUpdateSpeedX(std::copysign(speed, -normal.x));
            contact->SetEnabled(false);
        }
    };
}

/// A slime that comes to a dead stop shuffles a little towards the shaft, once.
void applyMicroAdjustUpdate(Creature* slime) {
    const auto settle = [slime] {
        slime->nodeFollowsBody = true;
        slime->setSpeed(0, 0);
    };
    slime->setUpdateFunc([slime, settle] {
        if (slime->getSpeed() == b2Vec2_zero && !std::exchange(slime->triggered, true)) {
            slime->keepSpeedX = false;
            slime->nodeFollowsBody = false;
            const float shift = slime->getPositionX() > SHAFT_X ? -9 : 9;
            slime->runAction(sequence(moveBy(0.6f, {shift, 0}), call(settle)));
        }
    });
}

}  // namespace

Stage7_2Layer::Stage7_2Layer() : PlatformStageLayer("TMX_7_2.tmx", {408, 480}) {}

void Stage7_2Layer::initStageWithPhysics() {
    trackSlimesFooting();
    AudioManager::preloadEffect("Audio_lazer.mp3");
    makeClouds();
    addGroundFloor();
    addFirstFloor();
    addSecondFloor();
    addThirdFloor();
    addCrackedBrick(1224);
    addFlowerTrap(216);
    addFlowerTrap(600);
    initBottomPart();
    makeNextStageSpark(*this, middleBottom(SHAFT_X, 1392));
}

Vec2 Stage7_2Layer::calculateViewPoint(Vec2 point) {
    bottomRevealed_ = bottomRevealed_ || point.y < HIDDEN_BAND;
    if (!bottomRevealed_) {
        point.y = std::max(point.y, screenCenter().y + HIDDEN_BAND);
    }
    return PlatformStageLayer::calculateViewPoint(point);
}

void Stage7_2Layer::showGoUpHelloBoard() {
    GoBoard* board = GoBoard::addTo(*this, leftBottom(144, 648), 0.2f);
    board->setRotation(-90);
    board->start();
}

void Stage7_2Layer::makeClouds() {
    for (const auto& [picture, center, seconds, first, second] : CLOUDS) {
        addScenery(picture, centered(center), Z_MAP - 1)
            ->runAction(repeatForever(sequence(moveBy(seconds, {first, 0}), moveBy(seconds, {second, 0}))));
    }
}

// Its slime sits on the first brick for a while: whoever is quick to break that gets it on his head.
void Stage7_2Layer::addGroundFloor() {
    addCrackedBrick(552);
    const Vec2 start{SHAFT_X, 624};
    const RefPtr slime(makeSlime(start));
    delayRun(2, [slime, start] { patrol(slime, start.y, 2, TurnsAt::WallsAndSlimes); });
}

void Stage7_2Layer::addFirstFloor() {
    addBumpingBrick({SHAFT_LEFT, 696}, 2, {&slimesFloor1_});
    for (const float x : {384.0f, 432.0f}) {
        slimesFloor1_.emplace_back(addPatrollingSlime({x, 768}, 2));
    }
}

void Stage7_2Layer::addSecondFloor() {
    for (const float left : {360.0f, 408.0f, 456.0f}) {
        addBumpingBrick({left, 840}, 1, {&slimesFloor2_, &slimesFloor3_});
    }
    for (const float rank : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        slimesFloor2_.emplace_back(addPatrollingSlime(tile(16 + 0.4f * rank, 38), rank + 1.5f));
    }
}

// Nobody jumps over these two: they jump when the hero does, even while he is still a floor below.
void Stage7_2Layer::addThirdFloor() {
    addCrackedBrick(984);
    slimesFloor3_ = {addPatrollingSlime({288, 1056}, 3), addPatrollingSlime({576, 1056}, -3)};
    getPlayer()->jumpFunc = [this] {
        for (Creature* slime : slimesFloor3_) {
            if (getPlayer()->getPositionY() > 888) {
                jumpLikeHero(slime);
            }
        }
    };
}

// The frame promises a step towards the exit, and the flower is there by the time the hero lands on it.
void Stage7_2Layer::addFlowerTrap(float left) {
    addScenery("BrickFrame.png", leftBottom(left, 1152), Z_GROUND);
    UnknownBrick* brick = addHiddenBrick(leftBottom(left, 1152), Z_FRONT);
    brick->knockedFunc = [this, brick, left] {
        onEnter(tiles(left / TILE - 2, 50, 6, 2),
                [this, brick] { sproutBitingFlower(*this, *brick, {.bodyWidth = 48}); });
    };
}

void Stage7_2Layer::addCrackedBrick(float bottom) {
    GameObject* brick =
        addObject(CRACKED_BRICK, leftBottom(SHAFT_LEFT, bottom), staticSolid.edges(), Z_GROUND);
    brick->playerBeginContactFunc = [this, brick](b2Vec2 normal) {
        if (normal.y > 0) {
            broken(brick);
        }
    };
}

// Each knock kills the slimes on the brick. Used up, it is one more cracked brick.
void Stage7_2Layer::addBumpingBrick(Vec2 corner, int knocks, const std::vector<Slimes*>& victims) {
    UnknownBrick* brick = addQuestionBrick(leftBottom(corner), Z_GROUND, staticSolid.edges());
    brick->knocksLeft = knocks;
    brick->usedFrameName = CRACKED_BRICK;
    brick->playerBeginContactFunc = [this, brick, victims](b2Vec2 normal) {
        if (normal.y <= 0) {
            return;
        }
        if (brick->isUsed()) {
            broken(brick);
            return;
        }
        for (Slimes* slimes : victims) {
            bumpOff(*slimes, *brick);
        }
    };
}

void Stage7_2Layer::bumpOff(Slimes& slimes, const GameObject& brick) {
    for (Creature* slime : Slimes(slimes)) {
        const float x = slime->getPositionX();
        if (x > brick.getMinX() && x < brick.getMaxX() && slime->standOn(&brick)) {
            playSound("Audio_cnm_hurt.mp3");
            remove(slime);
            std::erase(slimes, slime);
        }
    }
}

Creature* Stage7_2Layer::makeSlime(Vec2 center) {
    Creature* slime =
        addProp(Creature::create("Slime_2.png"), centered(center), dynamicSolid.frictionless(), Z_GROUND);
    markAsSlime(slime);
    makeDeadly(slime);
    letPlayerThrough(slime);
    letOtherSlimesThrough(slime);
    return slime;
}

Creature* Stage7_2Layer::addPatrollingSlime(Vec2 center, float speed) {
    Creature* slime = makeSlime(center);
    patrol(slime, center.y, speed, TurnsAt::Walls);
    applyMicroAdjustUpdate(slime);
    return slime;
}

}  // namespace game
