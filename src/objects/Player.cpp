/*
 * Turns the pad's input into speed, pictures and jump state. Each frame updateManually handles a
 * jump first, then the direction, then the recording. A jump puts him in the air, and only land
 * brings him back to the ground, once he has been seen falling. Death is final here: walk, jump
 * and idle all do nothing afterwards.
 */
#include "objects/Player.h"

#include "app/AudioManager.h"

namespace game {

namespace {

/// Much narrower than his picture, so that near misses are misses.
constexpr Size BODY_SIZE{20, 48};

}  // namespace

bool Player::init() {
    setType(TYPE_PLAYER);
    walkAction_ = repeatForever(animate({"Player_walk_1.png", "Player_walk_2.png"}, 0.2f));
    jumpAction_ = repeatForever(animate({"Player_jump.png"}, 1));
    AudioManager::preloadEffect("Audio_jump.mp3");
    return resources().loadSheet("Player.plist") && setPicture("Player_idle.png");
}

Player* Player::createForReplay(Player& source) {
    auto* ghost = engine::create<Player>();
    // The recording moves to the ghost, and the source goes on with an empty one.
    ghost->replayManager_ = std::exchange(source.replayManager_, {});
    ghost->startedAtRespawn = source.startedAtRespawn;
    return ghost;
}

void Player::createPlayerBox2dObjectWithPolyShape(PhysicsWorld* world) {
    createBox2dObjectWithPolyShape(world, BODY_SIZE);
    setFriction(0);
}

void Player::updateManually() {
    if (jumpState == JumpState::InAir && getSpeed().y < 0) {
        canLand_ = true;
    }
    if (takesInput()) {
        if (jumpInput) {
            jump();
            isIdle_ = false;
        }
        followDirection();
    }
    if (ReplayManager::isReplayAllowedInConfig()) {
        // Outside the input check, so that a dead or locked hero is recorded too.
        replayManager_.updateSave(*this, isCrying);
    }
}

void Player::followDirection() {
    const bool stands = inputDirection == eDirection::None && !autoRun;
    if (stands) {
        idle(false);
    } else if (inputDirection == eDirection::Left) {
        moveLeft();
    } else {
        moveRight();
    }
    // Set last, because idle compares against the state of the frame before.
    isIdle_ = stands;
}

void Player::walk(bool right) {
    const float speed = walkSpeed * (autoRun ? 2.0f : 1.0f) * (right ? 1.0f : -1.0f);
    // At the wanted speed already, the walk animation must not restart every frame. With autoRun
    // the speed is 7 * 2 = 14, or -14 to the left.
    if (isDead_ || getSpeed().x == speed) {
        return;
    }
    setSpeedX(speed);
    stopAllActions();
    runAction(jumpState == JumpState::InAir ? jumpAction_ : walkAction_);
    facingRight = right;
    applyFacing();
}

void Player::jump() {
    // Both are needed: after walking off a ledge the state is still OnGround, but nothing is left
    // under his feet.
    if (isDead_ || jumpState != JumpState::OnGround || getObjectOnFoot().empty()) {
        return;
    }
    jumpState = JumpState::InAir;
    // A touch on the way up must not count as a landing.
    canLand_ = false;
    playSound("Audio_jump.mp3");
    setSpeedY(JUMP_SPEED);
    stopAllActions();
    applyFacing();
    runAction(jumpAction_);
    jumpFunc();
}

void Player::idle(bool force) {
    if (isDead_ || (isIdle_ && !force)) {
        return;
    }
    setSpeedX(0);
    stopAllActions();
    if (jumpState == JumpState::InAir) {
        runAction(jumpAction_);
    } else {
        mySetSpriteFrame(idleFrameName);
    }
    applyFacing();
}

void Player::land() {
    if (jumpState == JumpState::InAir && canLand_) {
        jumpState = JumpState::OnGround;
        // Forced, since he may count as idle already and would keep the jump picture.
        idle(true);
    }
}

bool Player::markDead() {
    // The body is checked first, so a hero without one is not marked dead. Only the first
    // successful call answers true.
    return getBody() && !std::exchange(isDead_, true);
}

void Player::dead(bool withFall) {
    if (!markDead()) {
        return;
    }
    setSpeedX(0);
    applyFacing();
    if (withFall) {
        runDeadWithFallAction(cryFrameDelay);
    } else {
        stopAllActions();
        mySetSpriteFrame("Player_cry.png");
    }
}

void Player::runDeadWithFallAction(float frameDelay) {
    stopAllActions();
    isCrying = true;
    runAction(sequence(animate({"Player_cry.png", "Player_cry_2.png"}, frameDelay),
                       showPicture("Player_cry_3.png"), call([this] { isCrying = false; })));
}

void Player::applyFacing() {
    setScaleX(std::abs(getScaleX()) * (facingRight ? 1.0f : -1.0f));
}

}  // namespace game
