#include "Measurement.h"

#include <algorithm>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "TimedDriver.h"
#include "stage/StageMap.h"
#include "walkthroughs/FrontEnd.h"

namespace bench {

namespace {

using Frames = std::vector<Frame>;

constexpr int PLAYS = 5;
// In seconds.
constexpr float SPLASH_TIME = 1.5f;
constexpr float OVERLAY_TIME = 1;

void failAndRestart(TimedDriver& player, const Stage& stage) {
    auto& scene = player.scene<game::BaseStageScene>();
    player.waitForTransition();
    if (stage.canBeFailed) {
        player.timeFrame([&] { scene.gotoFail(); });
        player.wait(OVERLAY_TIME);
    }
    player.timeFrame([&] { scene.restart(); });
}

/// By the shortest way that a player has, which leaves the most for the stage to load.
void approach(TimedDriver& player, const Stage& stage) {
    if (stage.isInPrologue) {
        player.launch();
        player.wait(SPLASH_TIME);
    } else {
        player.setProgress(game::AFTER_PROLOGUE.chapter, game::AFTER_PROLOGUE.stage);
        support::waitForTitleScreen(player);
    }
}

Frames play(const Stage& stage, support::Locale locale) {
    TimedDriver player({.locale = locale});
    approach(player, stage);
    player.forgetFrames();
    player.timeFrame(stage.open);
    stage.play(player);
    player.wait(OVERLAY_TIME);
    player.timeFrame(stage.open);
    failAndRestart(player, stage);
    return player.frames();
}

[[noreturn]] void playAndExit(const Stage& stage, support::Locale locale, std::FILE* record) {
    try {
        const Frames frames = play(stage, locale);
        std::fwrite(frames.data(), sizeof(Frame), frames.size(), record);
        _exit(std::fflush(record) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const support::StepFailed& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        _exit(EXIT_FAILURE);
    }
}

Frames playInNewProcess(const Stage& stage, support::Locale locale) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> record(std::tmpfile(), std::fclose);
    const pid_t child = record ? fork() : -1;
    if (child == 0) {
        playAndExit(stage, locale, record.get());
    }
    if (int status = 0; child < 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("stage " + stage.name + " could not be played");
    }
    Frames frames;
    std::rewind(record.get());
    for (Frame frame; std::fread(&frame, sizeof frame, 1, record.get()) == 1;) {
        frames.push_back(frame);
    }
    return frames;
}

Frames bestOfSeveralPlays(const Stage& stage, support::Locale locale) {
    Frames best = playInNewProcess(stage, locale);
    for (int count = 1; count < PLAYS; ++count) {
        const Frames frames = playInNewProcess(stage, locale);
        if (frames.size() != best.size()) {
            throw std::runtime_error("two plays of stage " + stage.name + " differ");
        }
        for (std::size_t index = 0; index < best.size(); ++index) {
            best[index].milliseconds = std::min(best[index].milliseconds, frames[index].milliseconds);
        }
    }
    return best;
}

std::vector<double> sortedTimes(const Frames& frames, Frame::Kind kind) {
    std::vector<double> times;
    for (const Frame& frame : frames) {
        if (frame.kind == kind) {
            times.push_back(frame.milliseconds);
        }
    }
    std::ranges::sort(times);
    return times;
}

std::size_t mostDrawCalls(const Frames& frames, bool withOverlay) {
    std::size_t most = 0;
    for (const Frame& frame : frames) {
        if (frame.hasOverlay == withOverlay) {
            most = std::max(most, frame.drawCalls);
        }
    }
    return most;
}

}  // namespace

void Figures::include(const Figures& other) {
    opening = std::max(opening, other.opening);
    restart = std::max(restart, other.restart);
    medianFrame = std::max(medianFrame, other.medianFrame);
    worstFrame = std::max(worstFrame, other.worstFrame);
    drawCalls = std::max(drawCalls, other.drawCalls);
    drawCallsWithOverlay = std::max(drawCallsWithOverlay, other.drawCallsWithOverlay);
}

Figures measure(const Stage& stage, support::Locale locale) {
    const Frames frames = bestOfSeveralPlays(stage, locale);
    const std::vector<double> play = sortedTimes(frames, Frame::Kind::Play);
    return {.opening = frames.front().milliseconds,
            .restart = sortedTimes(frames, Frame::Kind::Restart).back(),
            .medianFrame = play[play.size() / 2],
            .worstFrame = play.back(),
            .drawCalls = mostDrawCalls(frames, false),
            .drawCallsWithOverlay = mostDrawCalls(frames, true)};
}

}  // namespace bench
