/*
 * Builds a run of doors, switches and falling bricks that ends at a bridge and a shrine, with a
 * missile following the hero. The parts other than the missile are placed in initStageWithPhysics
 * and wait for a switch, a touch or a strip. The missile is launched in initAfterTransition and
 * moves by itself, deciding by the direction of contact whether it carries the hero or kills him.
 * Doors, bricks and missile rely on flags or on order to make sure that each is set off once and
 * in the right state.
 */
#include "stages/chapter6/Stage6_3Layer.h"

#include "stages/patterns/Slimes.h"
#include "stages/patterns/Talker.h"
#include "stages/patterns/Traps.h"

namespace game {

REGISTER_SCENE(Stage6_3Scene);

namespace {

constexpr float FLOOR_Y = 240;
constexpr float BRIDGE_START_X = 1344;
constexpr int BRIDGE_PIECES = 16;
constexpr float BRIDGE_END_X = BRIDGE_START_X + BRIDGE_PIECES * TILE;
/// In metres a second: little more than half the hero's pace.
constexpr float MISSILE_SPEED = 3.8f;

const char* bridgePicture(int piece) {
    if (piece == 0) {
        return "Bridge_left.png";
    }
    return piece == BRIDGE_PIECES - 1 ? "Bridge_right.png" : "Bridge_middle.png";
}

}  // namespace

Stage6_3Layer::Stage6_3Layer() : PlatformStageLayer("TMX_6_3.tmx", {84, FLOOR_Y}) {}

void Stage6_3Layer::initStageWithPhysics() {
    addDoorWithFalseFloor();
    addDoorWithFalseCeiling();
    addUnlockedDoor();
    addBridge();
    addBridgeKeeper();
    shrine_.build({.base = leftBottom(1920, FLOOR_Y),
                   .standX = 1872,
                   .artifact = 2,
                   .message = "STAGE6_3_ARTIFECT_2_GET"});
}

void Stage6_3Layer::initAfterTransition() {
    // The missile has its speed from the moment it is made, so making it with the rest of the
    // stage would give it a longer start on the hero.
    launchMissile();
}

void Stage6_3Layer::addDoorWithFalseFloor() {
    const Bricks floor = addBrickStack(18, 0);
    GameObject* door = addObject("Door.png", leftBottom(528, FLOOR_Y), staticSolid, Z_GROUND);
    // Floor and door are captured by value, as this runs long after the method has returned. The
    // switch is let fall along with the floor.
    addSwitch(*this, leftBottom(480, 144), [this, floor, door](GameObject* machine) {
        breakDoor(door);
        letFall(floor);
        letFall({machine});
    });
}

void Stage6_3Layer::addDoorWithFalseCeiling() {
    const Bricks ceiling = addBrickStack(30, 14);
    GameObject* door = addObject("Door.png", leftBottom(816, FLOOR_Y), staticSolid, Z_GROUND);
    addSwitch(*this, leftBottom(768, 144), [this, ceiling, door] {
        // The second's delay separates the throw from its effect: door and ceiling give way
        // together, after the hero has had time to move on.
        delayRun(1, [this, ceiling, door] {
            breakDoor(door);
            dropOnHero(ceiling);
        });
    });
}

// It gives way at a touch. Its switch is only there to be thrown out of habit.
void Stage6_3Layer::addUnlockedDoor() {
    const Bricks floor = addBrickStack(42, 0);
    const Bricks ceiling = addBrickStack(42, 14);
    GameObject* door = addObject("Door_broken.png", leftBottom(1104, FLOOR_Y), staticSensor, Z_GROUND);
    door->playerBeginContactFunc = [this, door] { breakDoor(door); };
    addSwitch(*this, leftBottom(1056, 144), [this, floor, ceiling, door](GameObject* machine) {
        letFall(floor);
        letFall({machine});
        dropOnHero(ceiling);
        breakDoor(door);
    });
}

Stage6_3Layer::Bricks Stage6_3Layer::addBrickStack(float column, float row) {
    return makeDynamicGroundT({column, row, 2, 3}, "BrickCon.png");
}

void Stage6_3Layer::dropOnHero(const Bricks& bricks) {
    // All bricks are made deadly before any is released, so none can reach him while still
    // harmless.
    for (GameObject* brick : bricks) {
        makeDeadly(brick);
    }
    letFall(bricks);
}

void Stage6_3Layer::breakDoor(GameObject* door) {
    // The unlocked door can be broken by a touch and again by its switch; the flag drops the
    // second call.
    if (!std::exchange(door->triggered, true)) {
        broken(door);
    }
}

void Stage6_3Layer::addBridge() {
    for (int piece = 0; piece < BRIDGE_PIECES; ++piece) {
        const float x = BRIDGE_START_X + TILE * static_cast<float>(piece);
        bridgePieces_.push_back(
            addProp(bridgePicture(piece), leftTop(x, FLOOR_Y), staticSolid.edges(), Z_GROUND));
    }
}

// The slime waits until the hero is too far out to turn back or to jump across, and steps on the axe.
void Stage6_3Layer::addBridgeKeeper() {
    GameObject* hinge = addScenery("Hinge.png", rightBottom(BRIDGE_END_X, FLOOR_Y), Z_GROUND);
    GameObject* axe = addScenery("Axe.png", middleBottom(1752, 288), 4);
    slime_ = addProp("Slime_2.png", leftBottom(1776, 288), dynamicSolid, Z_FRONT);
    slime_->notGround = true;
    makeDeadlySlime(*this, slime_);

    const auto cutLoose = [this, hinge, axe] {
        axe->runAction(moveBy(0.3f, {0, -15}));
        bridgeFall();
        hinge->setVisible(false);
    };
    onEnter(tiles(59, 0, 1, 25), [this] { makeSlimeDialog(); });
    onEnter(tiles(62, 0, 1, 25), [this, cutLoose] {
        // The action moves the node, so the body must stop leading it. The slime takes half a
        // second from 1776 to 1728, and only then does cutLoose lower the axe and drop the bridge.
        slime_->nodeFollowsBody = false;
        slime_->runAction(sequence(moveBy(0.5f, {-48, 0}), call(cutLoose)));
    });
}

void Stage6_3Layer::makeSlimeDialog() {
    playSound("Audio_surrender_prompt.mp3");
    TalkBox* box = addCuteRemark(*this, {.textKey = "STAGE6_3_SLIME_1", .side = Side::Right});
    box->show(0.4f, false);
    box->setPosition({slime_->getMinX() - 20, slime_->getMaxY() + 10});
}

void Stage6_3Layer::bridgeFall() {
    letFall(bridgePieces_);
    playBrokenEffect({BRIDGE_START_X, FLOOR_Y}, 11);
    playBrokenEffect({BRIDGE_END_X, FLOOR_Y}, 11);
}

// It flies through everything but the soles of a living hero.
void Stage6_3Layer::launchMissile() {
    GameObject* missile = addProp("Missile_2.png", rightBottom(0, 264), kinematicSolid, Z_GROUND);
    missile->setSpeed(MISSILE_SPEED, 0);
    missile->playerBeginContactFunc = [this, missile](b2Vec2 normal) { missileHitHero(*missile, normal); };
    missile->preSolveFunc = [this](Sprite* other, b2Contact* contact, b2Vec2 normal) {
        // The sign runs opposite to the one in missileHitHero: here a positive y is the hero
        // standing on top, there a negative one. Once a result is reported he falls through as
        // well.
        if (normal.y <= 0 || other != getPlayer() || isResultReported()) {
            contact->SetEnabled(false);
        }
    };
    missile->setUpdateFunc([this, missile] {
        // The flag matters because the missile stays beyond 1704 afterwards, and would otherwise
        // be stopped again at every update.
        if (missile->getMaxX() > 1704 && !std::exchange(missile->triggered, true)) {
            missileReachedFarBank(*missile);
        }
    });
}

void Stage6_3Layer::missileHitHero(GameObject& missile, b2Vec2 normal) {
    // A negative y is a landing on top, which makes him a passenger. Everything else is fatal, a
    // blow exactly from the side included, as its y is 0.
    if (normal.y >= 0) {
        gotoFail(false, 1);
        missile.mySetSpriteFrame("Missile_1.png");
    }
    // Tested apart from the failure above, so one sideways hit past 1776 can both end the run and
    // earn this.
    if (normal.x != 0 && missile.getPositionX() > 1776) {
        reportAchievement("TooImpatient");
    }
}

// It breaks under a passenger. Without one it dawdles, to arrive when he is busy at the shrine.
void Stage6_3Layer::missileReachedFarBank(GameObject& missile) {
    const Player* hero = getPlayer();
    const bool isAbreast =
        hero->getPositionX() >= missile.getMinX() && hero->getPositionX() <= missile.getMaxX();
    // Being level with the missile is not enough: a hero in mid-jump above it has no footing, so
    // it pauses instead of breaking.
    if (isAbreast && hero->hasFooting()) {
        broken(&missile);
        return;
    }
    missile.setSpeed(0, 0);
    // The reference stays valid because the action runs on the missile itself and ends with it.
    // After two seconds it flies on at its old speed of 3.8.
    missile.runAction(sequence(delay(2), call([&missile] { missile.setSpeed(MISSILE_SPEED, 0); })));
}

}  // namespace game
