#pragma once

#include "app/Common.h"

namespace game {

/// How a sprite looked in one frame.
struct ReplayInfo {
    Vec2 position;
    const SpriteFrame* picture = nullptr;
    float scaleX = 1;
    float scaleY = 1;

    friend bool operator==(const ReplayInfo&, const ReplayInfo&) = default;
};

/// Records one sprite frame by frame, and plays the recording back on another.
class ReplayManager {
public:
    /// Ghosts are not part of the Android edition.
    static bool isReplayAllowedInConfig();

    /// A frame like the one before is left out, unless its time matters.
    void updateSave(const Sprite& sprite, bool keepStillFrames);
    /// Starts the playback over, after that many frames of waiting.
    void rewind(int framesToWait) { frameIndex_ = -framesToWait; }
    void updateReplay(Sprite& sprite);

    bool hasStarted() const { return frameIndex_ > 0; }
    bool isRunning() const { return frameIndex_ != getFrameCount(); }
    int getFrameCount() const { return static_cast<int>(frames_.size()); }

private:
    std::vector<ReplayInfo> frames_;
    int frameIndex_ = 0;
};

}  // namespace game
