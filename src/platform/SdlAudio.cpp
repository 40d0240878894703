/*
 * Hands sound requests from the caller to one worker thread, which alone touches the mixer, the
 * maps of loaded sounds and the flag for an open device. The device is opened by the first job
 * posted, so the code relies on jobs running in the order they were posted. Without an audio
 * subsystem there is no worker, and without a device the jobs do nothing, so callers need no check
 * of their own.
 */
#include "platform/SdlAudio.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/Mp3.h"
#include "platform/RegularFile.h"

namespace platform {

namespace {

/// That of the sound files, so that nothing is resampled on the way to the mixer and loops stay seamless.
constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
// At 44100 sample frames a second, 1024 of them last about 23 ms, which is how much sound each
// refill covers.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int MOST_EFFECTS_AT_ONCE = 32;
constexpr int ANY_CHANNEL = -1;
constexpr int ALL_CHANNELS = -1;
constexpr int FOR_EVER = -1;

void reportSilence() {
    logError("there is no audio device; playing without sound");
}

/// The mixer reads only from memory, so that it never waits on a pipe or reads far more than a sound.
std::optional<std::string> readSound(const std::string& path) {
    auto bytes = readRegularFile(path, MOST_BYTES_OF_A_SOUND);
    if (!bytes) {
        logError("malformed resource: " + path);
    }
    return bytes;
}

// The stream points into the string without copying it, so the string must stay alive and
// unchanged until the stream is closed.
SDL_RWops* over(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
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
        // Closing is skipped if no device was opened, but SDL's thread-local data is freed either
        // way, and from the worker, because SDL_TLSCleanup acts on the thread that calls it. The
        // subsystem is shut down last, once the worker is gone.
        withDevice([this] { closeDevice(); });
        worker_->post(SDL_TLSCleanup);
        worker_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// True says only that the path passed isMp3File, which is asked on the caller's thread. A sound
// that later fails to load shows up in the log alone.
bool SdlAudio::preloadEffect(const std::string& path) {
    if (!isMp3File(path)) {
        return false;
    }
    withDevice([this, path] { loadEffect(path); });
    return true;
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

void SdlAudio::pauseAllEffects() {
    withDevice([] { Mix_Pause(ALL_CHANNELS); });
}

void SdlAudio::resumeAllEffects() {
    withDevice([] { Mix_Resume(ALL_CHANNELS); });
}

bool SdlAudio::preloadMusic(const std::string& path) {
    if (!isMp3File(path)) {
        return false;
    }
    withDevice([this, path] { loadMusic(path); });
    return true;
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
    withDevice(Mix_HaltMusic);
}

void SdlAudio::withDevice(std::function<void()> job) {
    if (worker_) {
        // The flag is read inside the job, not here, because the worker sets it; that way it needs
        // no lock.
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
    Mix_HaltMusic();
    // SDL_mixer wants music and chunks freed while the device is still open, so both maps are
    // emptied before Mix_CloseAudio.
    music_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* SdlAudio::loadEffect(const std::string& path) {
    // This makes an empty entry for a new path. A failed load leaves it empty, so the next request
    // reads the file again.
    auto& effect = effects_[path];
    if (effect) {
        return effect.get();
    }
    // An effect is decoded whole, so its file is needed no longer.
    if (const auto bytes = readSound(path)) {
        effect.reset(Mix_LoadWAV_RW(over(*bytes), 1));
        if (!effect) {
            logError("malformed resource: " + path);
        }
    }
    return effect.get();
}

Mix_Music* SdlAudio::loadMusic(const std::string& path) {
    Piece& piece = music_[path];
    if (piece.music) {
        return piece.music.get();
    }
    // Music is decoded as it plays, from bytes that stay with it.
    if (auto bytes = readSound(path)) {
        // The bytes move into the map entry before the stream is made over them. Entries of a
        // std::map stay where they are when others are added, so the mixer's pointer holds.
        piece.bytes = std::move(*bytes);
        piece.music.reset(Mix_LoadMUS_RW(over(piece.bytes), 1));
        if (!piece.music) {
            piece.bytes.clear();
            logError("malformed resource: " + path);
        }
    }
    return piece.music.get();
}

void SdlAudio::startEffect(const std::string& path, bool loop) {
    if (Mix_Chunk* effect = loadEffect(path)) {
        // Here the count is of repeats after the first play, so 0 plays once; Mix_PlayMusic counts
        // the plays themselves, hence its 1. With all 32 channels busy, a further effect is not
        // heard.
        Mix_PlayChannel(ANY_CHANNEL, effect, loop ? FOR_EVER : 0);
    }
}

void SdlAudio::startMusic(const std::string& path, bool loop) {
    if (Mix_Music* piece = loadMusic(path)) {
        Mix_PlayMusic(piece, loop ? FOR_EVER : 1);
    }
}

}  // namespace platform
