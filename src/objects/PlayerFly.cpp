/*
 * Adds flapping to the walking hero: a flap throws him up and leaves him drifting the way he
 * faces, with the pad's direction overridden until he dies.
 */
#include "objects/PlayerFly.h"

#include "app/AudioManager.h"

namespace game {

namespace {

// In metres a second.
constexpr float DRIFT_SPEED = 5;
constexpr float FLAP_SPEED = 15;

}  // namespace

void PlayerFly::updateManually() {
    Player::updateManually();
    if (takesInput() && flyInput) {
        fly();
        isIdle_ = false;
        // One press gives one flap.
        flyInput = false;
    }
}

void PlayerFly::idle(bool force) {
    // Idling would zero the drift and stop the sequence whose last step clears isFlapping_.
    if (!isFlapping_) {
        Player::idle(force);
    }
}

void PlayerFly::fly() {
    if (isDead()) {
        return;
    }
    const float drift = facingRight ? DRIFT_SPEED : -DRIFT_SPEED;
    playSound("Audio_jump.mp3");
    setSpeed(drift, FLAP_SPEED);
    stopAllActions();
    isFlapping_ = true;
    runAction(sequence(showPicture("Player_fly_2.png"), delay(0.2f), showPicture("Player_fly_1.png"),
                       call([this] { isFlapping_ = false; })));
    idleFrameName = "Player_fly_1.png";
    // Outlasts the flap; the next one replaces it with its own drift.
    setUpdateFunc([this, drift] {
        if (!isDead()) {
            inputDirection = eDirection::None;
            setSpeedX(drift);
        }
    });
    hasFlown = true;
}

}  // namespace game
