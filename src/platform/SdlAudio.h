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
/// Music is streamed. An effect is decoded when first played, which is quicker than the ear can tell, so
/// preloading only checks the file and costs no memory.
class SdlAudio : public engine::AudioPort {
public:
    SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    bool preloadEffect(const std::string& path) override;
    bool playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;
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
    void startEffect(const std::string& path, bool loop);
    void startMusic(const std::string& path, bool loop);

    bool hasDevice_ = false;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    Owned<Mix_Music, Mix_FreeMusic> music_;

    std::optional<WorkerThread> worker_;
};

}  // namespace platform
