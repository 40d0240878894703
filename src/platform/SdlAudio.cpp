#include "platform/SdlAudio.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/Mp3.h"

namespace platform {

namespace {

/// That of the sound files, so that nothing is resampled on the way to the mixer and loops stay seamless.
constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int MOST_EFFECTS_AT_ONCE = 32;
constexpr int ANY_CHANNEL = -1;
constexpr int ALL_CHANNELS = -1;
constexpr int FOR_EVER = -1;

void reportSilence() {
    logError("there is no audio device; playing without sound");
}

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportSilence();
        return;
    }
    worker_.emplace();
    worker_->post([this] { openDevice(); });
}

SdlAudio::~SdlAudio() {
    if (worker_) {
        withDevice([this] { closeDevice(); });
        worker_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudio::preloadEffect(const std::string& path) {
    return isMp3File(path);
}

bool SdlAudio::playEffect(const std::string& path, bool loop) {
    if (!isMp3File(path)) {
        return false;
    }
    withDevice([this, path, loop] { startEffect(path, loop); });
    return true;
}

void SdlAudio::stopAllEffects() {
    withDevice([] { Mix_HaltChannel(ALL_CHANNELS); });
}

bool SdlAudio::preloadMusic(const std::string& path) {
    return isMp3File(path);
}

bool SdlAudio::playMusic(const std::string& path, bool loop) {
    if (!isMp3File(path)) {
        return false;
    }
    withDevice([this, path, loop] { startMusic(path, loop); });
    return true;
}

void SdlAudio::pauseMusic() {
    withDevice(Mix_PauseMusic);
}

void SdlAudio::resumeMusic() {
    withDevice(Mix_ResumeMusic);
}

void SdlAudio::stopMusic() {
    withDevice([this] { music_.reset(); });
}

void SdlAudio::withDevice(std::function<void()> job) {
    if (worker_) {
        worker_->post([this, job = std::move(job)] {
            if (hasDevice_) {
                job();
            }
        });
    }
}

void SdlAudio::openDevice() {
    hasDevice_ = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (hasDevice_) {
        Mix_AllocateChannels(MOST_EFFECTS_AT_ONCE);
    } else {
        reportSilence();
    }
}

void SdlAudio::closeDevice() {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::startEffect(const std::string& path, bool loop) {
    auto& effect = effects_[path];
    if (!effect) {
        effect.reset(Mix_LoadWAV(path.c_str()));
    }
    if (effect) {
        Mix_PlayChannel(ANY_CHANNEL, effect.get(), loop ? FOR_EVER : 0);
    } else {
        logError("malformed resource: " + path);
    }
}

void SdlAudio::startMusic(const std::string& path, bool loop) {
    music_.reset(Mix_LoadMUS(path.c_str()));
    if (music_) {
        Mix_PlayMusic(music_.get(), loop ? FOR_EVER : 1);
    } else {
        logError("malformed resource: " + path);
    }
}

}  // namespace platform
