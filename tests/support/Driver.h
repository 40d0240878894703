#pragma once

#include <deque>
#include <random>

#include "stage/PlatformStageScene.h"
#include "support/GameDriver.h"

namespace support {

/// The buttons of the pad. Action is the one that jumps, flies or fires.
enum class Pad { Left, Right, Action };

/// The whole player: one who also steers the hero of a physics stage. Places are in points on the map, and
/// the hero's x is that of his middle. A move fails as soon as he dies, and ends early if the stage is won.
class Driver : public GameDriver {
public:
    enum class Controls { Keys, Fingers };
    static constexpr int LONGEST_LAG = 3;
    static constexpr engine::Size HERO_SIZE{20, 48};

    using GameDriver::GameDriver;

    /// Keys, unless told otherwise. Fingers touch the pad's buttons wherever these are.
    void useControls(Controls controls) { controls_ = controls; }
    /// From now on each press and release on the pad comes up to LONGEST_LAG frames late.
    void reactWithLag(unsigned seed) { lag_.emplace(seed); }

    // The pad. Holding one direction lets go of the other. Only `press` takes time.
    void hold(Pad button);
    void release(Pad button);
    void releaseAll() override;
    void press(Pad button);
    /// Holds the button until the condition holds, then lets go.
    void holdUntil(Pad button, const Condition& condition, const std::string& what, float seconds = PATIENCE);

    // Looking at the pad and the hero.
    const game::DPadLayer& pad();
    const game::Player& hero();
    float heroX();
    /// The height of his soles.
    float heroFeet();
    /// In points a second.
    engine::Vec2 heroSpeed();
    bool isGrounded();
    bool isDead();
    /// Where a point of the map is on the screen just now.
    engine::Vec2 onScreen(engine::Vec2 mapPoint);

    // His moves.
    /// Runs until he passes x, and keeps running.
    void runTo(float x);
    /// Walks to x and stands there: within 2 points, or 6 with lag.
    void stopAt(float x);
    void stop();
    /// Waits for the ground and takes off. A held direction stays held.
    void jump();
    /// Waits in a jump until his soles are this high.
    void riseTo(float y);
    /// Steers through the air to x and drops there, until he has landed; which is short of x if it is too
    /// far.
    void landAt(float x);
    void jumpTo(float x);
    /// Jumps straight up until his soles are at y, and only then steers to x: onto a ledge over his head.
    void climbTo(float x, float y);
    /// Jumps and lands again, so many times.
    void hop(int times = 1);
    /// Walks to x, off an edge if need be, and waits for the ground.
    void dropAt(float x);
    /// Walks to x and hops there, at whatever hangs above.
    void knockAt(float x, int times = 1);
    /// Runs right until the story takes the pad away.
    void runIntoCutscene();
    void waitUntilLanded();
    /// As waitUntil, but fails at once if he dies.
    void surviveUntil(const Condition& condition, const std::string& what, float seconds = PATIENCE);

protected:
    void beforeFrame() override;
    void forgetInput() override;
    std::string whereabouts() const override;

private:
    struct Intent {
        int frame;
        Pad button;
        bool down;
    };

    void keepHolding(Pad button);
    void intend(Pad button, bool down);
    void carryOut(const Intent& intent);
    void waitForHands();
    Pad directionTo(float x);
    bool mustBrakeFor(float x, Pad direction);

    Controls controls_ = Controls::Keys;
    std::optional<std::mt19937> lag_;
    std::set<Pad> held_;
    std::deque<Intent> intents_;
};

}  // namespace support
