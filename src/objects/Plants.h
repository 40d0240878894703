#pragma once

// The units of the lane defence. The stage places them, builds their bodies and decides their fate.

#include "objects/GameObject.h"

namespace game {

/// What a plant needs of the layer that it stands on.
class PlantHost {
public:
    virtual ~PlantHost() = default;
    virtual bool isPausedByHint() const = 0;
    virtual void applyUpdate(GameObject* prop) = 0;
};

class Plant : public GameObject {
public:
    explicit Plant(std::string picture);

protected:
    bool getSensor() const override { return true; }
    /// Whether `interval` has passed on the slow clock since `lastTime`, which then becomes the present.
    bool isDue(double& lastTime, float interval) const;
    /// Makes a coin jump out. Answers false for a plant that has not been placed yet.
    bool popCoin();

private:
    GameObject* gold_ = nullptr;
};

/// Pays a coin every few seconds.
class PlantFlower : public Plant {
public:
    PlantFlower();

    void update(float dt) override;
    void produceMoney();

    /// Told the coin's worth.
    Callback<int> moneyProducedFunc;

private:
    /// So that the first coin comes after two seconds.
    double lastProduceTime_ = -5;
};

/// Shoots to the right every few seconds.
class PlantGun : public Plant {
public:
    PlantGun();

    void update(float dt) override;
    void fire();

private:
    double lastFireTime_ = 0;
};

/// The enemy, with one of four angry faces.
class PlantSlime : public Plant {
public:
    PlantSlime();

    void hurt() { --hp; }
    void produceMoney();

    Callback<> moneyProducedFunc;
    /// Its own face, to go back to after showing another.
    std::string frameName;
    int hp = 1;

protected:
    b2BodyType getInitBodyType() const override { return b2_dynamicBody; }
};

}  // namespace game
