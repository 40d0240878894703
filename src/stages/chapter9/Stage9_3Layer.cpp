/*
 * Builds the opening run of the stage and hooks its traps to contact callbacks, so that after
 * setup nearly all control passes through those callbacks and timed jobs. The syringe takes the
 * direction buttons away and makes the hero run; an area further on gives them back. In between,
 * bricks broken from below feed one shared countdown, and one column of the ceiling is remembered
 * so that it can fall as a whole. The corridor asks afterwards whether the run was ever started.
 */
#include "stages/chapter9/Stage9_3Layer.h"

#include "app/Animation.h"
#include "stages/patterns/Boards.h"
#include "stages/patterns/Cutscene.h"
#include "stages/patterns/Traps.h"

namespace game {

REGISTER_SCENE(Stage9_3Scene);

namespace {

constexpr int CEILING_COLUMNS = 7;
/// This column of the ceiling rests on its lowest brick.
constexpr int LOOSE_COLUMN = 3;
/// A hero whose middle is in here is only grazed by the loose column.
constexpr Rect SHELTER{480, 144, 48, 48};
/// The bricks overhead are thinner than they look, which leaves the hero room under them.
const BodySpec OVERHEAD_BRICK = staticSolid.less(0, 20);

}  // namespace

Stage9_3Layer::Stage9_3Layer() : PlatformStageLayer("TMX_9_3.tmx", {72, 384}) {}

void Stage9_3Layer::initStageWithPhysics() {
    trackSlimesFooting();
    // addGreetingBoard hangs the picture by its top left corner; this changes it to the bottom
    // left, so the board spreads upwards from the given point.
    addGreetingBoard(*this, {.textKey = "STAGE9_3_HELLO", .leftTop = {672, 192}, .align = HAlign::Left})
        ->getScale9Sprite()
        ->setAnchorPoint({0, 0});
    cutToPlayer();
    getPlayer()->cryFrameDelay = 0.2f;
    addSyringe();
    addBrickCeiling();
    addPillar();
    addCorridor();
    // Runs whether or not the syringe was touched, and is the one place that ends the run.
    onEnter(tiles(41, 4, 20, 0), [this] { endAutoRun(); });
    initPart2();
    initPart3();
}

void Stage9_3Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    // Null until the slime's remark is shown; from then on the bubble is hung anew each frame to
    // keep up with the slime.
    if (slimeBox_) {
        placeSlimeDialog();
    }
}

void Stage9_3Layer::addSyringe() {
    GameObject* syringe = addProp("Stage9_3_injection.png", leftBottom(144, 384),
                                  kinematicSensor.less(8, 0).ledByNode(), Z_GROUND);
    syringe->runAction(bob(1.2f, {0, 10}));
    onFirstTouch(syringe, [this, syringe] {
        syringe->setVisible(false);
        startAutoRun(syringe->getPositionX());
    });
}

void Stage9_3Layer::startAutoRun(float x) {
    // Stays true after endAutoRun(), because the corridor's switch asks whether the run ever
    // began, not whether it is still going on.
    autoRunStarted_ = true;
    playSound("Audio_miss.mp3");
    takeAway(getDPadLayer()->getBtnDir1());
    takeAway(getDPadLayer()->getBtnDir2());
    getPlayer()->autoRun = true;
    // Clears what was held when the buttons went away, so that no old direction or jump carries
    // over into the run.
    getPlayer()->inputDirection = eDirection::None;
    getPlayer()->jumpInput = false;

    auto* cheer = addTo(this, MyLabelTTF::create("Go! Go! Go!", {.size = 20, .color = WHITE}),
                        centered(x, 456), Z_FRONT);
    cheer->runAction(spawn(moveBy(0.6f, {0, 24}), fadeOut(1.2f)));
}

void Stage9_3Layer::endAutoRun() {
    getPlayer()->autoRun = false;
    getDPadLayer()->restoreDir1Position();
    getDPadLayer()->restoreDir2Position();
}

// Each column hangs one brick lower than the one before.
void Stage9_3Layer::addBrickCeiling() {
    // Column 0 has one brick and column 6 has seven, 28 in all.
    for (int column = 0; column < CEILING_COLUMNS; ++column) {
        for (int row = 0; row <= column; ++row) {
            addCeilingBrick(column, row);
        }
    }
}

void Stage9_3Layer::addCeilingBrick(int column, int row) {
    // The row counts downwards: column 3, row 3 lies three bricks to the right of the first brick
    // and three below it.
    const Vec2 corner = Vec2{288, 432} + Vec2{static_cast<float>(column), static_cast<float>(-row)} * BRICK;
    GameObject* brick = addObject("Brick.png", leftBottom(corner), OVERHEAD_BRICK, Z_GROUND);
    // The references keep these bricks alive for dropLooseColumn(), even when the hero has broken
    // some of them by then.
    if (column == LOOSE_COLUMN) {
        applyUpdate(brick);
        dropColumnBricks_.emplace_back(brick);
    }
    // The lowest brick of each column but the first gets saws. The return matters: armWithSaws()
    // sets its own contact handler, which the plain one below would replace.
    if (column > 0 && row == column) {
        armWithSaws(brick, column);
        return;
    }
    brick->playerBeginContactFunc = [this, brick](b2Vec2 normal) {
        if (normal.y > 0) {
            excavate(brick);
        }
    };
}

void Stage9_3Layer::armWithSaws(GameObject* brick, int column) {
    addTo(brick, create<Sprite>("Saw2_left.png"), rightBottom(0, 0), 1);
    addTo(brick, create<Sprite>("Saw2_left.png"), rightBottom(0, BRICK / 2), 1);
    brick->playerBeginContactFunc = [this, brick, column](b2Vec2 normal) {
        // A hit from below is tested first, so a contact at the corner that points both up and
        // sideways breaks the brick and does not sting.
        if (normal.y > 0) {
            if (column == LOOSE_COLUMN) {
                // The rest of the column loses its support here, and follows 0.6 seconds later.
                addCalcTimeJobIn(0.6f, [this] { dropLooseColumn(); });
            }
            excavate(brick);
        } else if (normal.x > 0) {
            stingHero(*this, true);
        }
    };
}

void Stage9_3Layer::excavate(GameObject* brick) {
    broken(brick);
    // Equality with zero reports the achievement once, at the 21st brick; further bricks only take
    // the count below zero.
    if (--bricksToExcavate_ == 0) {
        reportAchievement("Excavator");
    }
}

void Stage9_3Layer::dropLooseColumn() {
    for (GameObject* brick : dropColumnBricks_) {
        // As sensors the bricks fall through whatever is below them. The new handler also replaces
        // the old one, so from now on touching them kills outside the shelter and no longer
        // excavates.
        brick->setSensor(true);
        brick->setBodyType(b2_dynamicBody);
        brick->playerBeginContactFunc = [this] {
            if (!SHELTER.contains(getPlayer()->getPosition())) {
                gotoFail(false, 1);
            }
        };
    }
}

// One step of the stairs stands on nothing.
void Stage9_3Layer::addPillar() {
    constexpr int HEIGHT = 5;
    std::vector<GameObject*> pillar;
    pillar.reserve(HEIGHT);
    for (int row = 0; row < HEIGHT; ++row) {
        pillar.push_back(addProp("Brick.png", leftBottom(384, BRICK * static_cast<float>(row)),
                                 staticSolid.edges(), Z_GROUND));
    }
    // Only the top brick listens, but it brings down all five. The handler holds its own copy of
    // the list, since the local one is gone by the time he lands.
    pillar.back()->playerBeginContactFunc = [this, pillar](b2Vec2 normal) {
        // Any touch from above would drop it, but from the step below his feet meet its lower edge too.
        if (normal.y < 0 && getPlayer()->getMinY() > pillar.back()->getMidY()) {
            letFall(pillar);
        }
    };
}

// The switch cannot be avoided, and drops the floor too soon for a walker.
void Stage9_3Layer::addCorridor() {
    // Collects the two floor rows, 14 bricks in all. The bricks overhead are left out and stay in
    // place when the floor goes.
    std::vector<GameObject*> loose;
    for (int column = 0; column < 7; ++column) {
        const float x = 624 + BRICK * static_cast<float>(column);
        addObject("Brick.png", leftBottom(x, 144), OVERHEAD_BRICK.edges(), Z_GROUND);
        loose.push_back(addProp("Brick.png", leftBottom(x, 0), staticSolid.edges(), Z_GROUND));
        loose.push_back(addProp("Brick.png", leftBottom(x, BRICK), staticSolid.edges(), Z_GROUND));
    }
    addSwitch(*this, leftBottom(672, 96), [this, loose](GameObject* machine) {
        addCalcTimeJobIn(0.5f, [this, loose, machine] {
            letFall(loose);
            letFall({machine});
            // Read when the floor falls, half a second after the switch, so a syringe taken in
            // between still counts.
            if (!autoRunStarted_) {
                playSound("Audio_laugh.mp3");
            }
        });
    });
}

}  // namespace game
