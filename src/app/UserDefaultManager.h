#pragma once

#include "app/Common.h"

namespace game {

/// The way to the settings store's booleans. Writing does not flush.
class UserDefaultManager {
public:
    static bool getBoolForKey(const std::string& key, bool fallback) {
        return settings().getBool(key, fallback);
    }
    static void setBoolForKey(const std::string& key, bool value) { settings().setBool(key, value); }
};

}  // namespace game
