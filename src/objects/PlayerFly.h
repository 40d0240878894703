#pragma once

#include "objects/Player.h"

namespace game {

/// A hero who can flap. From the first flap on he drifts the way he faced, and the directions do nothing.
class PlayerFly : public Player {
public:
    void updateManually() override;
    void idle(bool force) override;
    void fly();

    bool hasFlown = false;

private:
    bool isFlapping_ = false;
};

}  // namespace game
