#pragma once

// Everything that outlives the program, with the key it is stored under and its value on a fresh
// installation. Players' saved games hold these keys: never change one. Writes last once settings().flush()
// has been called.

#include "app/ConfigManager.h"
#include "app/UserDefaultManager.h"

namespace game {

struct SavedFlag {
    std::string key;
    bool fallback = false;

    bool get() const { return UserDefaultManager::getBoolForKey(key, fallback); }
    void set(bool value) const { UserDefaultManager::setBoolForKey(key, value); }
};

struct SavedNumber {
    std::string key;
    int fallback = 0;

    int get() const { return settings().getInteger(key, fallback); }
    void set(int value) const { settings().setInteger(key, value); }
    /// Stops at the limits of an int, whatever a damaged file held. Returns the new value.
    int add(int amount) const;
};

struct SavedText {
    std::string key;

    std::string get() const { return settings().getString(key, ""); }
    void set(const std::string& value) const { settings().setString(key, value); }
};

namespace Saved {

inline const SavedFlag musicOn{"UVADPQqO", true};
inline const SavedFlag effectsOn{"xXj4crSq", true};
inline const SavedText chosenTextTable{"cbhp9811"};

// The next stage to play.
inline const SavedNumber chapter{"1R8IwaDk", 1};
inline const SavedNumber stage{"4D3R7Viw", 1};

// Coins.
inline const SavedNumber coinsEarned{"JG4c23Zi"};
inline const SavedNumber coinsSpent{"WlgGDaNy"};
inline const SavedNumber dailyAwardsLeft{"mlnpB7Xm", ConfigManager::DAILY_AWARD_MAX_COUNT};
inline const SavedFlag hasShared{"48611fvas"};
inline const SavedFlag catAwardGiven{"qseg4nze"};
inline SavedFlag dailyAwardTaken(Date date) {
    return {formatText("wIeUXjjU_%d_%d_%d", date.year, date.month, date.day)};
}
/// Earned less spent.
int coinBalance();

// Launches and the title screen.
inline const SavedFlag isFirstLaunch{"TgtBMqMg", true};
inline const SavedNumber launchCount{"CFKIpAbb"};
inline const SavedFlag hasRated{"vevvers"};
inline const SavedFlag declinedRating{"5lafsxh"};
inline const SavedFlag hasStarted{"YMh4X86g"};
inline const SavedFlag moreGamesClicked{"mxmxwjgl"};
inline SavedFlag appWallSeen(Date date) {
    return {formatText("hhgood_%d_%d_%d", date.year, date.month, date.day)};
}

// Records.
inline const SavedNumber speakerClicks{"chsowghs"};
inline const SavedNumber failureCount{"81nxcosu"};
inline const SavedNumber lowestIQ{"fsowognx", ConfigManager::INITIAL_IQ};
inline SavedFlag accomplished(const std::string& achievementId) {
    return {"EverAccomplished_" + achievementId};
}

// What is shown only the first few times.
inline const SavedFlag worldMapUnvisited{"HOfOgxKM", true};
inline const SavedFlag chapter6Unvisited{"zQZooZyE", true};
inline const SavedFlag chapter7Unvisited{"fLPOHF7s", true};
inline const SavedFlag chapter8Unvisited{"kkofss1d", true};
inline const SavedFlag chapter9Unvisited{"kfdsofss1d", true};
inline const SavedNumber slapDemosLeft{"Q8dbS2yE", 4};

// The strange place and what it unlocks.
inline const SavedNumber handsomePoints{"441UYkYB", 65530};
inline const SavedFlag relationshipGrewOnce{"G02Jd2iy"};
inline const SavedFlag relationshipGrewTwice{"qHQ1nSH3"};
inline const SavedFlag relationshipGrewThrice{"1H75zkst"};

// Written, but read by nothing so far.
inline const SavedFlag hardModeReached{"Cacy7hIK"};
inline const SavedFlag richModeEntered{"wsMxlZzJ"};
inline const SavedFlag richModeWon{"Cn3LGPtx"};
inline const SavedFlag lastDuelButtonPressed{"whxfjos"};

}  // namespace Saved

}  // namespace game
