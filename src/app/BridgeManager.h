#pragma once

#include <string>

namespace game {

/// The door to the app's Java side.
class BridgeManager {
public:
    static void rateUs();
    static void getMoreWandrelGames();
    static bool isSimplifiedChinese();
    static bool isTraditionalChinese();

    // The Android edition has no table chooser, online parameters, analytics or work to do on leaving.
    static bool needShowI18NLoader() { return false; }
    static void refreshOnlineParam() {}
    static void reportEvent(const std::string& /*name*/, bool /*flag*/) {}
    static void doBeforeKillProcess() {}
};

}  // namespace game
