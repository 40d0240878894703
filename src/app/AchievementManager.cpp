#include "app/AchievementManager.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "app/Saved.h"
#include "widgets/AchieveBanner.h"

namespace game {

namespace {

constexpr int Z_BANNER = 999;

}  // namespace

std::vector<std::string> AchievementManager::getAllAchivementID() {
    return {"NotSkip",
            "IQ250",
            "IQNegetive",
            "DeathChampion",
            "GoodTaste",
            "NoHead",
            "Escape",
            "TooCurios",
            "NoDoDoDie",
            "MathMaster",
            "Realist",
            "ViolenceBeliever",
            "OnlyAnAchievement",
            "NewWorld",
            "FlappyLover",
            "FlappyMaster",
            "FlappyMonster",
            "Bug",
            "KilledByTank",
            "Robber",
            "TooYoung",
            "TooImpatient",
            "SlimeKiller",
            "Miner",
            "Murderer",
            "Cheater",
            "NeverBack",
            "ColorBlind",
            "FoodLover",
            "Explorer",
            "Excavator",
            "EndingGood",
            "EndingBad",
            "EndingNormal",
            "Lidpeeker",
            "SpeakerCrusher",
            "Prompt",
            "BigFan",
            "BlueScreen",
            "RichMan"};
}

AchieveBanner* AchievementManager::reportAchivement(const std::string& id, Node* holder) {
    if (isAccomplished(id)) {
        return nullptr;
    }
    Saved::accomplished(id).set(true);
    settings().flush();
    AchieveBanner* banner = holder ? AchieveBanner::create(id) : nullptr;
    if (banner) {
        holder->addChild(banner, Z_BANNER);
        // Not centred first: the show puts it at the top edge in any case.
        banner->show(0.4f, 7);
        playSound("Audio_misc_4.mp3");
    }
    return banner;
}

bool AchievementManager::isAccomplished(const std::string& id) {
    return Saved::accomplished(id).get();
}

void AchievementManager::clearAllRecords() {
    for (const std::string& id : getAllAchivementID()) {
        Saved::accomplished(id).set(false);
    }
    Saved::speakerClicks.set(0);
    Saved::failureCount.set(0);
    Saved::lowestIQ.set(ConfigManager::INITIAL_IQ);
    settings().flush();
}

std::string AchievementManager::getTitleByID(const std::string& id) {
    return localized("ACH_Title_Prefix") + ": " + getRawTitleByID(id);
}

std::string AchievementManager::getRawTitleByID(const std::string& id) {
    return localized("ACH_Title_" + id);
}

std::string AchievementManager::getDescByID(const std::string& id) {
    return localized("ACH_Desc_" + id);
}

}  // namespace game
