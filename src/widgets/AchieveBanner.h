#pragma once

#include "widgets/TopBanner.h"

namespace game {

/// The banner that announces an achievement with its title and description.
class AchieveBanner : public TopBanner {
public:
    AchieveBanner();

    static AchieveBanner* create(const std::string& achievementId);

private:
    void setContent(const std::string& title, const std::string& description);
};

}  // namespace game
