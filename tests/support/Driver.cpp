/*
 * Turns moves such as "stop at x" into presses on the pad and waits, frame by frame, for the hero
 * to carry them out. A move calls hold and release, which note in held_ what the player wants and
 * queue an Intent; beforeFrame takes the due ones from the queue and works the keys or fingers. So
 * a press takes effect only when frames pass, and a move that must leave the pad at rest ends with
 * waitForHands. Nearly all waiting goes through surviveUntil, which ends early on a win and fails
 * on a death.
 */
#include "support/Driver.h"

#include <algorithm>
#include <cmath>

namespace support {

using namespace engine;
using JumpState = game::Player::JumpState;

namespace {

/// The pad's fingers come after those that tests name.
constexpr int FIRST_PAD_FINGER = 100;
/// The hero goes on for one frame after a release; another half rounds to the nearest step.
constexpr float BRAKING_FRAMES = 1.5f;
/// Half a walking step, in points.
constexpr float CLOSE_ENOUGH = 1.4f;
// In seconds.
constexpr float LONGEST_TAKE_OFF = 1;
constexpr float LONGEST_WALK = 60;

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

// The keys stand in the order of Pad, whose value is the index; buttonOn relies on the same order.
Key keyOf(Pad button) {
    constexpr std::array keys{Key::LeftArrow, Key::RightArrow, Key::Space};
    return keys.at(static_cast<std::size_t>(button));
}

const Node& buttonOn(const game::DPadLayer& pad, Pad button) {
    const std::array buttons{pad.getBtnDir1(), pad.getBtnDir2(), pad.getBtnFunc1()};
    return *buttons.at(static_cast<std::size_t>(button));
}

// Null when another kind of scene runs or the stage has no layer yet, so callers must check.
const game::Player* findHero() {
    const auto* scene = dynamic_cast<game::PlatformStageScene*>(Director::get().getRunningScene());
    return scene && scene->getStageLayer() ? scene->getStageLayer()->getPlayer() : nullptr;
}

float feetOf(const game::Player& hero) {
    return hero.getPositionY() - Driver::HERO_SIZE.height / 2;
}

// The state alone isn't enough: there must also be something under his feet.
bool standsOnSomething(const game::Player& hero) {
    return hero.jumpState == JumpState::OnGround && !hero.getObjectOnFoot().empty();
}

}  // namespace

// Holding a button that is already held queues nothing, so moves may call this on every check.
void Driver::hold(Pad button) {
    if (button != Pad::Action) {
        release(button == Pad::Left ? Pad::Right : Pad::Left);
    }
    if (held_.insert(button).second) {
        intend(button, true);
    }
}

void Driver::release(Pad button) {
    if (held_.erase(button) > 0) {
        intend(button, false);
    }
}

void Driver::releaseAll() {
    for (const Pad button : {Pad::Left, Pad::Right, Pad::Action}) {
        release(button);
    }
}

void Driver::press(Pad button) {
    hold(button);
    release(button);
    waitForHands();
}

// The button is let go even when the wait ended early because the stage was won.
void Driver::holdUntil(Pad button, const Condition& condition, const std::string& what, float seconds) {
    const auto keepHoldingUnlessDone = [&] {
        if (condition()) {
            return true;
        }
        keepHolding(button);
        return false;
    };
    surviveUntil(keepHoldingUnlessDone, what, seconds);
    release(button);
}

/// A cutscene that switches the pad off also ends the press; a player would press again.
void Driver::keepHolding(Pad button) {
    const bool isIgnored = button != Pad::Action && hero().inputDirection == game::eDirection::None;
    // A press that is still in the queue is merely late, and one made while the pad is off would
    // be lost too. Only when neither is the case is the button let go and pressed again.
    if (isIgnored && intents_.empty() && pad().isEnabled()) {
        release(button);
    }
    hold(button);
}

void Driver::intend(Pad button, bool down) {
    // The lag is 0 to 3 frames, drawn anew for each press and release.
    int due = frame() + (lag_ ? static_cast<int>((*lag_)() % (LONGEST_LAG + 1)) : 0);
    // Hands keep their order, and no press is so short that the game misses it.
    for (const Intent& earlier : intents_) {
        // A press due at frame 13 moves its release to 14 at the earliest, even if the release by
        // itself would be due at 11.
        due = std::max(due, earlier.frame + (earlier.button == button && earlier.down ? 1 : 0));
    }
    intents_.push_back({due, button, down});
}

void Driver::beforeFrame() {
    // Looking at the front is enough, because intend never lets a later intent be due before an
    // earlier one.
    while (!intents_.empty() && intents_.front().frame <= frame()) {
        const Intent intent = intents_.front();
        intents_.pop_front();
        carryOut(intent);
    }
}

void Driver::carryOut(const Intent& intent) {
    const int finger = FIRST_PAD_FINGER + static_cast<int>(intent.button);
    // Lifts both the key and the finger, so a press also ends if the controls were changed while
    // it lasted.
    if (!intent.down) {
        releaseKey(keyOf(intent.button));
        fingerUp(finger);
    } else if (controls_ == Controls::Keys) {
        holdKey(keyOf(intent.button));
    } else {
        // The button is looked up when the finger comes down, not when the press was queued, as it
        // may have moved by then.
        fingerDown(finger, placeOf(buttonOn(pad(), intent.button)));
    }
}

void Driver::waitForHands() {
    while (!intents_.empty()) {
        waitFrames(1);
    }
}

void Driver::forgetInput() {
    GameDriver::forgetInput();
    held_.clear();
    intents_.clear();
}

const game::DPadLayer& Driver::pad() {
    return *scene<game::PlatformStageScene>().getDPadLayer();
}

const game::Player& Driver::hero() {
    const game::Player* found = findHero();
    if (!found) {
        // The line after this relies on fail not returning.
        fail("there is no hero");
    }
    return *found;
}

float Driver::heroX() {
    return hero().getPositionX();
}

float Driver::heroFeet() {
    return feetOf(hero());
}

Vec2 Driver::heroSpeed() {
    return game::toPoints(hero().getSpeed());
}

bool Driver::isGrounded() {
    return standsOnSomething(hero());
}

bool Driver::isDead() {
    return hero().isDead();
}

Vec2 Driver::onScreen(Vec2 mapPoint) {
    return hero().getParent()->convertToWorldSpace(mapPoint);
}

void Driver::surviveUntil(const Condition& condition, const std::string& what, float seconds) {
    const auto isOver = [&] {
        // Asked before death is, so a condition met in the very frame in which he dies still
        // counts as met.
        if (hasWon() || condition()) {
            return true;
        }
        if (isDead() || hasFailed()) {
            fail("the attempt failed while waiting for " + what);
        }
        return false;
    };
    waitUntil(isOver, what, seconds);
}

Pad Driver::directionTo(float x) {
    return x < heroX() ? Pad::Left : Pad::Right;
}

// Tells whether he must let go now to come to rest at x. With a walking step of 2.8 points he lets
// go 4.2 points ahead, or 8.4 with lag, whose average of 1.5 frames is added. The sign makes the
// distance positive in either direction; past x it is negative, which also means braking. If he
// stands or drifts the other way, CLOSE_ENOUGH applies.
bool Driver::mustBrakeFor(float x, Pad direction) {
    const float sign = direction == Pad::Right ? 1 : -1;
    const float frames = BRAKING_FRAMES + (lag_ ? LONGEST_LAG / 2.0f : 0);
    return (x - heroX()) * sign <= std::max(heroSpeed().x * sign * Director::TICK * frames, CLOSE_ENOUGH);
}

void Driver::runTo(float x) {
    const Pad direction = directionTo(x);
    const auto keepRunningUnlessPast = [&] {
        // The button stays down on return, which is how runTo differs from stopAt.
        keepHolding(direction);
        return directionTo(x) != direction;
    };
    surviveUntil(keepRunningUnlessPast, formatText("the hero to run to x %d", whole(x)), LONGEST_WALK);
}

void Driver::stopAt(float x) {
    // The direction is chosen once, so he doesn't turn round if he overshoots. If he is there
    // already, no button is pressed.
    const Pad direction = directionTo(x);
    holdUntil(
        direction, [&] { return mustBrakeFor(x, direction); },
        formatText("the hero to walk to x %d", whole(x)), LONGEST_WALK);
    stop();
}

void Driver::stop() {
    release(Pad::Left);
    release(Pad::Right);
    waitForHands();
}

void Driver::jump() {
    waitUntilLanded();
    // Action is let go as soon as he is in the air. That also ends a press which jumpTo made
    // beforehand.
    holdUntil(
        Pad::Action, [this] { return hero().jumpState == JumpState::InAir; }, "the hero to take off",
        LONGEST_TAKE_OFF);
}

void Driver::riseTo(float y) {
    surviveUntil([&] { return heroFeet() >= y || isGrounded(); }, "the hero to rise");
    // The wait ends on landing too, so the height is checked again; after a win it no longer
    // matters.
    if (heroFeet() < y && !hasWon()) {
        fail(formatText("the hero landed before he had risen to y %d", whole(y)));
    }
}

void Driver::landAt(float x) {
    const Pad direction = directionTo(x);
    const std::string what = formatText("the hero to land at x %d", whole(x));
    holdUntil(
        direction, [&] { return mustBrakeFor(x, direction) || isGrounded(); }, what);
    stop();
    surviveUntil([this] { return isGrounded(); }, what);
}

void Driver::jumpTo(float x) {
    waitUntilLanded();
    // Both at once, the jump first: he loses none of its length, and does not walk off an edge.
    hold(Pad::Action);
    // When x is as good as under him he jumps straight up, since even one step could carry him
    // past it.
    if (const Pad direction = directionTo(x); !mustBrakeFor(x, direction)) {
        hold(direction);
    }
    jump();
    landAt(x);
}

void Driver::climbTo(float x, float y) {
    jump();
    riseTo(y);
    landAt(x);
}

void Driver::hop(int times) {
    for (int count = 0; count < times; ++count) {
        jump();
        waitUntilLanded();
    }
}

void Driver::dropAt(float x) {
    stopAt(x);
    waitUntilLanded();
}

void Driver::knockAt(float x, int times) {
    stopAt(x);
    hop(times);
}

void Driver::runIntoCutscene() {
    const auto hasLostThePad = [this] { return !pad().isEnabled(); };
    holdUntil(Pad::Right, hasLostThePad, "a cutscene");
}

void Driver::waitUntilLanded() {
    surviveUntil([this] { return isGrounded(); }, "the hero to land");
}

std::string Driver::whereabouts() const {
    // Uses findHero, because hero would itself fail where there is none, as on a menu.
    const game::Player* found = findHero();
    if (!found) {
        return GameDriver::whereabouts();
    }
    return formatText("the hero is %s at x %d with his feet at y %d, %s",
                      found->isDead() ? "dead" : (standsOnSomething(*found) ? "on the ground" : "in the air"),
                      whole(found->getPositionX()), whole(feetOf(*found)), GameDriver::whereabouts());
}

}  // namespace support
