#include "engine/Settings.h"

namespace engine {

Settings::Settings(StoragePort& storage, SystemPort& system) : storage_(storage), system_(system) {
    if (!storage_.exists(storage_.settingsPath())) {
        return;
    }
    if (auto stored = parsePlist(storage_.read(storage_.settingsPath()).value_or(""))) {
        values_ = std::move(*stored);
    } else {
        setUnreadableFileAside();
    }
}

void Settings::setUnreadableFileAside() {
    const std::string path = storage_.settingsPath();
    const auto newPath = storage_.setAside(path);
    mayOverwrite_ = newPath.has_value();
    system_.logError("cannot read the saved game " + path + "; starting afresh and " +
                     (newPath ? "keeping it as " + *newPath : "leaving it untouched"));
}

void Settings::flush() {
    if (mayOverwrite_ && storage_.writeAtomically(storage_.settingsPath(), writePlist(values_))) {
        return;
    }
    system_.logError("cannot save the game to " + storage_.settingsPath());
    if (!hasFailed_) {
        hasFailed_ = true;
        onFirstFailedFlush();
    }
}

}  // namespace engine
