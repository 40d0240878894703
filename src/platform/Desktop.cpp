#include "platform/Desktop.h"

#include <chrono>
#include <filesystem>

#include "platform/SdlInput.h"

namespace platform {

namespace {

using SdlString = Owned<char, SDL_free>;

std::string findResourceFolder() {
    const SdlString programFolder(SDL_GetBasePath());
    std::string folder = std::string(programFolder ? programFolder.get() : "") + "resources";
    if (std::error_code error; !std::filesystem::is_directory(folder, error)) {
        throw std::runtime_error("the resources folder is missing: " + folder);
    }
    return folder;
}

FileStorage findStorage() {
    std::string resourceFolder = findResourceFolder();
    const SdlString dataFolder(SDL_GetPrefPath("Quillfern", "Tumbleroot"));
    return {std::move(resourceFolder), dataFolder ? std::string(dataFolder.get()) + "settings.plist" : ""};
}

/// Beats once a tick. It counts from beat to beat, not from waking to waking, so a late wake-up neither slows
/// the game nor makes it stutter.
class Metronome {
public:
    /// Sleeps until the next beat, and answers the seconds since the beat that it answered for last.
    double waitForBeat() {
        std::this_thread::sleep_until(lastBeat_ + BEAT);
        const auto beats = (Clock::now() - lastBeat_) / BEAT;
        lastBeat_ += beats * BEAT;
        return static_cast<double>(beats) * engine::Director::TICK;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto BEAT =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine::Director::TICK));

    Clock::time_point lastBeat_ = Clock::now() - BEAT;
};

void playWhileInForeground(engine::Director& director, SdlInput& input) {
    Metronome metronome;
    while (director.isAnimating() && !director.hasEnded()) {
        const double seconds = metronome.waitForBeat();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            input.handle(event);
        }
        if (director.advance(seconds) > 0) {
            director.draw();
        }
    }
}

}  // namespace

Desktop::Desktop() : storage_(findStorage()) {}

void Desktop::run(engine::Director& director, engine::Application& application) {
    SdlInput input(director, application, window_, messageBox_);
    while (!director.hasEnded()) {
        if (director.isAnimating()) {
            playWhileInForeground(director, input);
        } else if (SDL_Event event; SDL_WaitEvent(&event) != 0) {
            input.handle(event);
        }
    }
}

}  // namespace platform
