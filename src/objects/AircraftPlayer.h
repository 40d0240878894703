#pragma once

#include "objects/Player.h"

namespace game {

/// The shooter's craft: it slides left and right and fires at a limited rate.
class AircraftPlayer : public Player {
public:
    bool init() override;
    void updateManually() override;
    void moveLeft() override;
    void moveRight() override;
    void idle(bool force) override;
    void dead(bool withFall) override;

    /// Calls fireFunc, unless the last shot was too recent.
    void fire();
    /// Triple shots take three times as long to reload.
    void setTripleMode(bool on) { tripleMode_ = on; }
    bool isTripleMode() const { return tripleMode_; }

    Callback<> fireFunc;

private:
    double lastFireTime_ = 0;
    bool tripleMode_ = false;
};

}  // namespace game
