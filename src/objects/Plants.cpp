/*
 * Times what the plants produce. Each frame the flower and the gun ask isDue whether their
 * interval has passed; then the flower pays through popCoin and the gun adds a bullet to its
 * parent. Their constructors start the slow clock, without which isDue would never come true. The
 * slime has no timer here and pays when produceMoney is called.
 */
#include "objects/Plants.h"

#include "app/AudioManager.h"
#include "app/MiscUtil.h"

namespace game {

namespace {

// In seconds.
constexpr float PRODUCE_INTERVAL = 7;
constexpr float FIRE_INTERVAL = 2;

constexpr int Z_FLYING_THINGS = 70;
constexpr int COIN_WORTH = 10;

}  // namespace

Plant::Plant(std::string picture) : GameObject(std::move(picture)) {
    setType(TYPE_SENSOR);
}

bool Plant::isDue(double& lastTime, float interval) const {
    const auto* host = dynamic_cast<const PlantHost*>(getParent());
    if ((host && host->isPausedByHint()) || !getBody() || getCalculatedTime() - lastTime <= interval) {
        return false;
    }
    // Set to the present, not moved on by one interval, so time spent under a hint yields one shot
    // or coin afterwards, not a burst.
    lastTime = getCalculatedTime();
    return true;
}

bool Plant::popCoin() {
    if (getPositionX() <= 0 || getPositionY() <= 0 || !getParent()) {
        return false;
    }
    if (!gold_) {
        gold_ = GameObject::create("Gold.png", getParent(), true, Z_FLYING_THINGS);
        gold_->setScale(0.7f);
    }
    gold_->setPosition(getPosition() + Vec2{0, 24});
    gold_->setVisible(true);
    // The one coin is reused, so an unfinished jump must not go on moving or hiding it.
    gold_->stopAllActions();
    gold_->runAction(sequence(moveBy(0.2f, {0, 70}), vanish()));
    playSound("Audio_gold.mp3");
    return true;
}

PlantFlower::PlantFlower() : Plant("StagePlant_flower.png") {
    setNeedCalculateTime();
}

void PlantFlower::update(float dt) {
    Plant::update(dt);
    if (isDue(lastProduceTime_, PRODUCE_INTERVAL)) {
        produceMoney();
    }
}

void PlantFlower::produceMoney() {
    // A failed pop pays nothing, yet the interval is used up, as isDue has already reset the time.
    if (popCoin()) {
        moneyProducedFunc(COIN_WORTH);
    }
}

PlantGun::PlantGun() : Plant("StagePlant_gun_1.png") {
    setNeedCalculateTime();
}

void PlantGun::update(float dt) {
    Plant::update(dt);
    if (isDue(lastFireTime_, FIRE_INTERVAL)) {
        fire();
    }
}

void PlantGun::fire() {
    auto* host = dynamic_cast<PlantHost*>(getParent());
    if (!getWorld() || !host) {
        return;
    }
    auto* bullet = addTo(getParent(), GameObject::create("RoundBullet.png"),
                         centered(getPosition() + Vec2{40, 20}), Z_FLYING_THINGS);
    bullet->createBox2dObjectWithPolyShape(getWorld());
    // Gravity does not act on a kinematic body, so the bullet flies level at constant speed.
    bullet->setBodyType(b2_kinematicBody);
    bullet->setSpeed(8, 0);
    bullet->setType(TYPE_BULLET);
    setStageTag(bullet, 0);
    bullet->removeNodeOnRemove = true;
    host->applyUpdate(bullet);

    mySetSpriteFrame("StagePlant_gun_2.png");
    runAction(sequence(delay(0.4f), showPicture("StagePlant_gun_1.png")));
    playSound("Audio_bullet.mp3");
}

PlantSlime::PlantSlime()
    : Plant(formatText("StagePlant_slime_angry_%d.png", MiscUtil::getRandom(1, 4))),
      frameName(getPicture()) {}

void PlantSlime::produceMoney() {
    if (popCoin()) {
        moneyProducedFunc();
    }
}

}  // namespace game
