#include "app/AppDelegate.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "app/ShareManager.h"

namespace game {

namespace {

constexpr Size DESIGN_SIZE{800, 480};

// Otherwise the player would learn it only at the next launch, from the progress that is gone.
void tellThatTheGameIsNotSaved() {
    systemPort().showMessageBox(localized("SAVE_FAILED"), "Tumbleroot");
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    Director& director = Director::get();
    // The engine ticks at 1/60 s, draws in 2D and shows no statistics by itself. The view keeps 800 by 480
    // points whatever the window's shape, with bars at the sides, rather than widening with the screen: a
    // desktop window changes shape while a scene shows, and a scene lays itself out once, when it is built.
    if (!director.hasView()) {
        director.openView("Tumbleroot", DESIGN_SIZE);
    }
    ShareManager::initShare();
    AudioManager::preloadBackgroundMusic("Audio_bgm_into_the_castle.mp3");
    LocalizeManager::sharedInstance().initLoad();
    settings().onFirstFailedFlush = tellThatTheGameIsNotSaved;
    // The pad and the corner buttons that every stage shows share one texture, and so one draw call. No
    // screen can be built without them, so the sheet is named as what is damaged, rather than the first of
    // its frames.
    if (!resources().loadSheet("Controls.plist")) {
        throw DamagedInstallation(resources().pathOf("Controls.plist"));
    }
    Scene* splash = createSplash_();
    director.replaceScene(splash);
    // Without a splash there would be nothing to run but an empty window, so the launch fails instead.
    return splash != nullptr;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::get().stopAnimation();
    AudioManager::pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::get().startAnimation();
    AudioManager::resumeBackgroundMusic();
}

Application& start(SplashFactory createSplash) {
    static std::unique_ptr<AppDelegate> delegate;
    systemPort().logDebug("main", "Tumbleroot is starting");
    delegate = std::make_unique<AppDelegate>(createSplash);
    return *delegate;
}

}  // namespace game
