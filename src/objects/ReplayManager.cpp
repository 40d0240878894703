/*
 * Stores a sprite's look frame by frame and later copies one stored look per call onto another
 * sprite, a negative index counting off the wait before the first.
 */
#include "objects/ReplayManager.h"

#include "app/VersionManager.h"

namespace game {

bool ReplayManager::isReplayAllowedInConfig() {
    return !VersionManager::isAndroid();
}

void ReplayManager::updateSave(const Sprite& sprite, bool keepStillFrames) {
    const ReplayInfo frame{sprite.getPosition(), sprite.getFrame(), sprite.getScaleX(), sprite.getScaleY()};
    if (keepStillFrames || frames_.empty() || frames_.back() != frame) {
        frames_.push_back(frame);
    }
}

void ReplayManager::updateReplay(Sprite& sprite) {
    if (!isRunning()) {
        return;
    }
    // After rewind(3) the index is -3, so three calls only count up and the fourth shows frame 0.
    if (frameIndex_ >= 0) {
        const ReplayInfo& frame = frames_[frameIndex_];
        sprite.setPosition(frame.position);
        sprite.setFrame(frame.picture);
        sprite.setScaleX(frame.scaleX);
        sprite.setScaleY(frame.scaleY);
    }
    ++frameIndex_;
}

}  // namespace game
