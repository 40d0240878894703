#include "engine/Settings.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

std::optional<bool> asFlag(const PlistValue& value) {
    if (const auto* flag = std::get_if<bool>(&value.content)) {
        return *flag;
    }
    const auto* integer = std::get_if<int>(&value.content);
    if (integer && (*integer == 0 || *integer == 1)) {
        return *integer == 1;
    }
    return std::nullopt;
}

std::optional<int> asInteger(const PlistValue& value) {
    if (const auto* integer = std::get_if<int>(&value.content)) {
        return *integer;
    }
    using Limits = std::numeric_limits<int>;
    const auto* real = std::get_if<double>(&value.content);
    if (real && std::trunc(*real) == *real && *real >= Limits::min() && *real <= Limits::max()) {
        return static_cast<int>(*real);
    }
    return std::nullopt;
}

std::optional<std::string> asText(const PlistValue& value) {
    const auto* text = std::get_if<std::string>(&value.content);
    return text ? std::optional(*text) : std::nullopt;
}

/// The game keeps only flags, integers and texts: anything else was put there by another hand.
bool isForeign(const PlistValue& value) {
    return !asFlag(value) && !asInteger(value) && !asText(value);
}

}  // namespace

Settings::Settings(StoragePort& storage, SystemPort& system) : storage_(storage), system_(system) {
    const std::string path = storage_.settingsPath();
    if (!storage_.exists(path)) {
        return;
    }
    const auto text = storage_.read(path);
    if (!text) {
        // A file that could not be read at all may hold all the player's progress, so nothing is put in its
        // place.
        mayOverwrite_ = false;
        system_.logError("cannot open the saved game " + path +
                         "; leaving it untouched and playing without saving");
        return;
    }
    auto stored = salvagePlist(*text);
    original_ = *text;
    if (!stored) {
        keepUnreadableFileAside("cannot read the saved game " + path + "; starting afresh");
        return;
    }
    values_ = std::move(stored->dictionary);
    for (const auto& entry : values_) {
        keysRead_.insert(entry.first);
    }
    const auto foreignValues =
        std::erase_if(values_, [](const auto& entry) { return isForeign(entry.second); });
    if (!stored->isWhole || foreignValues > 0) {
        keepUnreadableFileAside("cannot read all of the saved game " + path + "; going on with the rest");
    }
}

bool Settings::getBool(std::string_view key, bool fallback) {
    return get(key, fallback, asFlag);
}

int Settings::getInteger(std::string_view key, int fallback) {
    return get(key, fallback, asInteger);
}

std::string Settings::getString(std::string_view key, const std::string& fallback) {
    return get(key, fallback, asText);
}

template <class T>
T Settings::get(std::string_view key, const T& fallback, std::optional<T> (*readAs)(const PlistValue&)) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) {
        return fallback;
    }
    if (auto value = readAs(entry->second)) {
        return *value;
    }
    forgetUnreadable(entry);
    return fallback;
}

// A value is judged only when it is first asked for, which may be after a flush: the copy kept aside is the
// file as it was read all the same. Once forgotten, the value reads as its default, and the next flush leaves
// it out.
void Settings::forgetUnreadable(PlistDictionary::iterator entry) {
    const std::string key = entry->first;
    values_.erase(entry);
    if (original_) {
        keepUnreadableFileAside("cannot read " + key + " of the saved game " + storage_.settingsPath() +
                                "; going on with its default");
    }
}

// The next flush would put what this run could read in the file's place, so the file as it was is kept.
void Settings::keepUnreadableFileAside(const std::string& problem) {
    const auto newPath = storage_.keepAside(storage_.settingsPath(), *std::exchange(original_, std::nullopt));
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
