#include "app/ConfigManager.h"

#include "app/MiscUtil.h"
#include "app/Saved.h"
#include "app/VersionManager.h"

namespace game {

namespace {

struct DailyAwardMemory {
    bool got = false;
};

bool isPhone() {
    return VersionManager::isIOS() || VersionManager::isAndroid();
}

}  // namespace

bool ConfigManager::isAlreadyShared() {
    return Saved::hasShared.get();
}

bool ConfigManager::isDailyAwardGot() {
    bool& got = Director::get().shared<DailyAwardMemory>().got;
    got = got || Saved::dailyAwardTaken(MiscUtil::today()).get();
    return got;
}

bool ConfigManager::isDialyAwardHasCountLeft() {
    return Saved::dailyAwardsLeft.get() > 0;
}

bool ConfigManager::isRateUsAvailable() {
    return isPhone();
}

bool ConfigManager::isNeedMoreGameBtn() {
    return isPhone();
}

}  // namespace game
