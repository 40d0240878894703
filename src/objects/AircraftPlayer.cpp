/*
 * Turns the player's input into sideways speed and shots. Firing is timed by the object's own
 * calculated time, which init has to switch on.
 */
#include "objects/AircraftPlayer.h"

#include "app/AudioManager.h"

namespace game {

namespace {

/// In metres a second.
constexpr float SLIDE_SPEED = 10;
// In seconds.
constexpr double FIRE_INTERVAL = 0.4;
constexpr double TRIPLE_FIRE_INTERVAL = 1.2;

}  // namespace

bool AircraftPlayer::init() {
    setType(TYPE_PLAYER);
    AudioManager::preloadEffect("Audio_lazer.mp3");
    setNeedCalculateTime();
    scheduleUpdate();
    return setPicture("Aircraft_normal.png");
}

void AircraftPlayer::updateManually() {
    if (!takesInput()) {
        return;
    }
    if (fireInput) {
        fire();
    }
    followDirection();
}

void AircraftPlayer::moveLeft() {
    if (!isDead()) {
        setSpeed(-SLIDE_SPEED, 0);
    }
}

void AircraftPlayer::moveRight() {
    if (!isDead()) {
        setSpeed(SLIDE_SPEED, 0);
    }
}

void AircraftPlayer::idle(bool /*force*/) {
    setSpeed(0, 0);
}

void AircraftPlayer::dead(bool /*withFall*/) {
    if (markDead()) {
        setSpeed(0, 0);
        mySetSpriteFrame("Aircraft_dead.png");
    }
}

void AircraftPlayer::fire() {
    // A shot at 2.0 seconds allows the next from 2.4, or from 3.2 in triple mode. The mode is read
    // when firing is tried, so switching it also changes a wait already under way.
    if (getCalculatedTime() - lastFireTime_ >= (tripleMode_ ? TRIPLE_FIRE_INTERVAL : FIRE_INTERVAL)) {
        lastFireTime_ = getCalculatedTime();
        fireFunc();
    }
}

}  // namespace game
