/*
 * Builds a country walk whose traps answer to how the hero moves. Setup registers the contact,
 * trigger and update callbacks, and these drive the rest: pipes and strips launch fish, a strip
 * sends off the row of slimes, and another wakes the hill. The slimes' jump depends on shared
 * flags, since both the tree and the march can order it but it happens once. The hill goes through
 * three phases, asleep, walking and leaping, and nodeFollowsBody must be switched with them,
 * because speed moves the body while actions move the node.
 */
#include "stages/chapter6/Stage6_2Layer.h"

#include "app/Animation.h"
#include "objects/ShapeCache.h"
#include "objects/SpriteUtil.h"
#include "stages/patterns/Boards.h"
#include "stages/patterns/Crumbling.h"
#include "stages/patterns/ExitSpark.h"
#include "stages/patterns/JumpingFish.h"
#include "stages/patterns/Slimes.h"
#include "stages/patterns/Talker.h"
#include "stages/patterns/Traps.h"

namespace game {

REGISTER_SCENE(Stage6_2Scene);

namespace {

constexpr const char* HILL_SHAPES = "HillMonster_phy.plist";

constexpr int PIPE_COUNT = 5;
constexpr float LAST_PIPE_FISH_X = 504;
/// In seconds.
constexpr float FISH_INTERVAL = 0.8f;
constexpr float TREE_X = 912;
constexpr int SLIME_COUNT = 5;
/// Where the slimes come to a halt.
constexpr float PIT_EDGE_X = 768;

enum class HillPart { Face = 1, Brows };
/// The step of the stage's script that the hill's bubble stands for.
enum ScriptStep { HILL_SPEAKS = 2 };

}  // namespace

Stage6_2Layer::Stage6_2Layer() : PlatformStageLayer("TMX_6_2.tmx", {120, 216}) {}

// A hill without its outline would let the hero walk through it.
bool Stage6_2Layer::loadOwnFiles() {
    // addHill builds the hill's body from these shapes, so they have to be in the cache before
    // initStageWithPhysics runs.
    return ShapeCache::sharedInstance().addShapesWithFile(HILL_SHAPES);
}

void Stage6_2Layer::initStageWithPhysics() {
    addGreetingBoard(
        *this,
        {.textKey = "STAGE6_2_HELLO", .leftTop = {96, 420}, .emoji = "HelloBoard_emoji_cute.png", .z = -5});
    addPipes();
    addFishTriggers();
    addFishStormBrick();
    addCrumblingBrick();
    addTree();
    addSlimeRow();
    addPadSwitch();
    addHill();
    makeNextStageSpark(*this, leftBottom(2088, 120));
}

void Stage6_2Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    // Null until wakeHill makes the bubble. From then on it is placed anew at each update, as the
    // hill walks away from it.
    if (talkBox_) {
        updateTalkBoxPosition();
    }
}

// Only their tops are solid, and only from above: the safe way leads past them on the ground.
void Stage6_2Layer::addPipes() {
    // Declared outside the loop because the last of the five tops gets a further handler below.
    // The columns run 4, 8, 12, 16, 20.
    SensorObject* top = nullptr;
    for (int pipe = 0; pipe < PIPE_COUNT; ++pipe) {
        const auto column = static_cast<float>(4 + 4 * pipe);
        addScenery("Pipe.png", leftTop(column * TILE, 192), 4);
        top = addChild(
            SensorObject::createWithEdgeShapeWithLeftBottom(getWorld(), tiles(column, 7.6f, 4, 0.35f)), 4);
        top->setSensor(false);
        top->playerPreSolveFunc = [this](b2Contact* contact, b2Vec2 normal) {
            // Box2D enables a contact afresh at each step, so the refusal is repeated here for as
            // long as the hero comes from below or has his feet under 187.
            if (normal.y > 0 || getPlayer()->getMinY() < 187) {
                contact->SetEnabled(false);
            }
        };
    }
    top->playerBeginContactFunc = [this](b2Vec2 normal) {
        if (normal.y < 0) {
            launchFish(LAST_PIPE_FISH_X, 2);
            keepLastPipeBusy();
        }
    };
}

void Stage6_2Layer::addFishTriggers() {
    const auto addTrigger = [this](float column, Callback<> launch) {
        auto* strip = SensorObject::createWithEdgeShapeWithLeftBottom(getWorld(), tiles(column, 8, 1, 20));
        addChild(strip, Z_FRONT)->triggerFunc = [launch = std::move(launch)] {
            playSound("Audio_missile.mp3");
            launch();
        };
    };
    // Columns 8, 12 and 16 are the left edges of the second, third and fourth pipes. The last of
    // these triggers sends four fish, at 408, 456, 504 and 552, and leaves the final two spots
    // firing.
    addTrigger(8, [this] { launchFish(240, 1); });
    addTrigger(12, [this] { launchFish(336, 1); });
    addTrigger(16, [this] {
        launchFish(408, 4);
        keepLastPipeBusy();
    });
}

void Stage6_2Layer::addFishStormBrick() {
    addQuestionBrick(leftBottom(312, 288), Z_FRONT)->knockedFunc = [this] {
        // Ten fish, 48 apart from 120 to 552, which makes two for each pipe. The timer first fires
        // after a full interval, hence the direct call before it.
        const auto volley = [this] { launchFish(120, 2 * PIPE_COUNT); };
        playSound("Audio_missile.mp3");
        volley();
        schedule("repeatShowFish2", FISH_INTERVAL, volley);
    };
}

void Stage6_2Layer::launchFish(float firstX, int count) {
    for (int fish = 0; fish < count; ++fish) {
        makeFish({firstX + 48 * static_cast<float>(fish), 168});
    }
}

// It starts behind its pipe, and spares a hero who is down there beside it.
void Stage6_2Layer::makeFish(Vec2 position) {
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    GameObject* fish = game::makeFish(*this, centered(position), 8, 3);
    fish->playerBeginContactFunc = [this] {
        if (getPlayer()->getMinY() > 189) {
            gotoFail(false, 1);
        }
    };
    fish->runAction(sequence(delay(0.3f), call([fish] { fish->setLocalZOrder(31); })));
}

void Stage6_2Layer::keepLastPipeBusy() {
    // Reached from the last pipe's top and from the trigger at column 16, under one key. The
    // question brick's volleys have a key of their own, so both can run side by side.
    schedule("repeatShowFish", FISH_INTERVAL, [this] { launchFish(LAST_PIPE_FISH_X, 2); });
}

// It spoils the jump over the pit, and then serves as the step for a better one. Briefly.
void Stage6_2Layer::addCrumblingBrick() {
    UnknownBrick* brick = addHiddenBrick(leftBottom(576, 216), Z_FRONT);
    brick->playerBeginContactFunc = [this, brick](b2Vec2 normal) {
        // Only a landing on the revealed brick counts, so a knock from below has to come first.
        // The flag keeps a second landing from breaking it again.
        if (normal.y < 0 && brick->isVisible() && !std::exchange(brick->triggered, true)) {
            broken(brick, 0.8f);
        }
    };
}

// The only refuge from the slimes, who know that.
void Stage6_2Layer::addTree() {
    GameObject* tree = addObject("TreeTiny_2.png", leftBottom(TREE_X, 120), staticSolid, Z_GROUND);
    tree->preSolveFunc = [this](Sprite* other, b2Contact* contact, b2Vec2) {
        if (other != getPlayer()) {
            contact->SetEnabled(false);
        }
    };
    tree->playerPreSolveFunc = [this](b2Contact* contact, b2Vec2 normal) {
        if (normal.y >= 0) {
            contact->SetEnabled(false);
        } else {
            // Never cleared: having stood here once is enough for the delayed check in moveSlimes.
            everStoodOnTree_ = true;
        }
    };
    tree->playerBeginContactFunc = [this](b2Vec2 normal) {
        // For a hero who lands while the row is passing: its leader starts at 1008, so a position
        // left of 912 means that it has already walked by the tree.
        if (normal.y < 0 && slimeRow_.front()->getPositionX() < TREE_X) {
            makeSlimesJump();
        }
    };
}

void Stage6_2Layer::addSlimeRow() {
    for (int step = 0; step < SLIME_COUNT; ++step) {
        // One offset for both axes makes a staircase from (1008, 120) to (1200, 312). The leftmost
        // slime must be added first, as the others take front() for the leader.
        const float offset = 48 * static_cast<float>(step);
        GameObject* slime = addProp("Slime_2.png", middleBottom(1008 + offset, 120 + offset),
                                    dynamicSolid.frictionless(), Z_FRONT);
        makeDeadlySlime(*this, slime);
        slimeRow_.push_back(slime);
    }
    addChild(SensorObject::createWithEdgeShapeWithLeftBottom(getWorld(), tiles(38, 5, 1, 20)), Z_FRONT)
        ->triggerFunc = [this] { moveSlimes(); };
}

void Stage6_2Layer::moveSlimes() {
    for (GameObject* slime : slimeRow_) {
        slime->setSpeed(-2, 0);
    }
    delayRun(1.5f, [this] {
        if (everStoodOnTree_) {
            makeSlimesJump();
        }
    });
    GameObject* leader = slimeRow_.front();
    leader->setUpdateFunc([this, leader] {
        if (leader->getMinX() < PIT_EDGE_X && !std::exchange(leader->triggered, true)) {
            // The whole row halts together with its leader, which keeps the gaps of 48. Only the x
            // speed is cleared, so slimes in mid-jump still come down.
            std::ranges::for_each(slimeRow_, [](GameObject* slime) { slime->setSpeedX(0); });
        }
    });
}

void Stage6_2Layer::makeSlimesJump() {
    if (!std::exchange(slimesHaveJumped_, true)) {
        std::ranges::for_each(slimeRow_, [](GameObject* slime) { slime->setSpeedY(Player::JUMP_SPEED); });
    }
}

void Stage6_2Layer::addPadSwitch() {
    GameObject* machine = addObject(switchPicture(false), leftBottom(1368, 312), staticSensor, Z_GROUND);
    onEnter(tiles(57.1f, 13, 1.8f, 0.5f), {})->playerBeginContactFunc = [this, machine] {
        // Each contact flips the picture and the pad together, on at the first and off at the
        // second, so the two must not be changed apart.
        switchIsOn_ = !switchIsOn_;
        throwSwitch(machine, switchIsOn_);
        getDPadLayer()->exchangeDir();
    };
}

void Stage6_2Layer::addHill() {
    hill_ = addScenery("HillMonster.png", leftBottom(1848, 94), 4);
    hill_->createBox2dObjectWithPList(getWorld(), HILL_SHAPES, "HillMonster");
    hill_->setBodyType(b2_kinematicBody);
    hill_->setSensor(true);
    hill_->nodeFollowsBody = false;
    applyUpdate(hill_);
    hill_->playerBeginContactFunc = [this] {
        gotoFail(false, 1);
        reportAchievement("TooYoung");
    };
    hill_->setUpdateFunc([this] {
        if (hill_->getMinX() < 1680 && !std::exchange(hill_->triggered, true)) {
            ambushHero();
        }
    });
    hillFace_ = SpriteUtil::makePartOfSprite("HillMonster_idle.png", hill_, HillPart::Face);
    snore_ = addScenery("ZZZ_0.png", leftBottom(1872, 180), 1);
    snore_->runAction(repeatForever(animate(numberedFrames("ZZZ_%d.png", 0, 4), 0.3f)));
    onEnter(tiles(72, 0, 1, 20), [this] { wakeHill(); });
}

void Stage6_2Layer::wakeHill() {
    const auto setOff = [this] {
        // Runs once the brows have risen, 0.4 seconds after the waking. The body has to lead from
        // here, or the speed set next would not carry the picture along.
        hill_->nodeFollowsBody = true;
        hill_->setSpeed(-5, 0);
        hill_->setLocalZOrder(11);
        hillFace_->runAction(
            repeatForever(animate({"HillMonster_walk_1.png", "HillMonster_walk_2.png"}, 0.2f)));
    };
    makeHillDialog();
    snore_->setVisible(false);
    playSound("Audio_en.mp3");
    GameObject* brows = SpriteUtil::makePartOfSprite("HillMonster_emoji.png", hill_, HillPart::Brows);
    brows->runAction(sequence(moveBy(0.4f, {0, 26}), call(setOff)));
    addBricksOverHill();
}

// They stop a jump over the hill, and bear nobody.
void Stage6_2Layer::addBricksOverHill() {
    for (const float x : {1704.0f, 1752.0f, 1800.0f}) {
        addCrumblingHiddenBrick(*this, leftBottom(x, 216), Z_GROUND);
    }
}

void Stage6_2Layer::makeHillDialog() {
    talkBox_ = addCuteRemark(*this, {.textKey = "STAGE6_2_HILL_1", .side = Side::Left, .step = HILL_SPEAKS});
    updateTalkBoxPosition();
    talkBox_->show(0.4f, false);
}

void Stage6_2Layer::updateTalkBoxPosition() {
    // Turned to the hill's other shoulder where its own side would run off the screen.
    hangBy(*talkBox_, *hill_, {Corner::TopRight, {-54, -33}}, Side::Left);
}

// The hill leaps when the hero does, to meet him in the air.
void Stage6_2Layer::ambushHero() {
    Player* hero = getPlayer();
    // Feet at 127.2 or higher are taken as a jump under way, so the hill leaps at once. Otherwise
    // the leap waits for his next jump.
    if (hero->getMinY() >= 127.2f) {
        leap();
        return;
    }
    hero->jumpFunc = [this, hero] {
        hero->jumpFunc = nullptr;
        leap();
    };
}

void Stage6_2Layer::leap() {
    // jumpBy moves the node, so the node takes the lead again. It comes down 288 to the left of
    // where it took off.
    hill_->nodeFollowsBody = false;
    hill_->runAction(sequence(jumpBy(1.5f, {-288, 0}, 336),
                              call([this] { hillFace_->mySetSpriteFrame("HillMonster_idle.png"); })));
    // The walk animation repeats forever and would soon replace the jump picture if it were not
    // stopped first.
    hillFace_->stopAllActions();
    hillFace_->mySetSpriteFrame("HillMonster_jump.png");
    playSound("Audio_en_2.mp3");
}

}  // namespace game
