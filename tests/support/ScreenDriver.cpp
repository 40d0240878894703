/*
 * Plays the game on a headless platform the way a player would. Time passes only in waitFrames,
 * which the waits and gestures all end up in; each round lets a subclass act, ticks the engine,
 * counts the frame and then calls the watchers. Touches, wheel and keys go straight to the
 * director's events between ticks, and fingers_ remembers where each held finger is. Every step
 * but the waits and startEngine itself needs a launched engine. A step that cannot be taken ends
 * in fail, which saves a screenshot and throws.
 */
#include "support/ScreenDriver.h"

#include <algorithm>
#include <cmath>

#include <cxxabi.h>
#include <gtest/gtest.h>

#include "support/TextFaults.h"

namespace support {

using namespace engine;

namespace {

constexpr float SWIPE_TIME = 0.1f;
/// Long enough for a scroll view to lose the finger's speed.
constexpr float REST_TIME = 0.2f;
constexpr int FRAMES_BETWEEN_TEXT_CHECKS = 20;

// Rounds to the nearest frame, since a quotient that falls just short of a whole number would lose
// a frame if cut off. Less than half a tick gives 0.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Director::TICK));
}

// Parameterised tests have slashes in their names, which would be read as folders in the
// screenshot's path: "All/Play.Wins/3" becomes "All-Play.Wins-3".
std::string runningTestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "playthrough";
    std::ranges::replace(name, '/', '-');
    return name;
}

}  // namespace

// The old director is gone before the next is built, so the two never share the platform. frame_
// and watchers_ are left alone: now() runs on across a relaunch, and watchers stay in force.
void ScreenDriver::startEngine() {
    director_.reset();
    forgetInput();
    platform_.audio.stopMusic();
    platform_.audio.stopAllEffects();
    director_ = std::make_unique<Director>(platform_.ports());
}

// Throws by itself and not through fail, which takes a screenshot, calls director() for it and
// would never come to an end.
Director& ScreenDriver::director() {
    if (!director_) {
        throw StepFailed("nothing has been launched");
    }
    return *director_;
}

void ScreenDriver::wait(float seconds) {
    waitFrames(framesIn(seconds));
}

void ScreenDriver::waitFrames(int frames) {
    for (int count = 0; count < frames; ++count) {
        beforeFrame();
        // An engine that is paused or has ended is not ticked, but its frames still count, so a
        // wait with a time limit always runs out.
        if (director().isAnimating() && !director().hasEnded()) {
            runGame([this] { director().tick(); });
        }
        ++frame_;
        // Runs after the count, so a watcher sees the number of the frame just played. A watcher
        // must not add another: growing the vector would break this loop.
        for (const auto& watcher : watchers_) {
            watcher();
        }
    }
}

bool ScreenDriver::happensWithin(float seconds, const Condition& condition) {
    // The condition is tested before the first frame and after the last. From frame 100 with 30
    // frames to spend, that is at 100, 101 and so on to 130; with 0 seconds it is tested once and
    // no time passes.
    for (const int lastFrame = frame_ + framesIn(seconds); !condition(); waitFrames(1)) {
        if (frame_ >= lastFrame) {
            return false;
        }
    }
    return true;
}

void ScreenDriver::waitUntil(const Condition& condition, const std::string& what, float seconds) {
    if (!happensWithin(seconds, condition)) {
        fail("waited in vain for " + what);
    }
}

Node& ScreenDriver::waitUntilSeen(const NodeTest& test, const std::string& what, float seconds) {
    waitUntil([&test] { return frontMostSeen(test) != nullptr; }, what, seconds);
    // No frame passes between the last test and this second search, so it finds the node again.
    return *frontMostSeen(test);
}

Node& ScreenDriver::waitForText(const std::string& text, float seconds) {
    return waitUntilSeen(withText(text), "the text \"" + text + '"', seconds);
}

Node& ScreenDriver::waitForPicture(const std::string& picture, float seconds) {
    return waitUntilSeen(withPicture(picture), "the picture " + picture, seconds);
}

void ScreenDriver::tap(Vec2 point) {
    fingerDown(0, point);
    // Lets the game live through a frame with the finger down; the frame after the release lets it
    // answer.
    waitFrames(1);
    fingerUp(0);
    waitFrames(1);
}

void ScreenDriver::drag(Vec2 from, Vec2 to, float seconds) {
    fingerDown(0, from);
    slideFinger(0, to, seconds);
    wait(REST_TIME);
    fingerUp(0);
    waitFrames(1);
}

void ScreenDriver::swipe(Vec2 from, Vec2 to) {
    fingerDown(0, from);
    slideFinger(0, to, SWIPE_TIME);
    fingerUp(0);
    waitFrames(1);
}

void ScreenDriver::fingerDown(int finger, Vec2 point) {
    if (!Rect::of({}, director().getVisibleSize()).contains(point)) {
        fail(formatText("cannot touch (%d, %d), which is off the screen", static_cast<int>(point.x),
                        static_cast<int>(point.y)));
    }
    // emplace leaves an entry that exists as it was, so a second touch of the same finger is
    // caught without moving the first.
    if (!fingers_.emplace(finger, point).second) {
        fail(formatText("finger %d is down already", finger));
    }
    runGame([&] { director().events().touchBegan(finger, point); });
}

void ScreenDriver::slideFinger(int finger, Vec2 to, float seconds) {
    if (!fingers_.contains(finger)) {
        fail(formatText("finger %d is not down", finger));
    }
    // Each step covers an equal share of the way: from 0 to 90 in three steps, 90/3 leads to 30,
    // then 60/2 to 60, and the last is set to 90 itself, free of rounding. At least one step is
    // made, even for 0 seconds. Unlike fingerDown, this lets the target lie off the screen.
    for (int stepsLeft = std::max(framesIn(seconds), 1); stepsLeft > 0; --stepsLeft) {
        // Looked up anew for each step, as a reference kept across frames would dangle if
        // forgetInput emptied the map meanwhile.
        Vec2& point = fingers_.at(finger);
        point = stepsLeft == 1 ? to : point + (to - point) / static_cast<float>(stepsLeft);
        runGame([&] { director().events().touchMoved(finger, point); });
        waitFrames(1);
    }
}

void ScreenDriver::fingerUp(int finger) {
    // Does nothing for a finger that is not down, as after a relaunch in the middle of a gesture.
    // The touch ends where the finger was last moved to.
    if (const auto held = fingers_.extract(finger)) {
        runGame([&] { director().events().touchEnded(finger, held.mapped()); });
    }
}

void ScreenDriver::turnWheel(Vec2 point, float notches) {
    runGame([&] { director().events().wheelTurned(point, {0, notches}); });
    waitFrames(1);
}

void ScreenDriver::pressKey(Key key) {
    holdKey(key);
    waitFrames(1);
    releaseKey(key);
    waitFrames(1);
}

void ScreenDriver::holdKey(Key key) {
    runGame([&] { director().events().keyPressed(key); });
}

void ScreenDriver::releaseKey(Key key) {
    runGame([&] { director().events().keyReleased(key); });
}

Vec2 ScreenDriver::placeOf(const Node& node) {
    const std::optional<Rect> area = seenArea(node);
    if (!area) {
        fail("cannot see the " + nameOf(typeid(node)));
    }
    return area->middle();
}

std::vector<Node*> ScreenDriver::findPictures(const std::string& picture) const {
    return nodesWhere(withPicture(picture));
}

Node& ScreenDriver::findPicture(const std::string& picture) {
    const std::vector<Node*> found = findPictures(picture);
    if (found.empty()) {
        fail("found no " + picture);
    }
    return *found.back();
}

int ScreenDriver::timesHeard(const std::string& sound) const {
    return static_cast<int>(std::ranges::count(platform_.audio.played, sound));
}

// A sound played twice is listed twice.
std::vector<std::string> ScreenDriver::heardAmong(const std::set<std::string>& sounds) const {
    std::vector<std::string> heard;
    std::ranges::copy_if(platform_.audio.played, std::back_inserter(heard),
                         [&](const std::string& sound) { return sounds.contains(sound); });
    return heard;
}

void ScreenDriver::checkTexts() {
    for (const std::string& fault : textFaults()) {
        // Naming the class bypasses an override of whereabouts, which fail does use. The failure
        // is only recorded; the playthrough goes on.
        ADD_FAILURE() << fault << " " << ScreenDriver::whereabouts();
    }
}

void ScreenDriver::keepCheckingTexts() {
    afterEachFrame([this] {
        // Counts from the making of the driver, not from this call: frames 20, 40, 60. A text that
        // comes and goes between two of them is not checked.
        if (frame_ % FRAMES_BETWEEN_TEXT_CHECKS == 0) {
            checkTexts();
        }
    });
}

void ScreenDriver::keepReadable(std::function<const engine::Label*()> meantToBeRead) {
    // Once: the step that fails may be followed by frames of the test's own.
    afterEachFrame([this, meantToBeRead = std::move(meantToBeRead), failed = false]() mutable {
        const Label* text = failed ? nullptr : meantToBeRead();
        if (const auto fault = text ? readingFault(*text) : std::nullopt) {
            // Has to come first, because fail does not return.
            failed = true;
            fail(*fault);
        }
    });
}

std::string ScreenDriver::screenshot(const std::string& name) {
    std::string path = std::string(SHOTS_FOLDER) + "/" + name + ".png";
    director().draw();
    // Only an expectation, so that a picture that cannot be written does not hide the problem fail
    // is about to report.
    EXPECT_TRUE(platform_.display.saveLastFrame(path)) << "cannot write " << path;
    return path;
}

std::string ScreenDriver::whereabouts() const {
    // Takes a launch for granted. fail gets here only after its screenshot, which throws if there
    // is no director.
    const Scene* running = director_->getRunningScene();
    return formatText("in %s at frame %d", running ? nameOf(typeid(*running)) : "no scene", frame_);
}

void ScreenDriver::fail(const std::string& problem) {
    const std::string shot = screenshot("failed-" + runningTestName());
    std::string texts;
    for (const Label* label : seenLabels()) {
        texts += " [" + label->getString() + "]";
    }
    throw StepFailed(formatText("%s\n  %s (seed %d)\n  texts:%s\n  screen: %s\n", problem, whereabouts(),
                                static_cast<int>(device().seed), texts, shot));
}

std::string ScreenDriver::nameOf(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free. It gives null for a name it
    // cannot read, and then the raw name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

}  // namespace support
