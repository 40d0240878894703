#pragma once

#include "engine/Callback.h"
#include "engine/Plist.h"
#include "engine/Ports.h"

namespace engine {

/// The lasting key-value store. A value that is absent or of another type reads as the given default.
/// Writes last only once they are flushed.
class Settings {
public:
    Settings(StoragePort& storage, SystemPort& system);

    bool getBool(std::string_view key, bool fallback) const { return get(key, fallback); }
    int getInteger(std::string_view key, int fallback) const { return get(key, fallback); }
    std::string getString(std::string_view key, const std::string& fallback) const {
        return get(key, fallback);
    }

    void setBool(const std::string& key, bool value) { values_[key] = {value}; }
    void setInteger(const std::string& key, int value) { values_[key] = {value}; }
    void setString(const std::string& key, const std::string& value) { values_[key] = {value}; }

    void flush();

    /// Told the first time in a run that a flush fails, so that the player can be told too.
    Callback<> onFirstFailedFlush;

private:
    template <class T>
    T get(std::string_view key, const T& fallback) const {
        const T* value = lookUp<T>(values_, key);
        return value ? *value : fallback;
    }

    void setUnreadableFileAside(const std::string& problem);

    StoragePort& storage_;
    SystemPort& system_;
    PlistDictionary values_;
    bool mayOverwrite_ = true;
    bool hasFailed_ = false;
};

}  // namespace engine
