#pragma once

#include "app/Common.h"

namespace game {

class AchieveBanner;

/// Keeps the records of the 40 achievements. Their ids are part of the stored keys, misspellings and all.
/// It holds nothing of its own, so there is no instance to share: all it does is static.
class AchievementManager {
public:
    /// In the order of the achievements screen.
    static std::vector<std::string> getAllAchivementID();
    /// Only the first report counts. It is announced by a banner on `holder`, if there is one.
    static AchieveBanner* reportAchivement(const std::string& id, Node* holder);
    static bool isAccomplished(const std::string& id);
    /// Also resets the counters that lead to achievements.
    static void clearAllRecords();

    static std::string getTitleByID(const std::string& id);
    static std::string getRawTitleByID(const std::string& id);
    static std::string getDescByID(const std::string& id);
};

}  // namespace game
