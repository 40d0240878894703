#pragma once

#include "app/Saved.h"
#include "support/ScreenDriver.h"

namespace support {

/// A player who knows the game: its launch, its texts, and what all stages have in common.
class GameDriver : public ScreenDriver {
public:
    using ScreenDriver::ScreenDriver;

    /// Starts the program as far as its splash, ending the launch before it if there was one.
    void launch();
    void goToBackground();
    void comeToForeground();
    bool hasQuit() { return director().hasEnded(); }

    // Set-up: short cuts for tests, which have no place in a walkthrough. Each launches the game if need be.
    // Opening a scene skips the splash, and with it the first launch's coins.
    /// Returns with the opening transition still to come.
    void openStage(int chapter, int stage);
    /// Returns once it is over.
    void beginStage(int chapter, int stage);
    /// Returns once the scene that `opener` asks for runs.
    void open(const std::function<void()>& opener);
    template <class T, class... Arguments>
    T& openScene(Arguments&&... arguments) {
        open([&] { director().replaceScene(engine::create<T>(std::forward<Arguments>(arguments)...)); });
        return scene<T>();
    }
    /// Saves a value of game::Saved.
    template <class Entry, class Value>
    void store(const Entry& entry, const Value& value) {
        launchIfNeeded();
        entry.set(value);
        engine::settings().flush();
    }
    void setProgress(int chapter, int stage);
    void setCoins(int coins);

    // Texts by their keys, in the device's language. Values fill the placeholders.
    template <class... Values>
    std::string textOf(const std::string& key, const Values&... values) {
        return sizeof...(values) == 0 ? patternOf(key) : engine::formatText(patternOf(key), values...);
    }
    template <class... Values>
    bool seesTextOf(const std::string& key, const Values&... values) {
        return seesText(textOf(key, values...));
    }
    template <class... Values>
    void tapTextOf(const std::string& key, const Values&... values) {
        tapText(textOf(key, values...));
    }
    engine::Node& waitForTextOf(const std::string& key, float seconds = PATIENCE) {
        return waitForText(textOf(key), seconds);
    }

    // What has reached the settings file.
    bool stored(const game::SavedFlag& flag) { return saved().getBool(flag.key, flag.fallback); }
    int stored(const game::SavedNumber& number) { return saved().getInteger(number.key, number.fallback); }
    bool earned(const std::string& achievement) { return stored(game::Saved::accomplished(achievement)); }
    /// The chapter and the stage to play next.
    std::pair<int, int> progress() { return {stored(game::Saved::chapter), stored(game::Saved::stage)}; }
    int coins() { return stored(game::Saved::coinsEarned) - stored(game::Saved::coinsSpent); }

    // Talk boxes.
    /// Whether a box has finished its line and shows its arrow.
    bool canGoOn() const;
    /// Waits for the end of a line and taps it away, so many times.
    void goOn(int lines = 1);
    /// Waits for the line of this key and taps it away.
    void goOnAfter(const std::string& key);
    /// Taps away whatever is said until the condition holds.
    void talkUntil(const Condition& condition, const std::string& what, float seconds = 4 * PATIENCE);
    /// Waits for the line of this key, and answers the script step that its bubble carries.
    int stepOfLine(const std::string& key);

    // The course of an attempt.
    /// Until the curtain has opened; no time at all where there is none.
    void waitForTransition();
    /// Whether the overlay is up.
    bool hasWon() const;
    bool hasFailed() const;
    /// Each fails as soon as the other overlay shows.
    void waitForWin(float seconds = PATIENCE);
    void waitForFail(float seconds = PATIENCE);
    /// Each waits for its overlay and taps the button.
    void restart();
    void goToNext();

    // The hint dialog.
    void openHints();
    void slap();
    /// Slaps until the hints unlock, and returns how many slaps that took.
    int slapForHints();
    void payForHints() { tapTextOf("PROMPT_BY_COIN"); }
    void closeHints() { tapTextOf("BACK_TITLE"); }

protected:
    /// Lets go of the pad when an attempt is over.
    virtual void releaseAll() = 0;

private:
    void launchIfNeeded();
    std::string patternOf(const std::string& key);

    engine::Application* application_ = nullptr;
};

}  // namespace support
