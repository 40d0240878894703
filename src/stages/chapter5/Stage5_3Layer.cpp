/*
 * Sets up a dungeon stage as a row of traps that lie idle until the hero touches something.
 * initStageWithPhysics places them, and most later action runs in the callbacks registered on the
 * way: gears flip the door, strips wake the fish, the walking slime and the tank, and question
 * marks change what the pipe does. The door's visibility doubles as its open or shut state, and
 * the timer under SLIME_TIMER is shared by the pipe and both marks.
 */
#include "stages/chapter5/Stage5_3Layer.h"

#include "stages/patterns/JumpingFish.h"
#include "stages/patterns/Slimes.h"

namespace game {

REGISTER_SCENE(Stage5_3Scene);

namespace {

constexpr const char* SLIME_TIMER = "showRepeatSlimes";

}  // namespace

Stage5_3Layer::Stage5_3Layer() : PlatformStageLayer("TMX_5_3.tmx", {96, 480}) {}

void Stage5_3Layer::initStageWithPhysics() {
    makePlatformObject({180, 744}, {24, 240});
    makePlatformObject({924, 744}, {24, 240});
    addGearsAndDoor();
    addShaft();
    addWalkingSlime();
    addSlimePipe();
    addQuestionMarks();
    addTank();
    shrine_.build({.base = leftBottom(1176, 144),
                   .standX = 1056,
                   .artifact = 1,
                   .message = "STAGE5_3_ARTIFECT_1_GET",
                   .deathStops = ArtifactShrine::DeathStops::Nothing});
}

// The first gear cannot be avoided and shuts the door, so exactly one of the other two must be taken.
void Stage5_3Layer::addGearsAndDoor() {
    for (const Vec2 corner : {tile(6, 20), tile(14, 14), tile(6, 6)}) {
        addGear(corner);
    }
    // Hidden and a sensor together mean open, the state from which gearInvoked starts to flip.
    door_ = addObject("Door.png", leftBottom(288, 144), staticSensor, Z_GROUND);
    door_->setVisible(false);
    door_->playerBeginContactFunc = [this](b2Vec2 normal) {
        if (normal.y < 0 && door_->isVisible()) {
            reportAchievement("Bug");
        }
    };
}

void Stage5_3Layer::addGear(Vec2 corner) {
    GameObject* gear = addObject("Gear.png", leftBottom(corner), staticSensor.less(6, 0), Z_GROUND);
    gear->runAction(repeatForever(rotateBy(4, 360)));
    onFirstTouch(gear, [this, gear] {
        remove(gear);
        playSound("Audio_gear.mp3");
        gearInvoked();
    });
}

void Stage5_3Layer::gearInvoked() {
    // Visibility is the only record of the state, so both setters must change together. From the
    // open start, the first gear gives shut = true, the second false and the third true again.
    const bool shut = !door_->isVisible();
    door_->setVisible(shut);
    door_->setSensor(!shut);
}

void Stage5_3Layer::addShaft() {
    onEnter(tiles(8, 18, 4, 1), [this] { beginFish(*this, leftBottom(tile(8.2f, 6)), 8); });
    UnknownBrick* brick = addHiddenBrick(leftBottom(192, 240), Z_FRONT);
    brick->knocksLeft = 3;
    brick->knockedFunc = [this, brick] { broken(brick); };
}

void Stage5_3Layer::addWalkingSlime() {
    GameObject* slime = addProp("Slime_2.png", leftBottom(528, 144), dynamicSolid.frictionless(), Z_GROUND);
    markAsSlime(slime);
    makeDeadlySlime(*this, slime);
    // The handler present after makeDeadlySlime is copied into bite before the assignment replaces
    // it, so this must come after that call. The wrapper adds a halt: the slime stops where it
    // meets the hero.
    slime->playerBeginContactFunc = [slime, bite = slime->playerBeginContactFunc](b2Vec2 normal) {
        bite(normal);
        slime->setSpeed(0, 0);
    };
    onEnter(tiles(14, 6, 1, 4), [slime] { slime->setSpeed(-1.5f, 0); });
}

void Stage5_3Layer::addSlimePipe() {
    // The step that the pipe is too high without.
    addHiddenBrick(leftBottom(624, 240), Z_FRONT);
    addScenery("Pipe.png", leftBottom(720, 216), Z_FRONT);
    for (const Vec2 corner : {tile(30, 8), tile(30, 10), tile(32, 8), tile(32, 10)}) {
        addScenery("BrickCon.png", leftBottom(corner), 31);
    }
    // Only its rims are solid. Its lid would be a sensor without a rule, neither in the way nor a trigger, so
    // there is none.
    addWall(tiles(30, 8, 1, 7));
    addWall(tiles(33, 8, 1, 7));
    throwSlimesEvery(1);

    box_ = TalkBox2::createBeside(localized("STAGE5_3_SLIME_1"), 200);
    box_->setAnchorPoint({0, 0});
    addTo(this, box_, leftBottom(840, 360), Z_GROUND)->show(0.1f);
}

void Stage5_3Layer::throwSlimesEvery(float seconds) {
    // The old timer goes first, so that a new pace replaces it: 1 second at the start, 0.5 after
    // the bad mark.
    unschedule(SLIME_TIMER);
    schedule(SLIME_TIMER, seconds, [this] { showRepeatSlimes(); });
}

void Stage5_3Layer::showRepeatSlimes() {
    GameObject* slime = addProp("Slime_2.png", centered(768, 336), kinematicSensor.ledByNode(), Z_GROUND);
    slime->setType(TYPE_SLIME);
    slime->removeNodeOnRemove = true;
    makeDeadly(slime);
    // One hop of a second, from 336 up to 456 and back into the pipe. At the opening pace a slime
    // goes as the next appears; at 0.5 seconds two are in the air together.
    slime->runAction(sequence(jumpBy(1, {}, 120), call([this, slime] { remove(slime); })));
}

void Stage5_3Layer::addQuestionMarks() {
    UnknownBrick* brick = addQuestionBrick(leftBottom(480, 240), Z_FRONT);
    brick->knockedFunc = [this, brick] {
        GameObject* mark =
            addMark(brick->getPosition() - Vec2{0, 1}, kinematicSensor, [this] { badMarkClicked(); });
        // Half the mark's height is added so that it ends up resting on the brick's top instead of
        // being centred on that edge.
        mark->runAction(moveTo(0.5f, {brick->getPositionX(), brick->getMaxY() + mark->myGetHeight() / 2}));
    };
    addMark({864, 552}, staticSensor, [this] { goodMarkClicked(); });
}

GameObject* Stage5_3Layer::addMark(Vec2 center, const BodySpec& body, Callback<> clicked) {
    GameObject* mark = addProp("QuestionMark.png", centered(center), body.ledByNode(), 29);
    onFirstTouch(mark, [this, mark, clicked = std::move(clicked)] {
        playSound("Audio_ao.mp3");
        clicked();
        remove(mark);
    });
    return mark;
}

void Stage5_3Layer::badMarkClicked() {
    throwSlimesEvery(0.5f);
    box_->setContent(localized("STAGE5_3_SLIME_2"));
    box_->show(0.13f);
}

void Stage5_3Layer::goodMarkClicked() {
    // This stops new slimes only: one already in the air finishes its hop and removes itself. The
    // bad mark, touched later, would start the timer again.
    unschedule(SLIME_TIMER);
    box_->setVisible(false);
}

// The tank waits behind the shrine and rolls out once the hero is nearly there. Hidden bricks keep him from
// jumping out of its way, but it gives up just short of the pipe.
void Stage5_3Layer::addTank() {
    for (const float x : {864.0f, 912.0f, 960.0f}) {
        addHiddenBrick(leftBottom(x, 240), Z_GROUND);
    }
    GameObject* tank = addProp("Tank.png", rightBottom(1392, 144), kinematicSensor, 11);
    tank->playerBeginContactFunc = [this, tank] {
        gotoFail(false, 1);
        tank->setSpeed(0, 0);
        reportAchievement("KilledByTank");
    };
    tank->setUpdateFunc([tank] {
        // 864 is also the left edge of the first hidden brick, so the tank passes under the whole
        // row before it goes.
        if (tank->getMinX() < 864) {
            tank->destroy();
        }
    });
    onEnter(tiles(45, 6, 1, 4), [tank] {
        playSound("Audio_missile.mp3");
        tank->setSpeed(-3.5f, 0);
    });
}

}  // namespace game
