/*
 * Builds the banner from the bottom up: the description is laid out first, the title goes above
 * it, and the title's top sets the banner's height.
 */
#include "widgets/AchieveBanner.h"

#include "app/AchievementManager.h"
#include "app/Placement.h"

namespace game {

namespace {

// The wider label plus 58 and 63, within 350 to 500: the labels keep their 379-point box, so always 500.
constexpr float WIDTH = 500;
constexpr Size TEXT_BOX{379, 0};

}  // namespace

AchieveBanner::AchieveBanner() : TopBanner(WIDTH, "AchieveBanner.png", {61, 33, 141, 3}) {}

AchieveBanner* AchieveBanner::create(const std::string& achievementId) {
    auto* banner = engine::create<AchieveBanner>();
    if (banner) {
        banner->setContent(AchievementManager::getTitleByID(achievementId),
                           AchievementManager::getDescByID(achievementId));
    }
    return banner;
}

void AchieveBanner::setContent(const std::string& title, const std::string& description) {
    const auto addLine = [this](const std::string& text, float fontSize, float bottom) {
        auto* label = MyLabelTTF::create(text, {.size = fontSize, .dimensions = TEXT_BOX});
        return addTo(this, label, middleBottom(WIDTH / 2, bottom))->getMaxY();
    };
    // A description 30 points high reaches from 12 to 42, so the title starts at 50. A title 25
    // high then ends at 75 and the banner is 82 high. Without a description the title itself
    // starts at 12.
    const float titleBottom = description.empty() ? 12 : addLine(description, 14, 12) + 8;
    setContentSize({WIDTH, addLine(title, 20, titleBottom) + 7});
}

}  // namespace game
