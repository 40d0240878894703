#pragma once

namespace game {

/// Shares the game and pays the reward for the first time. Here a share succeeds at once.
class ShareManager {
public:
    /// The Android edition has nothing to prepare.
    static void initShare() {}
    static void share() { shareComplete(true); }
    static void shareComplete(bool success);
};

}  // namespace game
