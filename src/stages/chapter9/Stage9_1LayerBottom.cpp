// The room below the cage.

#include "stages/chapter9/Stage9_1Layer.h"
#include "stages/patterns/ExitSpark.h"
#include "stages/patterns/Slimes.h"
#include "stages/patterns/TransportGate.h"
#include "stages/patterns/Traps.h"

namespace game {

namespace {

constexpr float PIT_FLOOR = 120;
// At 12 apart from 432, the last blade starts at 852, so the row runs between the switches, whose
// outer edges are at 432 and 864.
constexpr int SAW_COUNT = 36;
/// A fragile brick breaks under a hero who comes down faster than this many metres a second.
constexpr float BREAKING_SPEED = 5;
/// In metres a second.
constexpr float SLIME_PACE = 3;

}  // namespace

void Stage9_1Layer::initBottomHalfPart() {
    for (const float left : {480.0f, 528.0f, 576.0f, 720.0f, 768.0f, 816.0f}) {
        addFragileBrick(left);
    }
    makeNextStageSpark();
    addSawRow();
    addHiddenBrick(leftBottom(576, 408), Z_GROUND);
    addHiddenBrick(leftBottom(672, 408), Z_GROUND);
    addSlimes();
    addSawSwitch(leftBottom(432, PIT_FLOOR), false, evenSaws_);
    addSawSwitch(rightBottom(864, PIT_FLOOR), true, oddSaws_);
    initTransportGate();
}

void Stage9_1Layer::addFragileBrick(float left) {
    GameObject* brick = addProp("BrickUnknown.png", leftBottom(left, 264), staticSolid.edges(), Z_GROUND);
    brick->setScaleY(-1);
    // Pre-solve runs before the collision changes his speed, so this is still the speed of the
    // fall: -6 breaks the brick, -4 does not. It runs again on each step of the contact, hence the
    // triggered flag. The test of his x spares a neighbouring brick that he merely overlaps.
    brick->playerPreSolveFunc = [this, brick](b2Contact*, b2Vec2 normal) {
        const float x = getPlayer()->getPositionX();
        const bool landsHard = normal.y < 0 && getPlayer()->getSpeed().y < -BREAKING_SPEED;
        if (landsHard && x >= brick->getMinX() && x <= brick->getMaxX() &&
            !std::exchange(brick->triggered, true)) {
            doJob([this, brick] { broken(brick); });
        }
    };
}

void Stage9_1Layer::makeNextStageSpark() {
    // The namespace is needed, as the member of the same name hides the free function. Both lists
    // are read at the touch, so it does not matter that they are still empty when the spark is
    // made.
    game::makeNextStageSpark(*this, middleBottom(648, PIT_FLOOR))->playerBeginContactFunc = [this] {
        if (evenSaws_.empty() && oddSaws_.empty()) {
            gotoWin(1);
        }
    };
}

void Stage9_1Layer::addSawRow() {
    // Even and odd blades alternate, index 0 at 432 and index 1 at 444, so one switch thins the
    // whole row and it takes both to clear it.
    for (int index = 0; index < SAW_COUNT; ++index) {
        const float left = 432 + 12 * static_cast<float>(index);
        GameObject* saw = addObject("Saw_tiny.png", leftBottom(left, PIT_FLOOR), staticSensor, 32);
        saw->playerBeginContactFunc = [this] {
            getPlayer()->setSpeed(0, 0);
            stingHero(*this, true);
        };
        saw->beginContactFunc = [](Sprite* other, b2Contact*, b2Vec2) {
            if (auto* slime = dynamic_cast<CopycatSlime*>(other)) {
                slime->dieOnSaw();
            }
        };
        (index % 2 == 0 ? evenSaws_ : oddSaws_).push_back(saw);
    }
}

void Stage9_1Layer::addSlimes() {
    const std::array slimes{addSlime(leftBottom(240, 348), tiles(16, 14, 1, 8), SLIME_PACE),
                            addSlime(rightBottom(1056, 348), tiles(37, 14, 1, 8), -SLIME_PACE)};
    getPlayer()->jumpFunc = [slimes] {
        for (CopycatSlime* slime : slimes) {
            // A slime that has not been woken by its trigger still has pace 0 and ignores his
            // jumps.
            if (slime->pace != 0) {
                slime->copyJump();
            }
        }
    };
}

CopycatSlime* Stage9_1Layer::addSlime(const Placement& where, const Rect& trigger, float pace) {
    CopycatSlime* slime = CopycatSlime::addTo(*this, where, Z_FRONT);
    slime->playerBeginContactFunc = [this, slime] {
        if (!slime->isDead()) {
            gotoFail(false, 1);
            slime->mySetSpriteFrame("Slime_1.png");
            slime->setSpeed(0, 0);
        }
    };
    letOtherSlimesThrough(slime);
    onEnter(trigger, [slime, pace] { slime->pace = pace; });
    return slime;
}

// Whoever throws a switch stops half of the saws. The hero does not live to see it.
void Stage9_1Layer::addSawSwitch(const Placement& where, bool startsOn, std::vector<GameObject*>& saws) {
    GameObject* lever = addProp(switchPicture(startsOn), where, staticSensor, Z_GROUND);
    // The list is held by reference, so it must live as long as the lever; the callers pass the
    // layer's own members.
    const auto throwLever = [this, lever, startsOn, &saws] {
        lever->triggered = true;
        throwSwitch(lever, !startsOn);
        // The list is emptied first, so a second throw finds nothing to remove, and the spark can
        // tell that this half is gone.
        for (GameObject* saw : std::exchange(saws, {})) {
            remove(saw);
        }
    };
    onFirstTouch(lever, [this, throwLever] {
        throwLever();
        stingHero(*this, true);
    });
    lever->beginContactFunc = [throwLever](Sprite* other, b2Contact*, b2Vec2) {
        // Being alive is not asked for: a slime that the saws have killed can still throw the
        // switch.
        if (typeOf(other) == TYPE_SLIME) {
            throwLever();
        }
    };
}

// Each black hole drops the hero out of a hidden twin, right over a switch.
void Stage9_1Layer::initTransportGate() {
    struct Twins {
        Vec2 entrance;
        Vec2 exit;
    };
    int number = 0;
    for (const Twins twins : {Twins{{216, 144}, {456, 240}}, Twins{{1080, 144}, {840, 240}}}) {
        // The numbers run on through both pairs: 0 leads to 1, and 2 to 3.
        GameObject* entrance = addTransportGate(*this, twins.entrance, number++);
        entrance->setColor(BLACK);
        entrance->playerBeginContactFunc = [this, twins] {
            playSound("Audio_misc_2.mp3");
            getPlayer()->teleport(twins.exit);
        };
        // It gets no contact handler here, so the passage works one way.
        addTransportGate(*this, twins.exit, number++)->setVisible(false);
    }
}

}  // namespace game
