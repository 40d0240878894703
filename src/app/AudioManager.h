#pragma once

#include "app/Common.h"

namespace game {

/// Plays effects and music while the player's switches allow it. Empty names are ignored.
class AudioManager {
public:
    static AudioManager& getSharedInstance() { return Director::get().shared<AudioManager>(); }

    static void preloadEffect(const std::string& name);
    static void preloadBackgroundMusic(const std::string& name);
    static void preloadAllAudio();

    static void playEffect(const std::string& name, bool loop = false);
    static void stopAllEffect();

    /// A piece that is already playing is not restarted.
    void playBackgroundMusic(const std::string& name, bool loop);
    void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();

    /// Stores both switches. Switching on starts the music that was asked for last.
    void enableSoundAndMusic(bool on);

    /// The pieces between delimiters, without the empty ones.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter);

private:
    std::string bgmBeforeStop_;
    std::string currentBGM_;
};

inline void playSound(const std::string& name) {
    AudioManager::playEffect(name);
}

inline void playMusic(const std::string& name, bool loop = true) {
    AudioManager::getSharedInstance().playBackgroundMusic(name, loop);
}

/// The action that plays an effect.
ActionPtr sound(std::string name);

inline constexpr const char* CLICK_SOUND = "Audio_menu_btn_click.mp3";

}  // namespace game
