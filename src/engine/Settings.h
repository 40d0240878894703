#pragma once

#include <set>

#include "engine/Callback.h"
#include "engine/Plist.h"
#include "engine/Ports.h"

namespace engine {

/// The lasting key-value store. A value that is absent reads as the given default, and so does one of another
/// type, unless its meaning is plain: 0 or 1 as a flag, a whole real as an integer. Whatever cannot be read
/// has the file as it was kept aside before it is written over. Writes last only once they are flushed.
class Settings {
public:
    Settings(StoragePort& storage, SystemPort& system);

    bool getBool(std::string_view key, bool fallback);
    int getInteger(std::string_view key, int fallback);
    std::string getString(std::string_view key, const std::string& fallback);

    void setBool(const std::string& key, bool value) { values_[key] = {value}; }
    void setInteger(const std::string& key, int value) { values_[key] = {value}; }
    void setString(const std::string& key, const std::string& value) { values_[key] = {value}; }

    void flush();

    /// Whether the file held a value under the key when it was read, readable or not.
    bool heldWhenRead(std::string_view key) const { return keysRead_.contains(key); }

    /// Told the first time in a run that a flush fails, so that the player can be told too.
    Callback<> onFirstFailedFlush;

private:
    template <class T>
    T get(std::string_view key, const T& fallback, std::optional<T> (*readAs)(const PlistValue&));
    void forgetUnreadable(PlistDictionary::iterator entry);
    void keepUnreadableFileAside(const std::string& problem);

    StoragePort& storage_;
    SystemPort& system_;
    PlistDictionary values_;
    std::set<std::string, std::less<>> keysRead_;
    /// The file as it was read, while it is still to be kept aside before a value it holds is lost.
    std::optional<std::string> original_;
    bool mayOverwrite_ = true;
    bool hasFailed_ = false;
};

}  // namespace engine
