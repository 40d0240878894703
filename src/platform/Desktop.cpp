#include "platform/Desktop.h"

#include <chrono>
#include <filesystem>

#include "platform/Log.h"
#include "platform/SdlInput.h"

namespace platform {

namespace {

using SdlString = Owned<char, SDL_free>;

/// The game's own screen is this size too.
constexpr engine::Size SCREEN{800, 480};

constexpr Words SAVE_IN_USE{
    "SAVE_IN_USE",
    "Tumbleroot is already running on this saved game. Play on in its window: this one will close."};

std::string findResourceFolder() {
    const SdlString programFolder(SDL_GetBasePath());
    return std::string(programFolder ? programFolder.get() : "") + "resources";
}

FileStorage findStorage() {
    std::string resourceFolder = findResourceFolder();
    const SdlString dataFolder(SDL_GetPrefPath("Quillfern", "Tumbleroot"));
    if (!dataFolder) {
        // The game plays on all the same, and says so again, to the player, when it first tries to save.
        logError(std::string("there is no folder for the saved game: ") + SDL_GetError());
    }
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

bool answers(const SDL_Event& event) {
    return event.type == SDL_QUIT || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
           event.type == SDL_FINGERDOWN;
}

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

void Desktop::checkTheInstallation() const {
    if (std::error_code error; !std::filesystem::is_directory(storage_.resourceFolder(), error)) {
        throw engine::DamagedInstallation(storage_.resourceFolder());
    }
}

bool Desktop::claimTheSave() {
    if (storage_.claimSave()) {
        return true;
    }
    logError("another game is running on the saved game in " + storage_.saveFolder());
    system_.tell(SAVE_IN_USE);
    waitForTheMessageToBeRead();
    return false;
}

// The window may be what failed, and then the error on standard error is all that can be said.
void Desktop::tellWhyTheGameEnds(const std::exception& error) {
    try {
        system_.tellWhyTheGameEnds(error);
        waitForTheMessageToBeRead();
    } catch (const std::exception& failure) {
        logError(failure.what());
    }
}

// On a blank screen of its own, as no game runs behind it.
void Desktop::waitForTheMessageToBeRead() {
    engine::DrawList frame;
    frame.reset(window_.hasView() ? SCREEN : window_.openView("Tumbleroot", SCREEN));
    frame.addQuad({}, frame.screen(), engine::WHITE);
    window_.present(frame);
    for (SDL_Event event; messageBox_.isOpen() && SDL_WaitEvent(&event) != 0;) {
        if (answers(event)) {
            messageBox_.close();
        } else {
            window_.present(frame);
        }
    }
}

void Desktop::run(engine::Director& director, engine::Application& application) {
    SdlInput input(director, application, window_, messageBox_);
    while (!director.hasEnded()) {
        if (director.isAnimating()) {
            playWhileInForeground(director, input);
            continue;
        }
        // The game stands still under the box, which is drawn again whenever the window may need it.
        if (messageBox_.isOpen()) {
            director.draw();
        }
        if (SDL_Event event; SDL_WaitEvent(&event) != 0) {
            input.handle(event);
        }
    }
}

}  // namespace platform
