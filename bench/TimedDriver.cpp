#include "TimedDriver.h"

#include <ctime>

namespace bench {

namespace {

/// Of all threads, because Pango looks for fonts on others.
double processorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

TimedDriver::TimedDriver(const support::Device& device)
    : Driver(device),
      target_(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 0, platform::PixelImage::FORMAT)),
      renderer_(SDL_CreateSoftwareRenderer(target_.get()), SDL_DestroyRenderer) {
    platform().display.onPrepare = [this](const engine::Image& picture) { makeTexture(picture); };
    afterEachFrame([this] { finishFrame(); });
}

void TimedDriver::timeFrame(const std::function<void()>& work) {
    runGame(work);
    waitFrames(1);
}

void TimedDriver::runGame(const std::function<void()>& work) {
    const double start = processorMilliseconds();
    work();
    frame_.milliseconds += processorMilliseconds() - start;
}

void TimedDriver::finishFrame() {
    runGame([this] {
        director().draw();
        for (const engine::DrawList::Batch& batch : platform().display.lastFrame.batches()) {
            if (batch.image) {
                makeTexture(*batch.image);
            }
        }
    });
    frame_.drawCalls = platform().display.lastFrame.batches().size();
    frame_.hasOverlay = hasWon() || hasFailed();
    noteChangeOfAttempt();
    frames_.push_back(std::exchange(frame_, {}));
}

/// Making the pixels is the game's work. Handing them over is the display's, and is taken off the clock.
void TimedDriver::makeTexture(const engine::Image& image) {
    const auto& pixels = static_cast<const platform::PixelImage&>(image);
    if (pixels.hasTextureFor(renderer_)) {
        return;
    }
    pixels.paint();
    const double start = processorMilliseconds();
    pixels.textureFor(renderer_);
    frame_.milliseconds -= processorMilliseconds() - start;
}

void TimedDriver::noteChangeOfAttempt() {
    const engine::Scene* scene = director().getRunningScene();
    const auto* stage = dynamic_cast<const game::BaseStageScene*>(scene);
    const engine::Node* stageLayer = stage ? stage->getStageLayer() : nullptr;
    if (scene != scene_) {
        frame_.kind = Frame::Kind::Opening;
    } else if (stageLayer != stageLayer_) {
        frame_.kind = Frame::Kind::Restart;
    }
    scene_ = scene;
    stageLayer_ = stageLayer;
}

}  // namespace bench
