#include "stages/chapter8/Stage8_3Layer.h"

#include "stages/patterns/TransportGate.h"
#include "stages/patterns/Traps.h"

namespace game {

REGISTER_SCENE(Stage8_3Scene);

namespace {

struct GateDestination {
    Vec2 gate;
    /// Of the hero's middle.
    Vec2 destination;
};

/// By gate number. The twelfth gate, the red one, leads nowhere.
constexpr std::array<GateDestination, 11> DESTINATIONS{{
    {{408, 288}, {504, 288}},
    {{600, 288}, {312, 96}},
    {{408, 96}, {504, 96}},
    {{600, 96}, {1128, 288}},
    {{1224, 288}, {1320, 288}},
    {{1416, 288}, {1128, 96}},
    {{1224, 96}, {1320, 96}},
    {{1416, 96}, {2040, 288}},
    {{2136, 288}, {2232, 288}},
    {{2328, 288}, {2040, 96}},
    {{2136, 96}, {2232, 96}},
}};
enum Gate { GATE_TO_TRAP_FLOOR = 2, GATE_TO_ROOM_2 = 3, GATE_TO_ROOM_3 = 7, RED_GATE = 11 };
constexpr int GATES_IN_A_ROOM = 4;
/// By room.
constexpr std::array GATE_SOUNDS{"Audio_misc_2.mp3", "Audio_misc_1.mp3", "Audio_misc_3.mp3"};

constexpr const char* TRAP_SOUND = "Audio_shit_fly.mp3";
constexpr int STOMPS_BORNE = 9;

float middleOfRoomAt(float x) {
    if (x < 864) {
        return 456;
    }
    return x < 1728 ? 1272 : 2184;
}

bool isFallingFast(const Player& hero) {
    return hero.getSpeed().y < -3;
}

void drop(const std::vector<GameObject*>& objects) {
    playSound(TRAP_SOUND);
    letFall(objects);
}

}  // namespace

Stage8_3Layer::Stage8_3Layer() : PlatformStageLayer("TMX_8_3.tmx", {288, 264}) {}

void Stage8_3Layer::initStageWithPhysics() {
    addGates();
    addRedGate();
    addLooseFloors();
    addCeilingSaw();
    addRisingSaw();
    addSinkingBrick();
    addSlidingWall();
    addRoofHatch();
    addLooseRoof();
    addShrineOnCrackedBricks();
}

void Stage8_3Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    if (isWallPushed()) {
        wallPushTime_ += dt;
    }
}

Vec2 Stage8_3Layer::calculateViewPoint(Vec2 point) {
    const Vec2 hero = getPlayer()->getPosition();
    cameraFree_ = cameraFree_ || (hero.y > 470.4f && hero.x > 2184);
    return PlatformStageLayer::calculateViewPoint(
        cameraFree_ ? point : Vec2{middleOfRoomAt(hero.x), screenCenter().y});
}

// Left to the camera's usual easing, the view would glide from room to room; it cuts, as the hero does.
void Stage8_3Layer::setViewPointCenter() {
    PlatformStageLayer::setViewPointCenter();
    if (!cameraFree_) {
        cutToPlayer();
    }
}

void Stage8_3Layer::addGates() {
    for (int number = 0; number < RED_GATE; ++number) {
        GameObject* gate = addTransportGate(*this, DESTINATIONS.at(number).gate, number);
        gate->playerBeginContactFunc = [this, number] { transportLogic(number); };
    }
}

void Stage8_3Layer::transportLogic(int gate) {
    if (isResultReported()) {
        return;
    }
    const Vec2 destination = DESTINATIONS.at(gate).destination;
    playSound(GATE_SOUNDS.at(gate / GATES_IN_A_ROOM));
    getPlayer()->teleport(destination);
    if (gate == GATE_TO_TRAP_FLOOR) {
        drop(trapFloor_);
    } else if (gate == GATE_TO_ROOM_2 || gate == GATE_TO_ROOM_3) {
        getParentScene<PlatformStageScene>()->respawnPoint = destination - Vec2{TILE, TILE};
    }
}

void Stage8_3Layer::addRedGate() {
    GameObject* gate = addTransportGate(*this, {2328, 96}, RED_GATE, 0.5f);
    gate->setColor(RED);
    gate->playerBeginContactFunc = [this] {
        if (!isResultReported()) {
            reportAchievement("ColorBlind");
            stingHero(*this);
            showPlayerDestroy();
        }
    };
}

void Stage8_3Layer::showPlayerDestroy() {
    getPlayer()->setVisible(false);
    int number = 0;
    for (const Vec2 flight : {Vec2{-80, 80}, Vec2{80, 80}, Vec2{-80, -80}, Vec2{80, -80}}) {
        addScenery(formatText("Player_idle_destroy_%d.png", ++number), centered(getPlayer()->getPosition()),
                   Z_FRONT)
            ->runAction(spawn(moveBy(1, flight), fadeOut(1)));
    }
}

GameObject* Stage8_3Layer::addBrick(Vec2 corner, const BodySpec& body) {
    return addProp("BrickCon.png", leftBottom(corner), body.edges(), Z_GROUND);
}

GameObject* Stage8_3Layer::addSaw(const Placement& where, const BodySpec& body) {
    GameObject* saw = addProp("Saw_48x12_top.png", where, body, Z_GROUND);
    saw->playerBeginContactFunc = [this] { stingHero(*this); };
    return saw;
}

// The first gives way to a footstep, the second as the hero arrives on it.
void Stage8_3Layer::addLooseFloors() {
    onEnter(tiles(14, 3, 2, 0.2f), [brick = addBrick({336, 24})] { drop({brick}); });
    trapFloor_ = {addBrick({480, 24}), addBrick({528, 24})};
}

void Stage8_3Layer::addCeilingSaw() {
    onEnter(tiles(56, 11, 1, 6), [saw = addSaw(leftTop(1344, 408), staticSensor.less(6, 4))] {
        drop({saw});
        saw->setSpeed(0, -6);
    });
}

void Stage8_3Layer::addRisingSaw() {
    GameObject* saw = addSaw(leftBottom(1152, 72), staticSensor.less(6, 4));
    saw->setFlippedY(true);
    onEnter(tiles(48.1f, 3, 1, 6), [saw] {
        playSound(TRAP_SOUND);
        saw->setBodyType(b2_kinematicBody);
        saw->setSpeed(0, 7);
    });
}

// No jump fits between the saw under this brick and the one on the floor. The way past is down through it.
void Stage8_3Layer::addSinkingBrick() {
    GameObject* saw = addSaw(leftTop(1344, 216), kinematicSensor.less(6, 4).ledByNode());
    // The pit's saw would be no prop, but it never moves, and being one changes nothing for it.
    addSaw(leftBottom(1344, 72), staticSensor.less(12, 4))->setFlippedY(true);
    GameObject* brick = addBrick({1344, 216}, kinematicSolid.ledByNode());
    getPlayer()->jumpFunc = [this] { jumpedSinceStomp_ = true; };
    brick->playerPreSolveFunc = [this, brick, saw](b2Contact* contact, b2Vec2 normal) {
        if (normal.y >= 0 || !isFallingFast(*getPlayer()) || !jumpedSinceStomp_) {
            return;
        }
        if (stompCount_ < STOMPS_BORNE) {
            brick->setPositionY(brick->getPositionY() - 10);
            saw->setPositionY(saw->getPositionY() - 10);
            jumpedSinceStomp_ = false;
            ++stompCount_;
            return;
        }
        contact->SetEnabled(false);
        // Each landing from the tenth on would break it anew, but his feet meet several of its edges at once.
        if (!std::exchange(brick->triggered, true)) {
            remove(saw);
            broken(brick);
        }
    };
}

void Stage8_3Layer::addSlidingWall() {
    wall_ = addProp("BrickConV3.png", leftBottom(1968, 264), dynamicSolid, Z_GROUND);
    wall_->setType(TYPE_DYNAMIC_BRICK);
    wall_->setUpdateFunc([this] {
        if (wallPushTime_ > 1.5f) {
            slideWall();
        }
    });
}

bool Stage8_3Layer::isWallPushed() const {
    if (!wall_->getBody() || getPlayer()->inputDirection != eDirection::Left) {
        return false;
    }
    for (const b2ContactEdge* edge = wall_->getBody()->GetContactList(); edge; edge = edge->next) {
        if (edge->other == getPlayer()->getBody()) {
            return true;
        }
    }
    return false;
}

// It keeps just ahead of the hero until it is nearly out of his way, and then drops through the floor.
void Stage8_3Layer::slideWall() {
    if (wall_->getPositionX() < 1948.8f) {
        if (!std::exchange(wallOpened_, true)) {
            // Its contacts would be disabled too, but from the next step on a sensor meets nobody.
            wall_->setSensor(true);
        }
        return;
    }
    const Vec2 hero = getPlayer()->getPosition();
    const float yieldedX = hero.x - (getPlayer()->myGetWidth() + wall_->myGetWidth()) / 2 + 10;
    if (hero.y > 264 && hero.y < 312 && hero.x > wall_->getPositionX() && yieldedX < wall_->getPositionX()) {
        wall_->setPositionX(yieldedX);
        wall_->forceUpdateBox2dTransformByNode();
    }
}

void Stage8_3Layer::addRoofHatch() {
    UnknownBrick* hatch = addQuestionBrick(leftBottom(1968, 408), Z_FRONT);
    hatch->knocksLeft = 3;
    hatch->knockedFunc = [this, hatch] { broken(hatch); };
}

// It drops the hero among the gates that end at the red one.
void Stage8_3Layer::addLooseRoof() {
    const std::vector<GameObject*> roof{addBrick({2208, 408}), addBrick({2256, 408}), addBrick({2304, 408})};
    for (GameObject* brick : roof) {
        brick->preSolveFunc = [](Sprite* other, b2Contact* contact, b2Vec2) {
            if (typeOf(other) != TYPE_PLAYER) {
                contact->SetEnabled(false);
            }
        };
    }
    onEnter(tiles(93, 19, 5, 0.2f), [roof] { drop(roof); });
}

// They bear a walk, but no landing.
void Stage8_3Layer::addShrineOnCrackedBricks() {
    shrine_.build({.base = leftBottom(2424, 264),
                   .standX = 2568,
                   .artifact = 4,
                   .message = "STAGE6_3_ARTIFECT_2_GET",
                   .facesRightAtTheEnd = false});
    shrine_.mayBeginFunc = [this] { return !baseFallen_; };
    applyUpdate(shrine_.getBase());
    for (const float left : {2400.0f, 2448.0f, 2496.0f}) {
        GameObject* brick =
            addProp("BrickCon_broken.png", leftBottom(left, 216), staticSolid.edges(), Z_GROUND);
        brick->playerPreSolveFunc = [this] {
            if (isFallingFast(*getPlayer()) && !std::exchange(baseFallen_, true)) {
                doJob([this] { makeBrokenBricksBroken(); });
            }
        };
        brokenBricks_.push_back(brick);
    }
}

void Stage8_3Layer::makeBrokenBricksBroken() {
    for (GameObject* brick : brokenBricks_) {
        broken(brick);
    }
    shrine_.getBase()->setBodyType(b2_dynamicBody);
    shrine_.hideBaseAlert();
    playSound("Audio_laugh.mp3");
}

}  // namespace game
