#pragma once

#include <map>

#include <SDL_mixer.h>

#include "engine/Ports.h"
#include "platform/Owned.h"
#include "platform/WorkerThread.h"

namespace platform {

/// Sound, or silence on a machine without an audio device.
///
/// All work with the mixer is done on a thread of its own, so no frame waits for the device or a decoder.
/// An effect is decoded once, when it is preloaded or first played. Music is streamed from memory; a piece
/// stays open once loaded, stopped or not, so that it starts again without reading its file anew.
class SdlAudio : public engine::AudioPort {
public:
    SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    bool preloadEffect(const std::string& path) override;
    bool playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;

private:
    void withDevice(std::function<void()> job);

    // These are the worker's alone.
    void openDevice();
    void closeDevice();
    Mix_Chunk* loadEffect(const std::string& path);
    Mix_Music* loadMusic(const std::string& path);
    void startEffect(const std::string& path, bool loop);
    void startMusic(const std::string& path, bool loop);

    /// A piece of music and the file's bytes, which the mixer reads from as long as the piece is open.
    struct Piece {
        std::string bytes;
        Owned<Mix_Music, Mix_FreeMusic> music;
    };

    bool hasDevice_ = false;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::map<std::string, Piece> music_;

    std::optional<WorkerThread> worker_;
};

}  // namespace platform
