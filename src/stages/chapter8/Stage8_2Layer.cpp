/*
 * Sets up a stage crossed first to the right and then back to the left, with slimes that are
 * deadly alive and useful as footholds once dead. Timed jobs throw two of them from under the
 * cloud, and an update function drives a third at the hero's own speed. Contact callbacks steer
 * the thrown pair. The hidden saws and the sign pass slimes to killSlime(), whose `triggered` flag
 * throwSlime(), jumpIfAble() and walkLeftOnLanding() read as dead. The hero's one jumpFunc hands
 * his jumps first to slime1_ and, from the checkpoint on, to slimeSync_.
 */
#include "stages/chapter8/Stage8_2Layer.h"

#include "app/Animation.h"
#include "stages/patterns/Boards.h"
#include "stages/patterns/Cutscene.h"
#include "stages/patterns/ExitSpark.h"
#include "stages/patterns/Slimes.h"
#include "stages/patterns/Traps.h"

namespace game {

REGISTER_SCENE(Stage8_2Scene);

namespace {

/// In metres a second.
constexpr float SLIME_SPEED = 4;
/// How far ahead of the hero the copy slime keeps, in points.
constexpr float COPY_LEAD = 288;

bool isAlive(const Creature& slime) {
    return !slime.triggered;
}

void jumpIfAble(Creature& slime) {
    if (isAlive(slime)) {
        jumpLikeHero(&slime);
    }
}

// A landing has a normal.x of 0, and a slime that moves right or stands still fails the second
// test, so neither changes its course.
bool walksLeftInto(const Creature& slime, b2Vec2 normal) {
    return normal.x < 0 && slime.getSpeed().x < 0;
}

}  // namespace

Stage8_2Layer::Stage8_2Layer() : PlatformStageLayer("TMX_8_2.tmx", {408, 408}) {}

void Stage8_2Layer::initStageWithPhysics() {
    trackSlimesFooting();
    takeAway(getDPadLayer()->getBtnDir1());
    makeStoppingStageSpark(*this, leftBottom(120, 144));
    addGreetingBoard(
        *this, {.textKey = "STAGE8_2_HELLO", .leftTop = {528, 408}, .emoji = "HelloBoard_emoji_cute.png"});
    addBottomlessPipe();
    addScenery("Cloud_0.png", leftBottom(744, 360), Z_GROUND);
    // Both pointers are still null here. The predicate reads them through `this` at the moment of
    // contact, so it sees the slimes thrown later.
    addHiddenSaws({tiles(27, 6, 2, 0.2f)},
                  [this](const Sprite* who) { return who == slime1_ || who == slime2_; });
    addSign();
    addCopySlime();
    addHiddenSaws({tiles(70, 14, 4, 0.2f), 3}, [this](const Sprite* who) { return who == slimeSync_; });
    addQuestionMark();
    addHiddenSaws({tiles(12, 6, 2, 0.2f)});
    addHiddenSaws({tiles(88, 5, 2, 0.2f)});
    onEnter(tiles(86, 0, 1, 25), [this] { reportAchievement("NeverBack"); });

    // After a restart from the checkpoint the hero stands at 1128, past this limit, so slime1_ and
    // slime2_ are not thrown and stay null.
    const bool startsBeforeCheckpoint = getPlayer()->getPositionX() <= 1056;
    if (startsBeforeCheckpoint) {
        addCalcTimeJob(1, [this] { sendSlime1(); });
        // Just when the first one, if it has survived, passes under the cloud again.
        addCalcTimeJob(7.74f, [this] { sendSlime2(); });
    }
}

// The hero starts right above it. A patch of false ground hides him on his way through.
void Stage8_2Layer::addBottomlessPipe() {
    addScenery("Pipe.png", leftBottom(384, 96), Z_FRONT);
    // The walls fill columns 16 and 19. At 24 points a column, that leaves a shaft 48 points wide,
    // from 408 to 456, for the hero to fall through.
    addWall(tiles(16, 1, 1, 9));
    addWall(tiles(19, 1, 1, 9));
    addTo(this, create<LayerColor>(WHITE, Size{96, 96}), leftBottom(384, 24), 31);
    for (const float column : {16.0f, 17.0f, 18.0f, 19.0f}) {
        addScenery("Pt_24.png", leftBottom(tile(column, 5)), 32);
        addScenery("Bt_24.png", leftBottom(tile(column, 1)), 32);
    }
}

void Stage8_2Layer::addHiddenSaws(const SawRow& row, const std::function<bool(const Sprite*)>& killsSlime) {
    Node* saws = addRedSaws(row);
    // Only the sensor is wanted from onEnter(), as the callback below has to tell the hero from a
    // slime.
    SensorObject* blades = onEnter(row.area, {});
    blades->beginContactFunc = [this, saws, killsSlime](Sprite* other, b2Contact*, b2Vec2) {
        if (other == getPlayer()) {
            saws->setVisible(true);
            stingHero(*this);
        } else if (killsSlime && killsSlime(other)) {
            saws->setVisible(true);
            // The cast holds only while `killsSlime` accepts nothing but Creatures, as the
            // predicates passed in this class do.
            killSlime(static_cast<Creature*>(other));
        }
    };
}

Node* Stage8_2Layer::addRedSaws(const SawRow& row) {
    Node* saws = addChild(create<Node>(), 36);
    saws->setVisible(false);
    for (int saw = 0; saw < row.count; ++saw) {
        const Vec2 corner = row.area.origin() + tile(static_cast<float>(saw), 0);
        addTo(saws, create<Sprite>("Saw2.png"), leftBottom(corner))->setColor(RED);
    }
    return saws;
}

void Stage8_2Layer::addSign() {
    GameObject* sign = addObject("Sign_1.png", middleBottom(988.8f, 144), staticSensor.less(14, 18), Z_FRONT);
    sign->setType(TYPE_SAW);
    sign->beginContactFunc = [this, sign](Sprite* other, b2Contact*, b2Vec2) {
        sign->mySetSpriteFrame("Sign_2.png");
        if (other == getPlayer()) {
            stingHero(*this);
        } else if (other == slime1_ && slime2_) {
            // Before the second slime is thrown, the first merely changes the sign's picture.
            // Later both die together, so a stacked pair freezes as one high step.
            killSlime(slime1_);
            killSlime(slime2_);
        }
    };
}

void Stage8_2Layer::addQuestionMark() {
    GameObject* mark =
        addProp("QuestionMark.png", centered(1716, 384), kinematicSensor.less(14, 0).ledByNode(), 29);
    mark->runAction(bob(1.5f, {0, 16}));
    onFirstTouch(mark, [this, mark] {
        questionMarkInvoked();
        remove(mark);
    });
}

// The way back has traps of its own.
void Stage8_2Layer::questionMarkInvoked() {
    playSound("Audio_ao.mp3");
    getDPadLayer()->restoreDir1Position();
    addHiddenBrick(leftBottom(1080, 336), Z_GROUND);
    // The line is at 36 * 24 = 864, and the slime appears at 816, so it comes down just in front
    // of a hero walking left.
    onEnter(tiles(36, 0, 1, 20), [this] { sendSlimeLast(); });
}

Creature* Stage8_2Layer::addSlime(const std::string& picture, const Placement& where, const BodySpec& body) {
    // The walking speed is set once, on landing, and not renewed, so friction with the floor would
    // bring the slime to a halt.
    Creature* slime = addProp(Creature::create(picture), where, body.frictionless(), 35);
    markAsSlime(slime);
    return slime;
}

Creature* Stage8_2Layer::throwSlime(const std::string& picture, const BodySpec& body) {
    playSound("Audio_bullet.mp3");
    Creature* slime = addSlime(picture, centered(816, 360), body);
    // Box2D enables a contact again at every step, so it has to be disabled here each time. The
    // hero passes through a living slime without a push, while the begin callback below still
    // fires and fails him. A dead one keeps its contact and carries him.
    slime->playerPreSolveFunc = [slime](b2Contact* contact, b2Vec2) {
        if (isAlive(*slime)) {
            contact->SetEnabled(false);
        }
    };
    slime->playerBeginContactFunc = [this, slime] {
        if (!isAlive(*slime)) {
            return;
        }
        slime->mySetSpriteFrame("Slime_1.png");
        if (slime == slime1_) {
            slime->setSpeed(0, 0);
        }
        gotoFail(false, 1);
    };
    return slime;
}

void Stage8_2Layer::sendSlime1() {
    slime1_ = throwSlime("Slime_2.png", dynamicSolid.less(16, 0));
    slime1_->beginContactFunc = [this](Sprite* other, b2Contact*, b2Vec2 normal) {
        if (typeOf(other) == TYPE_SENSOR && walksLeftInto(*slime1_, normal)) {
            slime1_->setSpeedX(SLIME_SPEED);
        } else if (typeOf(other) == TYPE_NONE) {
            walkLeftOnLanding(*slime1_);
        }
    };
    // Set only now, because the callback dereferences slime1_.
    getPlayer()->jumpFunc = [this] {
        if (!slimesStacked_) {
            jumpIfAble(*slime1_);
        }
    };
}

void Stage8_2Layer::sendSlime2() {
    slime2_ = throwSlime("AirSlime_2.png", dynamicSolid.less(0, 4));
    slime2_->beginContactFunc = [this](Sprite* other, b2Contact*, b2Vec2 normal) {
        const bool isSlime = typeOf(other) == TYPE_SLIME;
        if (isSlime && walksLeftInto(*slime2_, normal)) {
            slime2_->setSpeedX(0);
        } else if (isSlime && normal.x == 0 && normal.y < 0) {
            // The second slime has come down on the first. It takes over the speed of its carrier,
            // and the flag, which is not cleared again, stops the first from jumping and throwing
            // it off.
            slimesStacked_ = true;
            slime2_->setSpeed(slime1_->getSpeed().x, 0);
        } else if (typeOf(other) == TYPE_NONE) {
            walkLeftOnLanding(*slime2_);
        }
    };
}

// No steering callback is set and the pointer is not kept, so the saws and the sign do not count
// this slime among their victims.
void Stage8_2Layer::sendSlimeLast() {
    throwSlime("AirSlime_2.png", dynamicSolid.less(0, 4));
}

void Stage8_2Layer::walkLeftOnLanding(Creature& slime) const {
    const b2Vec2 speed = slime.getSpeed();
    // Only a slime falling straight down is set walking. One that lands from a jump with sideways
    // speed keeps its direction, even if it has already turned right.
    if (speed.x == 0 && speed.y < 0 && isAlive(slime) && !isResultReported()) {
        slime.setSpeed(-SLIME_SPEED, 0);
    }
}

// It walks as the hero does and, from the checkpoint on, jumps as he does.
void Stage8_2Layer::addCopySlime() {
    slimeSync_ = addSlime("Slime_2.png", leftBottom(1420.8f, 240), dynamicSolid);
    slimeSync_->setUpdateFunc([this, startX = slimeSync_->getPositionX()] {
        if (getPlayer()->getPositionX() > startX - COPY_LEAD) {
            slimeSync_->setSpeedX(getPlayer()->getSpeed().x);
        }
        // This has to follow the copying above, which may just have set a leftward speed. It keeps
        // the slime from backing past its starting place when the hero retreats.
        if (slimeSync_->getPositionX() < startX && slimeSync_->getSpeed().x < 0) {
            slimeSync_->setSpeedX(0);
        }
    });
    addCheckpoint(tiles(47.2f, 10, 2, 10), {1128, 240})->playerBeginContactFunc = [this] {
        // This replaces the callback from sendSlime1(), so the first slime no longer answers his
        // jumps.
        getPlayer()->jumpFunc = [this] { jumpIfAble(*slimeSync_); };
    };
}

// A dead slime is solid, harmless ground.
void Stage8_2Layer::killSlime(Creature* slime) {
    // Called from contact callbacks, during which Box2D does not allow a body's type to change,
    // hence the job. The flag is tested inside it, so that two kills queued in one step play the
    // sound once.
    doJob([slime] {
        if (std::exchange(slime->triggered, true)) {
            return;
        }
        playSound("Audio_sting.mp3");
        slime->mySetSpriteFrame("Slime_3.png");
        slime->notGround = false;
        slime->setBodyType(b2_staticBody);
    });
}

}  // namespace game
