#include "stages/chapter7/Stage7_1Layer.h"

#include "stages/patterns/JumpingFish.h"

namespace game {

REGISTER_SCENE(Stage7_1Scene);

namespace {

/// The step of the stage's script that the hero's opening words stand for.
enum ScriptStep { INTRO = 9 };

using enum SlimeKind;

constexpr SlimeArrival SLIMES[] = {
    {1, 0},  {18, 2}, {20, 0}, {32, 1},           {35, 0},           {35, 2},
    {43, 0}, {45, 1}, {45, 2}, {51, 0, Spinning}, {51, 1, Spinning}, {51, 2, Spinning},
};
constexpr SlimeArrival LAST_WAVE[] = {
    {7, 0, ShovelOnly},  {7, 1, ShovelOnly},  {7, 2, ShovelOnly},  {10, 0, ShovelOnly}, {10, 1, ShovelOnly},
    {10, 2, ShovelOnly}, {13, 0, ShovelOnly}, {13, 1, ShovelOnly}, {13, 2, ShovelOnly},
};
constexpr int MIDDLE_LANE = 1;
constexpr int SHOVEL_ONLY_HP = 20;
constexpr int AWARD = 1000;

}  // namespace

Stage7_1Layer::Stage7_1Layer()
    : LaneDefenceLayer({.map = "TMX_7_1.tmx",
                        .helloKey = "STAGE7_1_HELLO_1",
                        .introKey = "STAGE7_1_PLAYER_1",
                        .introStep = INTRO,
                        .slimes = SLIMES}),
      shovelOnlyLeft_(std::size(LAST_WAVE)) {}

void Stage7_1Layer::initStageWithPhysics() {
    LaneDefenceLayer::initStageWithPhysics();
    for (int lane = 0; lane < LANES; ++lane) {
        addFish(lane);
    }
}

void Stage7_1Layer::update(float dt) {
    LaneDefenceLayer::update(dt);
    updateSlimeDialogPosition();
}

void Stage7_1Layer::addFish(int lane) {
    GameObject* fork = addScenery("Fork.png", centered(140, 145 + 100 * static_cast<float>(lane)), Z_MARKS);
    GameObject* fish = GameObject::create("Fish_1.png");
    fish->setRotation(90);
    fish->setScaleX(-1);
    addProp(fish, centered(fork->getMidX() - 3, fork->getMaxY() + 7), dynamicSensor, Z_OVER_SLIMES);
    fish->beginContactFunc = [this, fish](Sprite* other, b2Contact*, b2Vec2) {
        fishMeets(fish, asGameObject(other));
    };
}

// The first slime to reach a fish sends it through the whole lane, so each lane is swept only once.
void Stage7_1Layer::fishMeets(GameObject* fish, GameObject* other) {
    if (other->getType() == TYPE_SLIME) {
        if (!std::exchange(fish->triggered, true)) {
            playSound("Audio_missile.mp3");
            fish->setSpeed(8, 0);
            fish->runAction(fishWriggle());
        }
        killSlime(other);
    } else if (isBullet(other, BulletState::Reflected)) {
        playSound("Audio_brick_broken.mp3");
        remove(fish);
        remove(other);
    }
}

void Stage7_1Layer::equipSlime(PlantSlime* slime, int lane) {
    if (stageTagOf<SlimeKind>(slime) == Spinning) {
        makeSpinning(slime, lane);
    } else {
        makeShovelOnly(slime);
    }
}

void Stage7_1Layer::shootSlime(PlantSlime* slime, GameObject* bullet) {
    if (stageTagOf<SlimeKind>(slime) != Spinning) {
        LaneDefenceLayer::shootSlime(slime, bullet);
        return;
    }
    playSound("Audio_ting.mp3");
    bullet->setSpeed(-bullet->getSpeed().x, 0);
    setStageTag(bullet, BulletState::Reflected);
}

void Stage7_1Layer::slimeDied(GameObject* slime) {
    if (slime == reflectSlimeInMiddle_) {
        reflectSlimeInMiddle_ = nullptr;
        discard(slimeTalkBox_);
    }
    const auto kind = stageTagOf<SlimeKind>(slime);
    if (kind == Spinning && --reflectorsLeft_ == 0) {
        reflectSlimesFinished();
    } else if (kind == ShovelOnly && --shovelOnlyLeft_ == 0) {
        gotoWin(1);
    }
}

// It keeps the plain slime's hit points: no bullet ever hurts it, as every one is sent back.
void Stage7_1Layer::makeSpinning(PlantSlime* slime, int lane) {
    slime->mySetSpriteFrame("StagePlant_slime_hurt.png");
    slime->runAction(repeatForever(rotateBy(1, -360)));
    if (lane == MIDDLE_LANE) {
        reflectSlimeInMiddle_ = slime;
        makeSlimeDialog();
    }
}

void Stage7_1Layer::makeSlimeDialog() {
    // Among the slimes, so that it comes out of the thicket with its slime.
    slimeTalkBox_ = addChild(TalkBox2::createBeside(localized("STAGE7_1_SLIME_1"), 200), Z_SLIMES);
    slimeTalkBox_->show(0.1f);
}

// As the slime's child, the bubble would spin with it. Behind the slime it would run off the screen until the
// slime is well in, so until then it goes in front of the slime, turned.
void Stage7_1Layer::updateSlimeDialogPosition() {
    if (!slimeTalkBox_) {
        return;
    }
    const Vec2 slime = reflectSlimeInMiddle_->getPosition();
    const float behindRight = convertToWorldSpace({slime.x + 43, 0}).x + slimeTalkBox_->myGetWidth();
    const bool fitsBehind = behindRight <= visibleSize().width;
    slimeTalkBox_->turnTo(fitsBehind ? Side::Left : Side::Right);
    place(slimeTalkBox_,
          fitsBehind ? leftTop(slime.x + 43, slime.y + 39) : rightTop(slime.x - 43, slime.y + 39));
}

// The middle slime's bubble would be hidden here too, but it has gone with its slime already.
void Stage7_1Layer::reflectSlimesFinished() {
    playSound("Audio_money_paid.mp3");
    getControls()->addMoney(AWARD);
    showTopBanner(localized("STAGE7_1_BANNER_AWARD"), 6);
    makeSlimeLevels(LAST_WAVE);
}

void Stage7_1Layer::makeShovelOnly(PlantSlime* slime) {
    slime->mySetSpriteFrame("StagePlant_slime_shovelable.png");
    slime->hp = SHOVEL_ONLY_HP;
    slime->listenToTouches(
        {.swallows = true, .began = [this, slime](const Touch& touch) { return digUp(slime, touch); }});
}

bool Stage7_1Layer::isHuntingWithShovel() const {
    return reflectorsLeft_ == 0 && getControls()->getSelectedTool() == LaneTool::Shovel;
}

// In the last wave the shovel is for slimes, and is not offered the player's own units.
void Stage7_1Layer::refreshShadowLayer() {
    if (!isHuntingWithShovel()) {
        LaneDefenceLayer::refreshShadowLayer();
    }
}

// The slime may have been shot dead in this very step.
bool Stage7_1Layer::digUp(GameObject* slime, const Touch& touch) {
    if (!isHuntingWithShovel() || !CooUtil::isNodeContainsTouch(slime, touch) || !slime->isVisible()) {
        return false;
    }
    // Reported at every dig, as it counts only once.
    reportAchievement("SlimeKiller");
    killSlime(slime, {"Audio_brick_broken.mp3", SLIME_CRY});
    GameObject* dig =
        addScenery("StagePlant_slime_shovel_1.png", centered(slime->getPosition()), Z_OVER_SLIMES);
    dig->runAction(
        sequence(delay(0.1f), showPicture("StagePlant_slime_shovel_2.png"), delay(0.1f), removeSelf()));
    return true;
}

}  // namespace game
