#pragma once

#include "platform/PixelImage.h"
#include "support/Driver.h"

namespace bench {

/// What one frame cost.
struct Frame {
    enum class Kind { Play, Opening, Restart };

    Kind kind = Kind::Play;
    /// Of processor time.
    double milliseconds = 0;
    std::size_t drawCalls = 0;
    /// Whether the win or the restart overlay is up.
    bool hasOverlay = false;
};

/// A player who holds a stopwatch to the game. A frame is its input, its tick, its draw list and the pixels
/// of the pictures it asks for and the texts it is the first to show. The display's work and the player's own
/// are left out.
class TimedDriver : public support::Driver {
public:
    explicit TimedDriver(const support::Device& device);

    /// Times `work` as part of the next frame, and runs that frame.
    void timeFrame(const std::function<void()>& work);
    void forgetFrames() { frames_.clear(); }
    const std::vector<Frame>& frames() const { return frames_; }

protected:
    void runGame(const std::function<void()>& work) override;

private:
    void finishFrame();
    void makeTexture(const engine::Image& image);
    void noteChangeOfAttempt();

    /// It draws nothing; it only keeps the textures.
    platform::Surface target_;
    std::shared_ptr<SDL_Renderer> renderer_;
    Frame frame_;
    std::vector<Frame> frames_;
    // These are only compared, never followed.
    const engine::Scene* scene_ = nullptr;
    const engine::Node* stageLayer_ = nullptr;
};

}  // namespace bench
