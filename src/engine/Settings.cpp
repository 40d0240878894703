#include "engine/Settings.h"

namespace engine {

Settings::Settings(StoragePort& storage, SystemPort& system) : storage_(storage), system_(system) {
    const std::string path = storage_.settingsPath();
    if (!storage_.exists(path)) {
        return;
    }
    auto stored = salvagePlist(storage_.read(path).value_or(""));
    if (!stored) {
        setUnreadableFileAside("cannot read the saved game " + path + "; starting afresh");
        return;
    }
    values_ = std::move(stored->dictionary);
    if (!stored->isWhole) {
        setUnreadableFileAside("cannot read all of the saved game " + path + "; going on with the rest");
    }
}

// The next flush would put what this run could read in the file's place, so the file as it was is kept.
void Settings::setUnreadableFileAside(const std::string& problem) {
    const auto newPath = storage_.setAside(storage_.settingsPath());
    mayOverwrite_ = newPath.has_value();
    system_.logError(problem + " and " + (newPath ? "keeping it as " + *newPath : "leaving it untouched"));
}

void Settings::flush() {
    if (mayOverwrite_ && storage_.writeAtomically(storage_.settingsPath(), writePlist(values_))) {
        return;
    }
    const std::string path = storage_.settingsPath();
    system_.logError(path.empty() ? "cannot save the game: it has no folder"
                                  : "cannot save the game to " + path);
    if (!hasFailed_) {
        hasFailed_ = true;
        onFirstFailedFlush();
    }
}

}  // namespace engine
