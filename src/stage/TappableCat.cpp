/*
 * Accepts a touch only if it lies on the cat while the cat is visible, then changes the picture
 * until release, plays one of two mews, tells the owner and counts down to the achievement.
 */
#include "stage/TappableCat.h"

#include "app/AchievementManager.h"
#include "app/AudioManager.h"
#include "app/ConfigManager.h"
#include "app/CooUtil.h"
#include "app/MiscUtil.h"

namespace game {

TappableCat::TappableCat()
    : GameObject("Prompt_cat.png"), achievementTapsLeft_(ConfigManager::CAT_ACHIEV_NEED_TAP) {
    listenToTouches({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .ended = [this](const Touch&) { mySetSpriteFrame("Prompt_cat.png"); },
    });
}

bool TappableCat::touchBegan(const Touch& touch) {
    if (!CooUtil::isNodeContainsTouch(this, touch) || !MiscUtil::isNodeVisible(this)) {
        return false;
    }
    mySetSpriteFrame("Prompt_cat_2.png");
    playSound(formatText("Cat_%d.mp3", MiscUtil::getRandom(1, 2)));
    touchedFunc();
    // The counter passes zero once and then goes negative, so further taps do not report again.
    if (--achievementTapsLeft_ == 0) {
        AchievementManager::reportAchivement("Lidpeeker", Director::get().getRunningScene());
    }
    return true;
}

}  // namespace game
