#include "stages/chapter9/Stage9_2Layer.h"

#include "objects/ShapeCache.h"
#include "stage/StageMap.h"
#include "stages/patterns/ExitSpark.h"
#include "stages/patterns/Traps.h"

namespace game {

REGISTER_SCENE(Stage9_2Scene);

namespace {

constexpr const char* HILL_SHAPES = "Hill_1.plist";

constexpr float GROUND_Y = 264;
constexpr float TUNNEL_FLOOR = 96;
constexpr float TUNNEL_ROOF = 168;
/// The camera pretends that the world ends here, until the hero walks on regardless.
constexpr float FALSE_END = 2088;
constexpr Color INK{27, 27, 31};
constexpr Vec2 MISSILE_SILO{360, 480};
/// A landing faster than this many metres a second pushes the missile down: it takes a full jump.
constexpr float PUSHING_SPEED = 25;
constexpr int MOST_PUSHES = 4;

}  // namespace

Stage9_2Layer::Stage9_2Layer() : PlatformStageLayer("TMX_9_2.tmx", {192, 552}) {}

// A hill without its outline would never sting.
bool Stage9_2Layer::loadOwnFiles() {
    return ShapeCache::sharedInstance().addShapesWithFile(HILL_SHAPES);
}

void Stage9_2Layer::initStageWithPhysics() {
    cutToPlayer();
    getPlayer()->cryFrameDelay = 0.2f;
    addSawHill();
    addQuestionBricks();
    addCaveIn(360, 1, tiles(14.2f, 4, 1, 3), Z_GROUND);
    if (!isPastCheckpoint()) {
        addLazers();
    }
    addCaveIn(600, 6, tiles(31, 4, 1, 3), Z_GROUND + 1);
    addScenery("Sign_3.png", leftBottom(600, TUNNEL_FLOOR), Z_GROUND);
    addStaircase();
    addCheckpoint(tiles(36, 11, 1, 20), {840, GROUND_Y});
    addWarpPipe(63, 5);
    addWarpPipe(71, 6);
    addWarpPipe(79, 7);
    addWall(tiles(87, 4, 1, 3));
    makeNextStageSpark(*this, middleBottom(2232, GROUND_Y));
    addCup();
}

// The tunnel and the exit stay out of view until the hero has found them.
Vec2 Stage9_2Layer::calculateViewPoint(Vec2 point) {
    const Vec2 hero = getPlayer()->getPosition();
    if (hero.y >= TUNNEL_ROOF) {
        point.y = std::max(point.y, TUNNEL_ROOF + screenCenter().y);
    }
    if (hero.y <= GROUND_Y || hero.x <= FALSE_END) {
        point.x = std::min(point.x, FALSE_END - screenCenter().x);
    }
    return PlatformStageLayer::calculateViewPoint(point);
}

bool Stage9_2Layer::isPastCheckpoint() const {
    return getParentScene<PlatformStageScene>()->respawnPoint.x > 0;
}

void Stage9_2Layer::addSawHill() {
    GameObject* hill = addScenery("Hill_1.png", leftBottom(144, GROUND_Y), Z_GROUND);
    hill->createBox2dObjectWithPList(getWorld(), HILL_SHAPES, "Hill_1");
    hill->setSensor(true);
    onFirstTouch(hill, [this, hill] {
        hill->mySetSpriteFrame("Hill_1_saw.png");
        stingHero(*this, true);
    });
}

void Stage9_2Layer::addQuestionBricks() {
    addSwitchBrick({288, 360}, 2);
    addSwitchBrick({384, 360}, 1);
    addSwitchBrick({312, 480}, 0);

    UnknownBrick* silo = addQuestionBrick(leftBottom(MISSILE_SILO), Z_GROUND, staticSolid.edges());
    silo->setUpsideDown(true);
    silo->setScaleY(-1);
    silo->knockedFunc = [this] { launchMissile(); };

    addHiddenBrick(leftBottom(480, 360), Z_GROUND, staticSolid.edges());
}

void Stage9_2Layer::addSwitchBrick(Vec2 corner, std::size_t lazer) {
    addQuestionBrick(leftBottom(corner), Z_GROUND, staticSolid.edges())->knockedFunc = [this, lazer] {
        unKnocked(lazer);
    };
}

void Stage9_2Layer::addLazers() {
    for (const float x : {576.0f, 672.0f, 768.0f}) {
        GameObject* picture = addScenery("Stage9_2_lazer_1.png", middleBottom(x, 360), Z_FRONT);
        picture->runAction(repeatForever(
            animate({"Stage9_2_lazer_1.png", "Stage9_2_lazer_3.png", "Stage9_2_lazer_2.png"}, 0.15f)));

        GameObject* beam = onEnter({x - 12, 360, 24, 480}, [this] { stingHero(*this, true); });
        // Only a dynamic body notices the kinematic missile.
        beam->setBodyType(b2_dynamicBody);
        beam->getBody()->SetGravityScale(0);
        beam->beginContactFunc = [this](Sprite* other, b2Contact*, b2Vec2) {
            if (other == missile_) {
                doJob([this] { broken(missile_); });
            }
        };
        lazers_.push_back({picture, beam});
    }
}

void Stage9_2Layer::unKnocked(std::size_t lazer) {
    if (!isPastCheckpoint()) {
        lazers_.at(lazer).picture->setVisible(false);
        remove(lazers_.at(lazer).beam);
        playSound("Audio_misc_1.mp3");
    }
}

// A stretch of the tunnel's roof, all the way up to the grass, comes down on whoever touches the trigger.
void Stage9_2Layer::addCaveIn(float left, int columns, const Rect& trigger, int z) {
    std::vector<GameObject*> blocks;
    for (int column = 0; column < columns; ++column) {
        const float x = left + BRICK * static_cast<float>(column);
        GameObject* lower = addProp("BrickGround.png", leftBottom(x, TUNNEL_ROOF), staticSolid.edges(), z);
        // Bare ground blocks would do, but without the roof's outline the block would give itself away.
        lower->addChild(create<LayerColor>(INK, Size{BRICK, 2}));
        blocks.push_back(lower);
        blocks.push_back(
            addProp("BrickGround.png", leftBottom(x, TUNNEL_ROOF + BRICK), staticSolid.edges(), z));
    }
    onEnter(trigger, [this, blocks] {
        playSound("Audio_shit_fly.mp3");
        for (GameObject* block : blocks) {
            block->setBodyType(b2_dynamicBody);
            makeDeadly(block);
            letPlayerThrough(block);
        }
    });
}

void Stage9_2Layer::addStaircase() {
    constexpr std::array HEIGHTS{1, 2, 3, 4, 5, 6, 6};
    for (std::size_t column = 0; column < HEIGHTS.size(); ++column) {
        for (int row = 0; row < HEIGHTS.at(column); ++row) {
            const Vec2 offset{static_cast<float>(column), static_cast<float>(row)};
            GameObject* stair = addStair(Vec2{1080, GROUND_Y} + offset * BRICK, 11 + row);
            // The very last one only looks safe.
            if (column + 1 < HEIGHTS.size() || row + 1 < HEIGHTS.back()) {
                addTo(stair, create<Sprite>("Saw2.png"), leftBottom(0, BRICK));
                addTo(stair, create<Sprite>("Saw2.png"), leftBottom(BRICK / 2, BRICK));
            }
        }
    }
}

GameObject* Stage9_2Layer::addStair(Vec2 corner, int z) {
    GameObject* stair = addProp("Brick.png", leftBottom(corner), staticSolid.edges(), z);
    stair->playerBeginContactFunc = [this, stair](b2Vec2 normal) {
        // Any touch from above would sting, but from the side his feet also meet the frame's lower edge.
        if (normal.y < 0 && getPlayer()->getMinY() > stair->getMidY()) {
            stingHero(*this, true);
        }
    };
    stair->beginContactFunc = [this, stair](Sprite* other, b2Contact*, b2Vec2) {
        // Each touch of the missile would break it, but the missile meets its edges one by one.
        if (other == missile_ && !std::exchange(stair->triggered, true)) {
            missile_->mySetSpriteFrame("Missile_gbu_2.png");
            doJob([this, stair] { broken(stair); });
        }
    };
    return stair;
}

void Stage9_2Layer::launchMissile() {
    playSound("Audio_missile.mp3");
    missile_ = addProp("Missile_gbu_1.png", leftBottom(MISSILE_SILO), kinematicSolid, Z_GROUND - 1);
    missile_->setSpeed(3.8f, 0);
    missile_->playerPreSolveFunc = [this](b2Contact* contact, b2Vec2 normal) {
        carryPlayer(contact, normal);
    };
    missile_->setUpdateFunc([this] { steerMissile(); });
}

void Stage9_2Layer::carryPlayer(b2Contact* contact, b2Vec2 normal) {
    if (normal.y < 0 && getPlayer()->getSpeed().y < -PUSHING_SPEED && ++missilePushCount_ <= MOST_PUSHES) {
        doJob([this] {
            missile_->setPositionY(missile_->getPositionY() - BRICK);
            missile_->forceUpdateBox2dTransformByNode();
        });
    }
    if (normal.y == 0 || getPlayer()->getMinY() < missile_->getMaxY() - 4) {
        contact->SetEnabled(false);
    }
}

// Just before the staircase it drops its rider and starts to notice bricks; behind it, it is spent.
void Stage9_2Layer::steerMissile() {
    if (missile_->getMinX() > 1416) {
        remove(missile_);
    } else if (missile_->getMaxX() > 1068 && !std::exchange(missile_->triggered, true)) {
        missile_->setSensor(true);
        missile_->setBodyType(b2_dynamicBody);
        missile_->getBody()->SetGravityScale(0);
    }
}

// The label promises one chapter less than the pipe delivers.
void Stage9_2Layer::addWarpPipe(float column, int chapter) {
    const GameObject* pipe = addScenery("Pipe_low.png", leftBottom(tile(column, 11)), Z_FRONT);
    addWall(tiles(column, 11, 1, 5));
    addWall(tiles(column + 3, 11, 1, 5));
    onEnter(tiles(column + 1, 11, 2, 2), [chapter] {
        playSound("Audio_misc_2.mp3");
        StageMap::leaveForStage(chapter, 1);
    });
    addTo(this, MyLabelTTF::create(formatText("%d-%d", chapter - 1, 1), {.size = 16}),
          centered(pipe->getMidX(), 360), 31);
}

void Stage9_2Layer::addCup() {
    GameObject* cup =
        addObject("Cup.png", middleBottom(2064, TUNNEL_FLOOR), kinematicSensor.ledByNode(), Z_GROUND);
    cup->playerBeginContactFunc = [this, cup] {
        reportAchievement("Explorer");
        playSound("Audio_gold.mp3");
        remove(cup);
    };
}

}  // namespace game
