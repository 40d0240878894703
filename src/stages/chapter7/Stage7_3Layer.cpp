/*
 * Builds the stage and drives its traps, mostly by triggers, timers and callbacks that the init
 * step sets up once. A trap whose ground is already there starts it when the hero enters a strip
 * of tiles, while the pipes and lifts run on timers for as long as the stage lasts. The saw switch
 * joins three parts: the hero's touch and the slime's hop both end in switchInvoked(), which drops
 * the saws once. Many objects change hands between actions and physics through nodeFollowsBody:
 * when it is false the action or a set position moves them, when it is true the body does.
 */
#include "stages/chapter7/Stage7_3Layer.h"

#include "app/Animation.h"
#include "objects/SpriteUtil.h"
#include "stages/patterns/Boards.h"
#include "stages/patterns/Crumbling.h"
#include "stages/patterns/Slimes.h"
#include "stages/patterns/Talker.h"
#include "stages/patterns/Traps.h"

namespace game {

REGISTER_SCENE(Stage7_3Scene);

namespace {

// The values double as the child tags under which addPipes() attaches the two pictures, and slam()
// looks them up by those tags.
enum PipeFace { CUTE_FACE = 3, SMILING_FACE = 4 };
/// The step of the stage's script that the base's bubble stands for.
enum ScriptStep { BASE_SPEAKS = 2 };

// The base's middle: at home, with its back to the ledge, and over the cliff.
constexpr float BASE_HOME_X = 1584;
constexpr float BASE_CORNER_X = 1440;
constexpr float BASE_CLIFF_X = 1778.4f;
/// How far the base keeps from a hero it can see.
constexpr float BASE_DISTANCE = 144;
/// It does not see a hero whose middle is higher than this.
constexpr float BASE_SIGHT = 384;

// One slam takes 0.3 + 0.4 + 0.3 = 1 second and ends where it began, so a pipe is home again
// before the next tick of the 2 second timer.
void slam(GameObject* pipe) {
    const auto showFace = [pipe](PipeFace face) {
        return call([pipe, face] {
            pipe->getChildByTag(CUTE_FACE)->setVisible(face == CUTE_FACE);
            pipe->getChildByTag(SMILING_FACE)->setVisible(face == SMILING_FACE);
        });
    };
    pipe->runAction(sequence(showFace(CUTE_FACE), moveBy(0.3f, {0, -120}), delay(0.4f),
                             showFace(SMILING_FACE), moveBy(0.3f, {0, 120})));
}

}  // namespace

Stage7_3Layer::Stage7_3Layer() : PlatformStageLayer("TMX_7_3.tmx", {120, 144}) {}

void Stage7_3Layer::initStageWithPhysics() {
    AudioManager::preloadEffect("Audio_brick_broken.mp3");
    addCheckpoint(tiles(35, 0, 1, 30), {840, 144});
    addSigns();
    addPipes();
    addRisingStep();
    addPit();
    addHiddenBricks();
    addCeilingSaws();
    makeFloat();
    schedule("makeFloat", 4, [this] { makeFloat(); });
    addSawSwitch();
    addSlime();
    addShyShrine();
}

void Stage7_3Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    // The base can shift at any moment while it dodges, so its bubble is hung anew each frame.
    updateTalkBoxPosition();
}

void Stage7_3Layer::addSigns() {
    addGreetingBoard(
        *this,
        {.textKey = "STAGE7_3_HELLO_1", .leftTop = {48, 360}, .emoji = "HelloBoard_emoji_smile.png", .z = 9});
    addScenery("Stage7_3_prompt.png", leftBottom(792, 288), Z_GROUND);
}

void Stage7_3Layer::addPipes() {
    for (const float left : {288.0f, 384.0f, 480.0f, 576.0f, 672.0f}) {
        GameObject* pipe =
            addProp("PipeBad.png", leftBottom(left, 264), kinematicSolid.ledByNode(), Z_MAP - 1);
        SpriteUtil::makePartOfSprite("PipeBad_smile.png", pipe, SMILING_FACE);
        // The cute face starts hidden because a pipe waits with the smiling one. slam() swaps them
        // on the way down and back again on the way up.
        SpriteUtil::makePartOfSprite("PipeBad_cute.png", pipe, CUTE_FACE)->setVisible(false);
        makeDeadly(pipe);
        letPlayerThrough(pipe);
        badPipes_.push_back(pipe);
    }
    schedule("pipeFall", 2, [this] { pipeFall(); });
}

void Stage7_3Layer::pipeFall() {
    // The pipes slam on for the whole stage, but they are heard only while the hero is still near
    // them.
    if (getPlayer()->getPositionX() < 864) {
        playSound("Audio_pipe_fall.mp3");
    }
    // The flag is taken only on a turn of the second and fourth pipe, since && skips the exchange
    // otherwise. Set too early, it waits one tick instead of being lost.
    const bool allDrop = !pipePhase_ && std::exchange(allPipesNext_, false);
    for (std::size_t index = 0; index < badPipes_.size(); ++index) {
        // With pipePhase_ true, indices 0, 2 and 4 drop; with it false, 1 and 3 do.
        if (allDrop || (index % 2 == 0) == pipePhase_) {
            slam(badPipes_[index]);
        }
    }
    pipePhase_ = !pipePhase_;
}

// A low step, just where a jump is deadly. It sinks for a hero who walks back, and that upsets the pipes.
void Stage7_3Layer::addRisingStep() {
    // The lambda holds the bricks, and each trigger below keeps a copy of it, so the same column
    // that rises is the one that sinks.
    const auto moveStep = [this, bricks = makeDynamicGroundT({24, -2, 1, 4}, "BrickCon.png")](float rise) {
        for (GameObject* brick : bricks) {
            brick->setBodyType(b2_kinematicBody);
            brick->nodeFollowsBody = false;
            brick->runAction(moveBy(0.2f, {0, rise}));
        }
        playBrokenEffect({600, 144}, Z_FRONT);
    };
    onEnter(tiles(22.9f, 0, 1, 20), [this, moveStep] {
        moveStep(TILE);
        // Registered only once the step has risen. A hero who passes here on his way in must not
        // sink a step that is not up yet.
        onEnter(tiles(17, 0, 1, 20), [this, moveStep] {
            moveStep(-TILE);
            allPipesNext_ = true;
        });
    });
}

void Stage7_3Layer::addPit() {
    onEnter(tiles(29, 0, 1, 20),
            [floor = makeDynamicGroundT({28, 0, 2, 3}, "BrickCon.png")] { letFall(floor); });
}

// One over each edge of the shaft. The far one comes only for the way back, and is no step to stand on.
void Stage7_3Layer::addHiddenBricks() {
    addHiddenBrick(leftBottom(960, 240), Z_GROUND);
    onEnter(tiles(56, 0, 1, 20),
            [this] { makeCrumbling(*this, addHiddenBrick(leftBottom(1248, 288), Z_GROUND)); });
}

void Stage7_3Layer::addCeilingSaws() {
    // Sixteen saws hang side by side. They are static until letFall() gets the whole list.
    for (int column = 40; column < 56; ++column) {
        GameObject* saw =
            addProp("Saw.png", leftTop(static_cast<float>(column) * TILE, 480), staticSensor, Z_FRONT);
        makeDeadly(saw);
        ceilingSaws_.push_back(saw);
    }
}

void Stage7_3Layer::makeFloat() {
    GameObject* lift = addProp("Float_144.png", leftBottom(1056, -24), kinematicSolid, Z_GROUND);
    lift->setSpeed(0, 3);
    lift->removeNodeOnRemove = true;
    fadeInFromNothing(lift, 0.6f);
    // floatArray_ holds bare pointers that the jump test in addSlime() walks through, so a lift
    // leaves the list before it is removed.
    lift->setUpdateFunc([this, lift] {
        if (lift->getPositionY() > 528) {
            std::erase(floatArray_, lift);
            remove(lift);
        }
    });
    floatArray_.push_back(lift);
}

void Stage7_3Layer::addSawSwitch() {
    switchMachine_ = addProp(switchPicture(false), middleBottom(1320, 192), staticSensor, Z_GROUND);
    switchMachine_->playerBeginContactFunc = [this] { delayRun(0.5f, [this] { switchInvoked(); }); };
}

void Stage7_3Layer::switchInvoked() {
    // The hero's touch can repeat, and every hop of the slime calls this too. The flag lets only
    // the first call throw the switch and drop the saws.
    if (!std::exchange(switchMachine_->triggered, true)) {
        throwSwitch(switchMachine_);
        letFall(ceilingSaws_);
    }
}

void Stage7_3Layer::addSlime() {
    slime_ = addProp("Slime_2.png", leftBottom(1346.4f, 192), dynamicSolid.ledByNode(), 11);
    slime_->notGround = true;
    makeDeadlySlime(*this, slime_);
    // The slime copies only those jumps that start from a lift. Elsewhere the hero can jump
    // without moving it.
    getPlayer()->jumpFunc = [this] {
        if (std::ranges::any_of(floatArray_, [this](Node* lift) { return getPlayer()->standOn(lift); })) {
            hopSlime();
        }
    };
}

// The first hop is onto the switch, the fourth into the shaft.
void Stage7_3Layer::hopSlime() {
    // The action leads during the hop. Handing control back to the body afterwards lets the slime
    // fall when there is no floor under it.
    slime_->nodeFollowsBody = false;
    delayRun(0.2f, [this] { switchInvoked(); });
    slime_->runAction(sequence(jumpBy(0.4f, {-24, 0}, 72), call([this] { slime_->nodeFollowsBody = true; })));
}

void Stage7_3Layer::addShyShrine() {
    shrine_.build({.base = middleBottom(BASE_HOME_X, 144),
                   .standX = 1560,
                   .artifact = 3,
                   .message = "STAGE7_3_ARTIFECT_3_GET",
                   .facesRightAtTheEnd = false});
    // Starting the shrine ends the dodge first, or dodgeHero() would go on shifting the base under
    // the hero. It never refuses.
    shrine_.mayBeginFunc = [this] {
        sendSlimeAfterHero();
        baseDodgeOver_ = true;
        return true;
    };
    shrine_.arrivedFunc = [this] {
        if (talkBox_) {
            talkBox_->setVisible(false);
        }
    };
    GameObject* base = shrine_.getBase();
    // The base gets a dynamic body so that it can really fall once it is over the cliff.
    dynamicSolid.frictionless().buildFor(*base, getWorld());
    applyUpdate(base);
    letPlayerThrough(base);
    base->setUpdateFunc([this] { dodgeHero(); });
    onEnter(tiles(59, 0, 1, 30), [this] { makeBaseCuteDialog(); });
}

// A hero on the left pushes the base right: at x 1500 he puts it at 1644, at 1400 it stays home at
// 1584. From 1634.4 on he has it over the cliff, where the body takes over and it falls. A hero
// who gets past it, too high to be seen, makes it back away to the left instead.
void Stage7_3Layer::dodgeHero() {
    if (baseDodgeOver_) {
        return;
    }
    GameObject* base = shrine_.getBase();
    const Vec2 hero = getPlayer()->getPosition();
    const bool isSeen = hero.y <= BASE_SIGHT;
    if (isSeen && hero.x < base->getPositionX() && base->getPositionX() < BASE_CLIFF_X) {
        base->setPositionX(std::max(hero.x + BASE_DISTANCE, BASE_HOME_X));
        base->nodeFollowsBody = false;
    } else if (isSeen && hero.x > base->getPositionX()) {
        backAwayToTheLeft();
    }
    if (base->getPositionX() >= BASE_CLIFF_X) {
        base->nodeFollowsBody = true;
    }
    // The base stays below the map in later frames too, and the flag keeps the report and the
    // failure to one.
    if (base->getPositionY() < 0 && !std::exchange(murdererReported_, true)) {
        reportAchievement("Murderer");
        gotoFail(false, 1);
    }
}

void Stage7_3Layer::backAwayToTheLeft() {
    const float wantedX = getPlayer()->getPositionX() - BASE_DISTANCE;
    // A hero at 1700 puts the base at 1556. At 1570 he would want it at 1426, beyond the corner,
    // so it stops at 1440 and gives up dodging for good.
    shrine_.getBase()->setPositionX(std::clamp(wantedX, BASE_CORNER_X, BASE_HOME_X));
    shrine_.getBase()->nodeFollowsBody = false;
    baseDodgeOver_ = wantedX < BASE_CORNER_X;
    if (baseDodgeOver_ && talkBox_) {
        talkBox_->setContent(localized("STAGE7_3_BASE_2"));
        talkBox_->show(0.4f);
    }
}

void Stage7_3Layer::makeBaseCuteDialog() {
    playSound("Audio_surrender_prompt.mp3");
    talkBox_ = addCuteRemark(
        *this,
        {.textKey = "STAGE7_3_BASE_1", .side = Side::Left, .keptOnScreen = false, .step = BASE_SPEAKS});
    // Over the slime, which stands on the step that the bubble may be turned to.
    talkBox_->setLocalZOrder(12);
    // Placed before it is shown, so that it does not appear somewhere else first.
    updateTalkBoxPosition();
    talkBox_->show(0.4f);
}

void Stage7_3Layer::updateTalkBoxPosition() {
    if (talkBox_) {
        // Turned to the base's other side where its own would run off the screen.
        hangBy(*talkBox_, *shrine_.getBase(), {Corner::TopRight, {-10, -8}}, Side::Left);
    }
}

// The last trap: unless it has hopped into the shaft, it slides over the base while the hero cannot move.
void Stage7_3Layer::sendSlimeAfterHero() {
    // Without friction the slime keeps its speed all the way, and the body must lead for that
    // speed to move it.
    slime_->setFriction(0);
    slime_->nodeFollowsBody = true;
    slime_->setSpeed(3, 0);
}

}  // namespace game
