#pragma once

#include "engine/Resources.h"

namespace engine {

/// Plays the sound files of the resource folder: any number of effects over one piece of music.
class AudioPlayer {
public:
    AudioPlayer(AudioPort& port, Resources& resources) : port_(port), resources_(resources) {}

    void preloadEffect(const std::string& name) { check(port_.preloadEffect(resources_.pathOf(name)), name); }
    void playEffect(const std::string& name, bool loop) {
        check(port_.playEffect(resources_.pathOf(name), loop), name);
    }
    void stopAllEffects() { port_.stopAllEffects(); }

    void preloadMusic(const std::string& name) { check(port_.preloadMusic(resources_.pathOf(name)), name); }
    void playMusic(const std::string& name, bool loop) {
        check(port_.playMusic(resources_.pathOf(name), loop), name);
    }
    void pauseMusic() { port_.pauseMusic(); }
    void resumeMusic() { port_.resumeMusic(); }
    void stopMusic() { port_.stopMusic(); }

private:
    void check(bool loaded, const std::string& name) {
        if (!loaded) {
            resources_.reportUnusable(name);
        }
    }

    AudioPort& port_;
    Resources& resources_;
};

}  // namespace engine
