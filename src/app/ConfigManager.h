#pragma once

namespace game {

/// The game's tuning constants and feature switches.
class ConfigManager {
public:
    static constexpr int DAILY_AWARD_MAX_COUNT = 5;
    static constexpr int COIN_DIALY_AWARD = 100;
    static constexpr int COIN_SHARE_AWARD = 300;
    /// The price of a hint.
    static constexpr int COIN_SKIP = 100;
    static constexpr int COIN_INIT = 100;
    static constexpr int CAT_AWARD_NEED_TAP = 10;
    static constexpr int CAT_ACHIEV_NEED_TAP = 20;
    static constexpr int COIN_CAT_AWARD = 100;
    static constexpr int DEATH_COUNT_NEEDED_TO_GET_CHAMPION_ACHIEVEMENT = 100;
    static constexpr int SPEAKER_COUNT_NEEDED_TO_GET_SPEAKER_ACHIEVEMENT = 16;
    static constexpr int MAX_REPLAY_PLAYER_COUNT = 10;
    static constexpr int RATE_US_SHOW_LAUCH_COUNT = 3;
    /// Two more than the store asks for: the IQ figure of the fail overlay, named once for all who count it.
    static constexpr int INITIAL_IQ = 250;
    static constexpr int IQ_LOST_PER_FAILURE = 50;
    /// Offers every stage and mode, for trying them out.
    static constexpr bool IS_ALL_UNLOCK_TEST_MODE = false;

    static bool isAlreadyShared();
    /// Once true, it stays so until the program ends, also past midnight.
    static bool isDailyAwardGot();
    static bool isDialyAwardHasCountLeft();
    static bool isNeedAchievementBtn() { return true; }
    static bool isRateUsAvailable();
    static bool isMoreCoinsShareAllowed() { return false; }
    static bool isNeedMoreGameBtn();
    static bool isMoreGameBtnNeedTiny() { return true; }
    static bool isNeed3rdAppWall() { return false; }
};

}  // namespace game
