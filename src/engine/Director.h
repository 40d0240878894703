#pragma once

#include <random>
#include <typeindex>

#include "engine/AudioPlayer.h"
#include "engine/DrawList.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/Settings.h"

namespace engine {

/// Runs the game: it owns the scene stack, the clock and the engine's services. The platform makes one, feeds
/// it input and time, and has it draw. There is one at a time, and with it goes all state of the run.
class Director {
public:
    /// The game's time passes in steps of this many seconds, whatever the display does.
    static constexpr float TICK = 1.0f / 60;

    explicit Director(const Ports& ports);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    static Director& get() { return *current_; }

    bool hasView() const { return visibleSize_.height > 0; }
    void openView(const std::string& title, Size designSize);
    Size getVisibleSize() const { return visibleSize_; }

    // These take effect when the frame ends.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return running_; }

    /// Asks the platform to end the program.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Takes effect at once, even between the ticks of one advance, and holds the sound until the start.
    void stopAnimation() {
        animating_ = false;
        audioPlayer_.hold();
    }
    /// The time that passed while stopped is not made up for.
    void startAnimation() {
        animating_ = true;
        timeOwed_ = 0;
        audioPlayer_.release();
    }
    bool isAnimating() const { return animating_; }

    /// Lets real time pass: runs the ticks that are due, but never more than a few. Returns how many.
    int advance(double seconds);
    /// One frame without its picture: actions, updates, timers, then the scene change.
    void tick();
    void draw();

    const Ports& ports() const { return ports_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& events() { return events_; }
    Resources& resources() { return resources_; }
    Settings& settings() { return settings_; }
    AudioPlayer& audioPlayer() { return audioPlayer_; }
    /// The one source of chance: 0 to 2^31 - 1.
    int random() { return static_cast<int>(random_() >> 1U); }

    /// The one T of this run, made on first use.
    template <class T>
    T& shared() {
        std::shared_ptr<void>& object = shared_[typeid(T)];
        if (!object) {
            object = std::make_shared<T>();
        }
        return *static_cast<T*>(object.get());
    }

private:
    void changeScene();

    static Director* current_;

    Ports ports_;
    Resources resources_;
    Settings settings_;
    AudioPlayer audioPlayer_;
    Scheduler scheduler_;
    EventDispatcher events_;
    DrawList frame_;
    std::mt19937 random_;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    Size visibleSize_;
    double timeOwed_ = 0;
    bool animating_ = true;
    bool ended_ = false;
};

inline Size visibleSize() {
    return Director::get().getVisibleSize();
}

inline Vec2 screenCenter() {
    return visibleSize().middle();
}

inline Resources& resources() {
    return Director::get().resources();
}

inline Settings& settings() {
    return Director::get().settings();
}

inline SystemPort& systemPort() {
    return Director::get().ports().system;
}

/// At least 0 and less than 1.
inline float randomFraction() {
    return static_cast<float>(Director::get().random() >> 7) / (1 << 24);
}

}  // namespace engine
