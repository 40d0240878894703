#pragma once

#include <optional>
#include <utility>

#include "engine/Resources.h"

namespace engine {

/// Plays the sound files of the resource folder: any number of effects over one piece of music. While the
/// game stands still, so do the effects that play, and nothing starts to sound: an effect would come out of
/// its time, so it is dropped, and the piece asked for waits until the game goes on.
class AudioPlayer {
public:
    AudioPlayer(AudioPort& port, Resources& resources) : port_(port), resources_(resources) {}

    void preloadEffect(const std::string& name) { check(port_.preloadEffect(resources_.pathOf(name)), name); }
    void playEffect(const std::string& name, bool loop) {
        if (!held_) {
            check(port_.playEffect(resources_.pathOf(name), loop), name);
        }
    }
    void stopAllEffects() { port_.stopAllEffects(); }

    void preloadMusic(const std::string& name) { check(port_.preloadMusic(resources_.pathOf(name)), name); }
    void playMusic(const std::string& name, bool loop) {
        if (held_) {
            waitingMusic_ = {name, loop};
        } else {
            check(port_.playMusic(resources_.pathOf(name), loop), name);
        }
    }
    void pauseMusic() { port_.pauseMusic(); }
    void resumeMusic() { port_.resumeMusic(); }
    void stopMusic() {
        waitingMusic_.reset();
        port_.stopMusic();
    }

    void hold() {
        held_ = true;
        port_.pauseAllEffects();
    }
    void release() {
        held_ = false;
        port_.resumeAllEffects();
        if (const auto music = std::exchange(waitingMusic_, std::nullopt)) {
            playMusic(music->name, music->loop);
        }
    }

private:
    struct Music {
        std::string name;
        bool loop = false;
    };

    void check(bool loaded, const std::string& name) {
        if (!loaded) {
            resources_.reportUnusable(name);
        }
    }

    AudioPort& port_;
    Resources& resources_;
    bool held_ = false;
    std::optional<Music> waitingMusic_;
};

}  // namespace engine
