// After the run: the climb up the wall, and the slime before the shrine.

#include "stages/chapter9/Stage9_3Layer.h"
#include "stages/patterns/Spring.h"
#include "stages/patterns/Talker.h"
#include "stages/patterns/Traps.h"

namespace game {

namespace {

constexpr float FLOOR_Y = 96;
constexpr float SAW_WIDTH = 48;
/// A respawn point beyond this x is on top of the wall.
constexpr float WALL_X = 1104;
/// In metres a second.
constexpr float SLIME_PACE = 7;
/// From this x on, nothing turns the slime back.
constexpr float SLIME_HOME_STRETCH = 1656;
/// Where its right edge comes to rest, just before the shrine.
constexpr float SLIME_POST = 1824;

}  // namespace

void Stage9_3Layer::initPart2() {
    addForwardCheckpoint(tiles(41, 4, 1, 10), {960, FLOOR_Y}, 912);
    addSpring(*this, middleBottom(1032, FLOOR_Y), {"Spring_white_1.png", "Spring_white_2.png"});
    addCeilingSaws();
    addMissilePipe();
    addRisingBrick({960, 216});
    addRisingBrick({1056, 216});
}

void Stage9_3Layer::addForwardCheckpoint(const Rect& area, Vec2 respawnPoint, float unlessBeyond) {
    onEnter(area, [scene = getParentScene<PlatformStageScene>(), respawnPoint, unlessBeyond] {
        if (scene->respawnPoint.x < unlessBeyond) {
            scene->respawnPoint = respawnPoint;
        }
    });
}

// Where the spring's flight ends. The walls are above the map, and keep the hero from going over the top.
void Stage9_3Layer::addCeilingSaws() {
    addWall(tiles(36, 28, 12, 1));
    addWall(tiles(47, 28, 1, 8));
    for (int index = 0; index < 4; ++index) {
        const float left = 960 + SAW_WIDTH * static_cast<float>(index);
        GameObject* saw = addObject("Saw_48x12_top.png", leftTop(left, 672), staticSensor, Z_GROUND);
        saw->playerBeginContactFunc = [this] { stingHero(*this); };
    }
}

void Stage9_3Layer::addMissilePipe() {
    GameObject* pipe =
        addObject("Pipe_low_low_right.png", leftBottom(864, 576), staticSolid.edges(), Z_FRONT);
    pipe->playerPreSolveFunc = [](b2Contact* contact, b2Vec2 normal) {
        if (normal.y > 0) {
            contact->SetEnabled(false);
        }
    };
    onEnter(tiles(46.1f, 24, 1, 6), [this] {
        if (getParentScene<PlatformStageScene>()->respawnPoint.x <= WALL_X) {
            fireMissile();
        }
    });
}

void Stage9_3Layer::fireMissile() {
    playSound("Audio_missile.mp3");
    GameObject* missile = addProp("Missile_2.png", rightBottom(960, 600), kinematicSensor, 29);
    missile->setSpeed(11, 0);
    missile->playerBeginContactFunc = [this, missile] {
        missile->mySetSpriteFrame("Missile_1.png");
        gotoFail(false, 1);
    };
}

// The first bump reveals it, and every further one lifts it by a tile.
void Stage9_3Layer::addRisingBrick(Vec2 corner) {
    GameObject* frame = addScenery("BrickFrame_white.png", leftBottom(corner), Z_GROUND);
    UnknownBrick* brick = addHiddenBrick(leftBottom(corner), Z_GROUND, kinematicSolid.ledByNode());
    applyUpdate(brick);
    brick->knockedFunc = [frame] { frame->setVisible(false); };
    brick->playerBeginContactFunc = [brick](b2Vec2 normal) {
        if (normal.y > 0 && std::exchange(brick->triggered, true)) {
            brick->setPositionY(brick->getPositionY() + TILE);
        }
    };
}

void Stage9_3Layer::initPart3() {
    addForwardCheckpoint(tiles(54, 18, 2, 2), {1152, 576}, WALL_X);
    onEnter(tiles(51, 14, 1, 20), [this] { getPlayer()->jumpFunc = [this] { slime_->copyJump(); }; });
    addFloorSaws();
    addHiddenBrick(leftBottom(1224, 528), Z_GROUND);
    addSlime();
    shrine_.build({.base = middleBottom(1872, 240),
                   .standX = 1752,
                   .artifact = 5,
                   .message = "STAGE5_3_ARTIFECT_1_GET",
                   .deathStops = ArtifactShrine::DeathStops::TheLights});
}

void Stage9_3Layer::addFloorSaws() {
    for (int index = 0; index < 8; ++index) {
        const float left = 1200 + SAW_WIDTH * static_cast<float>(index);
        GameObject* saw = addObject("Saw_48x12_top.png", leftBottom(left, FLOOR_Y), staticSensor, Z_GROUND);
        saw->setScaleY(-1);
        saw->playerBeginContactFunc = [this] { stingHero(*this, true); };
        saw->beginContactFunc = [this](Sprite* other, b2Contact*, b2Vec2) {
            if (other == slime_) {
                slime_->dieOnSaw();
            }
        };
    }
}

void Stage9_3Layer::addSlime() {
    slime_ = CopycatSlime::addTo(*this, leftBottom(1320, 408), 12);
    slime_->pace = SLIME_PACE;
    slime_->playerBeginContactFunc = [this] {
        if (!slime_->isDead()) {
            slime_->mySetSpriteFrame("Slime_1.png");
            stingHero(*this, true);
        }
    };
    slime_->beginContactFunc = [this](Sprite* other, b2Contact*, b2Vec2 normal) {
        turnSlimeAt(*other, normal);
    };
    slime_->setUpdateFunc([this] {
        if (slime_->getMaxX() > SLIME_POST && !slimeBox_) {
            slime_->pace = 0;
            showSlimeDialog();
        }
    });
}

void Stage9_3Layer::turnSlimeAt(const Sprite& obstacle, b2Vec2 normal) {
    // Each touch from the side would turn it, but a wall touches it with several edges at once.
    const bool isAhead = normal.x * slime_->pace > 0;
    const bool isWall = obstacle.isVisible() && typeOf(&obstacle) != TYPE_SENSOR && &obstacle != getPlayer();
    if (isAhead && isWall && slime_->getPositionX() < SLIME_HOME_STRETCH) {
        slime_->pace = -slime_->pace;
    }
}

void Stage9_3Layer::showSlimeDialog() {
    playSound("Audio_surrender_prompt.mp3");
    // Bubbles keep inside the screen, but this one would be pushed off its slime when that arrives unseen.
    slimeBox_ =
        addCuteRemark(*this, {.textKey = "STAGE9_3_SLIME_1", .side = Side::Right, .keptOnScreen = false});
    placeSlimeDialog();
    slimeBox_->show(0.4f, false);
}

void Stage9_3Layer::placeSlimeDialog() {
    // Turned to the slime's other side where its own would run off the screen.
    hangBy(*slimeBox_, *slime_, {Corner::TopLeft, {-5, 5}}, Side::Right);
}

}  // namespace game
