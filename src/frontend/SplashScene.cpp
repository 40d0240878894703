#include "frontend/SplashScene.h"

#include "app/LocalizeManager.h"
#include "app/Saved.h"
#include "app/VersionManager.h"
#include "stage/StageMap.h"
#include "widgets/MyLabelTTF.h"

namespace game {

namespace {

/// A font's first use takes longer than a frame of play can spare, so it comes while the logo stands still.
void loadFonts() {
    const Ports& ports = Director::get().ports();
    // The font file goes first, because adding one makes the text port forget the fonts it has found.
    for (const char* font : {FIGURE_FONT, DEFAULT_FONT, "Courier Bold"}) {
        const auto* sample = create<Label>("IQ 250 " + localized("FAIL_CER"), LabelStyle{.font = font});
        ports.display.prepare(*ports.text.render(sample->getSpec(), ports.display.windowScale()));
    }
}

/// A flag of another type was written by some launch before this one all the same, so only a save without it
/// is new.
bool isFirstLaunch() {
    const SavedFlag& flag = Saved::isFirstLaunch;
    return UserDefaultManager::getBoolForKey(flag.key, !settings().heldWhenRead(flag.key));
}

}  // namespace

Scene* createSplashScene() {
    return create<SplashScene>();
}

bool SplashScene::init() {
    addChild(create<LayerColor>(WHITE), 1);
    quillfernLogo_ = create<Sprite>("Splash_logo_quillfern.png");
    // A missing logo is a broken installation: the splash fails, and with it the launch, with a message.
    if (!quillfernLogo_) {
        return false;
    }
    quillfernLogo_->setPosition(screenCenter());
    quillfernLogo_->setOpacity(0);
    addChild(quillfernLogo_, 2);
    showQuillfernLogo();
    return true;
}

void SplashScene::showQuillfernLogo() {
    if (VersionManager::isIOS()) {
        scheduleOnce("gotoGame", 0.1f, gotoGame);
        return;
    }
    quillfernLogo_->runAction(sequence(fadeIn(0.4f), delay(0.8f), fadeOut(0.25f)));
    scheduleOnce("loadFonts", 0.5f, loadFonts);
    // There is no second logo, so the hand-over comes straight after the first one, at the same 1.6 s.
    scheduleOnce("gotoGame", 1.6f, gotoGame);
}

void SplashScene::gotoGame() {
    if (isFirstLaunch()) {
        // At least the first coins, not exactly them: a save that lost its flag keeps its coins.
        Saved::coinsEarned.set(std::max(Saved::coinsEarned.get(), ConfigManager::COIN_INIT));
    }
    // Also when it could not be read, so that the next launch finds it.
    Saved::isFirstLaunch.set(false);
    Saved::launchCount.add(1);
    // One flush for the coins and the counter: both are written together or not at all.
    settings().flush();
    if (Saved::chapter.get() < 2) {
        StageMap::leaveForStage(1, 1);
    } else {
        StageMap::gotoStartup(true, false);
    }
}

}  // namespace game
