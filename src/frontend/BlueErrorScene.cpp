/*
 * Fills the screen with blue, stops the music and lays out a title in a white bar with a localized
 * message below it. init() does all of this once and then reports the achievement.
 */
#include "frontend/BlueErrorScene.h"

#include "app/AchievementManager.h"
#include "app/AudioManager.h"
#include "app/CooUtil.h"
#include "app/LocalizeManager.h"
#include "app/Placement.h"
#include "widgets/MyLabelTTF.h"

namespace game {

namespace {

constexpr Color BLUE{0, 0, 255};

}  // namespace

bool BlueErrorScene::init() {
    // Not kept in a member: nothing looks at the blue again once it is up.
    addChild(create<LayerColor>(BLUE), 1);
    AudioManager::getSharedInstance().stopBackgroundMusic();
    gotoGreen();
    AchievementManager::reportAchivement("BlueScreen", this);
    return true;
}

void BlueErrorScene::gotoGreen() {
    const float x = screenCenter().x;
    const auto* title =
        addTo(this, MyLabelTTF::create("Tumbleroot", {.size = 30, .color = BLUE}), centered(x, 350), 11);
    // The bar is measured from the title after that has been placed. Its z of 10 against 11 keeps
    // it behind the blue letters, which would vanish on the blue ground without it.
    const Rect bar = CooUtil::makeExtraRect(title->getRealBounds(), 6, 6);
    addTo(this, create<LayerColor>(WHITE, bar.size()), leftBottom(bar.origin()), 10);

    auto* message =
        MyLabelTTF::create(localized("GREEN_CONTENT"), {.size = 18, .color = WHITE, .hAlign = HAlign::Left});
    addTo(this, message, centered(x, 220), 11);
    playSound("Audio_boos.mp3");
}

}  // namespace game
