#include "app/AudioManager.h"

#include "app/Saved.h"

namespace game {

namespace {

AudioPlayer& player() {
    return Director::get().audioPlayer();
}

}  // namespace

void AudioManager::preloadEffect(const std::string& name) {
    if (!name.empty()) {
        player().preloadEffect(name);
    }
}

void AudioManager::preloadBackgroundMusic(const std::string& name) {
    if (!name.empty()) {
        player().preloadMusic(name);
    }
}

void AudioManager::preloadAllAudio() {
    for (const std::string& name : split(resources().readText("audio_preload.txt").value_or(""), ",")) {
        preloadEffect(name);
    }
}

void AudioManager::playEffect(const std::string& name, bool loop) {
    if (!name.empty() && Saved::effectsOn.get()) {
        player().playEffect(name, loop);
    }
}

void AudioManager::stopAllEffect() {
    player().stopAllEffects();
}

void AudioManager::playBackgroundMusic(const std::string& name, bool loop) {
    // No name is no piece: it would neither play nor be worth restarting when sound comes back on.
    if (name.empty()) {
        return;
    }
    bgmBeforeStop_ = name;
    if (Saved::musicOn.get() && currentBGM_ != name) {
        currentBGM_ = name;
        player().playMusic(name, loop);
    }
}

void AudioManager::stopBackgroundMusic() {
    currentBGM_.clear();
    player().stopMusic();
}

void AudioManager::pauseBackgroundMusic() {
    if (Saved::musicOn.get()) {
        player().pauseMusic();
    }
}

void AudioManager::resumeBackgroundMusic() {
    if (Saved::musicOn.get()) {
        player().resumeMusic();
    }
}

void AudioManager::enableSoundAndMusic(bool on) {
    Saved::musicOn.set(on);
    Saved::effectsOn.set(on);
    settings().flush();
    if (on) {
        playBackgroundMusic(bgmBeforeStop_, true);
    } else {
        // The piece playing needs no copying into the remembered one: every piece asked for is remembered.
        stopAllEffect();
        stopBackgroundMusic();
    }
}

std::vector<std::string> AudioManager::split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(delimiter));
        if (!piece.empty()) {
            pieces.emplace_back(piece);
        }
        text.remove_prefix(std::min(text.size(), piece.size() + delimiter.size()));
    }
    return pieces;
}

ActionPtr sound(std::string name) {
    return call([name = std::move(name)] { playSound(name); });
}

}  // namespace game
