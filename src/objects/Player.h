#pragma once

#include "objects/Creature.h"
#include "objects/PadInput.h"
#include "objects/ReplayManager.h"

namespace game {

/// The hero of the physics stages. He walks, jumps while he stands on something, and dies crying.
class Player : public Creature {
public:
    enum class JumpState { OnGround, InAir };

    /// In metres a second; it carries him 175 points up.
    static constexpr float JUMP_SPEED = 26;

    bool init() override;

    /// A ghost: a copy without a body that takes over the source's recording.
    static Player* createForReplay(Player& source);
    void createPlayerBox2dObjectWithPolyShape(PhysicsWorld* world);

    /// Acts on the pad's input; called once a frame, after the world's step.
    virtual void updateManually();
    virtual void moveLeft() { walk(false); }
    virtual void moveRight() { walk(true); }
    void jump();
    /// Stops walking. Without `force`, only if he has not been idle already.
    virtual void idle(bool force);
    /// His feet have met something.
    void land();
    /// With a fall he goes through three pictures of crying; without, he holds the first.
    virtual void dead(bool withFall);
    void runDeadWithFallAction(float frameDelay);

    bool isDead() const { return isDead_; }
    ActionPtr getWalkAction() const { return walkAction_; }
    ReplayManager& getReplayManager() { return replayManager_; }

    eDirection inputDirection = eDirection::None;
    bool jumpInput = false;
    bool flyInput = false;
    bool fireInput = false;
    /// The pad is ignored.
    bool inputLocked = false;

    /// Walking off a ledge does not count as being in the air; only a jump and the start do.
    JumpState jumpState = JumpState::InAir;
    /// In metres a second.
    float walkSpeed = 7;
    /// Runs at double speed, and to the right unless told otherwise.
    bool autoRun = false;
    bool facingRight = true;
    /// Called each time a jump starts.
    Callback<> jumpFunc;
    std::string idleFrameName = "Player_idle.png";
    float cryFrameDelay = 1;
    /// While set, the replay records every frame, also of a hero who is not moving.
    bool isCrying = false;
    bool startedAtRespawn = false;
    bool isWinReplay = false;

protected:
    b2BodyType getInitBodyType() const override { return b2_dynamicBody; }
    bool takesInput() const { return !isDead_ && !inputLocked; }
    void followDirection();
    /// Answers false if he cannot die: he is dead already, or has no body.
    bool markDead();

    bool isIdle_ = false;

private:
    void walk(bool right);
    void applyFacing();

    ActionPtr walkAction_;
    ActionPtr jumpAction_;
    ReplayManager replayManager_;
    bool isDead_ = false;
    bool canLand_ = true;
};

}  // namespace game
