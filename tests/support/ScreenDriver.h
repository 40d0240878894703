#pragma once

#include <memory>
#include <set>
#include <stdexcept>

#include "support/HeadlessPlatform.h"
#include "support/Screen.h"

namespace support {

using Condition = std::function<bool()>;

/// Ends a playthrough at the step that could not be taken.
class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player's eyes, ears and hands on a headless device, whatever runs on it. Time passes only in its calls,
/// and is counted in the game's seconds. A step that cannot be taken throws StepFailed.
class ScreenDriver {
public:
    /// How many seconds a step waits for what it needs, unless told otherwise.
    static constexpr float PATIENCE = 30;

    explicit ScreenDriver(const Device& device = {}) : platform_(device) {}
    virtual ~ScreenDriver() = default;

    /// Set the language and the width before a launch.
    Device& device() { return platform_.device; }
    HeadlessPlatform& platform() { return platform_; }
    /// Ends whatever ran and starts a bare engine. Only what was flushed to the settings file survives.
    void startEngine();

    // Waiting. `what` completes "waited in vain for ...".
    void wait(float seconds);
    void waitFrames(int frames);
    void waitUntil(const Condition& condition, const std::string& what, float seconds = PATIENCE);
    /// As waitUntil, but answers instead of failing.
    [[nodiscard]] bool happensWithin(float seconds, const Condition& condition);
    /// These wait until the thing is seen, and return the front-most one.
    engine::Node& waitForText(const std::string& text, float seconds = PATIENCE);
    engine::Node& waitForPicture(const std::string& picture, float seconds = PATIENCE);
    template <class T>
    T& waitForScene(float seconds = PATIENCE) {
        waitUntil([this] { return isIn<T>(); }, "the scene " + nameOf(typeid(T)), seconds);
        return scene<T>();
    }
    /// Seconds since the driver was made.
    float now() const { return static_cast<float>(frame_) * engine::Director::TICK; }
    /// Has `watcher` called after every frame from now on.
    void afterEachFrame(std::function<void()> watcher) { watchers_.push_back(std::move(watcher)); }

    // Touching, in points on the screen. A tap takes two frames; texts and pictures are waited for.
    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(placeOf(node)); }
    void tapText(const std::string& text) { tap(waitForText(text)); }
    void tapPicture(const std::string& picture) { tap(waitForPicture(picture)); }
    /// Comes to rest before it lets go.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.5f);
    /// Quick, and lets go at full speed.
    void swipe(engine::Vec2 from, engine::Vec2 to);
    /// Single fingers, for gestures of several. Only slideFinger takes time. Taps and drags use finger 0.
    void fingerDown(int finger, engine::Vec2 point);
    void slideFinger(int finger, engine::Vec2 to, float seconds = 0);
    void fingerUp(int finger);
    /// Turns the mouse wheel over the point by so many notches, away from the player or, below 0, toward him.
    void turnWheel(engine::Vec2 point, float notches);

    // Keys. A press takes two frames, the others none.
    void pressKey(engine::Key key);
    void holdKey(engine::Key key);
    void releaseKey(engine::Key key);

    // Looking.
    bool seesText(const std::string& text) const { return frontMostSeen(withText(text)) != nullptr; }
    bool seesPicture(const std::string& picture) const { return frontMostSeen(withPicture(picture)); }
    /// The middle of what is seen of a node.
    engine::Vec2 placeOf(const engine::Node& node);
    /// All that show the picture, seen or not, back to front.
    std::vector<engine::Node*> findPictures(const std::string& picture) const;
    int countPictures(const std::string& picture) const {
        return static_cast<int>(findPictures(picture).size());
    }
    /// The front-most of them; there must be one.
    engine::Node& findPicture(const std::string& picture);
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (engine::Node* node : nodesWhere([](engine::Node& each) { return dynamic_cast<T*>(&each); })) {
            found.push_back(dynamic_cast<T*>(node));
        }
        return found;
    }
    template <class T>
    T& find() {
        const std::vector<T*> found = findAll<T>();
        return required(found.empty() ? nullptr : found.back());
    }
    template <class T>
    bool isIn() const {
        return director_ && dynamic_cast<T*>(director_->getRunningScene());
    }
    template <class T>
    T& scene() {
        return required(dynamic_cast<T*>(director().getRunningScene()));
    }

    // Listening, to effects and music alike.
    int timesHeard(const std::string& sound) const;
    bool heard(const std::string& sound) const { return timesHeard(sound) > 0; }
    /// Those of these sounds that have been heard, in the order of hearing.
    std::vector<std::string> heardAmong(const std::set<std::string>& sounds) const;
    void forgetSounds() { platform_.audio.played.clear(); }
    /// Empty while none is playing.
    std::string music() const { return platform_.audio.musicPaused ? "" : platform_.audio.music; }

    /// What the settings file holds, and a relaunch would read.
    engine::Settings saved() { return {platform_.storage, platform_.system}; }
    /// An error with this in its line must be logged before the driver ends. Any other fails the test.
    void expectError(const std::string& part) { platform_.system.expectError(part); }
    /// Fails the test for each of textFaults(), and goes on.
    void checkTexts();
    /// The same from now on, three times a second.
    void keepCheckingTexts();
    /// From now on, after every frame in which `meantToBeRead` gives a text, fails the step unless the whole
    /// of that text can be read (readingFault).
    void keepReadable(std::function<const engine::Label*()> meantToBeRead);
    /// Saves shots/NAME.png in the build folder and returns its path.
    std::string screenshot(const std::string& name);
    /// Throws StepFailed, with what there is to see and a screenshot.
    [[noreturn]] void fail(const std::string& problem);

protected:
    engine::Director& director();
    int frame() const { return frame_; }
    virtual void beforeFrame() {}
    /// Every tick, touch and key goes through here, which tells the game's work from the driver's.
    virtual void runGame(const std::function<void()>& work) { work(); }
    /// Touches and keys have ended without the player's doing.
    virtual void forgetInput() { fingers_.clear(); }
    /// For the message of a failed step.
    virtual std::string whereabouts() const;

private:
    static std::string nameOf(const std::type_info& type);

    template <class T>
    T& required(T* node) {
        if (!node) {
            fail("found no " + nameOf(typeid(T)));
        }
        return *node;
    }

    engine::Node& waitUntilSeen(const NodeTest& test, const std::string& what, float seconds);

    HeadlessPlatform platform_;
    std::unique_ptr<engine::Director> director_;
    std::map<int, engine::Vec2> fingers_;
    std::vector<std::function<void()>> watchers_;
    int frame_ = 0;
};

}  // namespace support
