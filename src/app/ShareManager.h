#pragma once

namespace game {

/// Shares the game and pays the reward for the first time. Here a share succeeds at once.
class ShareManager {
public:
    /// Sharing needs nothing set up in advance.
    static void initShare() {}
    static void share() { shareComplete(true); }
    static void shareComplete(bool success);
};

}  // namespace game
