/*
 * Builds the title screen and clears it again on the way out. Parts are put in their final places
 * first and, if entry effects are wanted, then sent off to arrive there. Placement is a chain: the
 * top bar's x centres the title and the lower bar, and the title's x centres the main buttons. The
 * start and achievements buttons leave through gotoNextWithFX, while the other main buttons call
 * StageMap directly. isLeaving_ stops parts that are still scheduled from turning up during the
 * exit.
 */
#include "frontend/StartupScene.h"

#include "app/AchievementManager.h"
#include "app/Animation.h"
#include "app/BridgeManager.h"
#include "app/LocalizeManager.h"
#include "app/MiscUtil.h"
#include "app/Saved.h"
#include "frontend/CastleBackdrop.h"
#include "frontend/RateUsLayer.h"
#include "frontend/ScreenParts.h"
#include "stage/StageMap.h"
#include "widgets/HangingButton.h"
#include "widgets/MyAchWithLogoButton.h"

namespace game {

namespace {

constexpr float FIRST_MAIN_BUTTON_Y = 240;
constexpr float MAIN_BUTTON_PITCH = 81;
// The next screen is called after this many seconds, so an exit move or fade that takes longer
// would be cut off.
constexpr float EXIT_TIME = 0.5f;

// The logo jumps between absolute angles, so no error adds up over the rounds. One round lasts 1 +
// 0.5 + 0.6 + 4 = 6.1 seconds.
ActionPtr wiggle(Node* logo) {
    const auto tilt = [logo](float degrees) { return call([=] { logo->setRotation(degrees); }); };
    return repeatForever(
        sequence(delay(1), tilt(20), delay(0.5f), tilt(-20), delay(0.6f), tilt(0), delay(4)));
}

}  // namespace

StartupScene* StartupScene::createWithFX(bool playEntryEffects, bool reportNotSkip) {
    auto* scene = create<StartupScene>(playEntryEffects);
    if (reportNotSkip) {
        AchievementManager::reportAchivement("NotSkip", scene);
    }
    return scene;
}

bool StartupScene::init() {
    StageMap::keepProgressAtLeast(AFTER_PROLOGUE);
    addChild(create<LayerColor>(WHITE));
    showCaster();
    showMainContent();
    if (ConfigManager::isNeedAchievementBtn()) {
        showTopBtns();
    }
    if (RateUsLayer::isDue()) {
        showRateUsLayer();
    }
    MiscUtil::onBackKey(this, [this] { backKeyReleased(); });
    BridgeManager::refreshOnlineParam();
    AudioManager::preloadAllAudio();
    playMusic(TITLE_MUSIC);
    return true;
}

void StartupScene::showCaster() {
    castle_ = addCastle(this, rightBottom(visibleSize().width - 115, -1), 1);
    fadeInOnEntry(castle_, 1);
    // The cloud is a child of the castle, so its starting point on the screen has to be converted
    // to the castle's coordinates.
    const Vec2 cloudStart = castle_->convertToNodeSpace({20, 335});
    fadeInOnEntry(addCloud(castle_, cloudStart, {castle_->myGetWidth() - 537, cloudStart.y}, 1), 1);
    smoke_ = addSmoke(this, castle_, 1);
}

void StartupScene::showMainContent() {
    const Size screen = visibleSize();
    topSep_ = addTo(this, GameObject::create("Startup_topsep.png"),
                    rightBottom(screen.width - 6, screen.height - 106), 1);
    const float x = topSep_->getPositionX();
    showTitle(x);
    bottomSep_ =
        addTo(this, GameObject::create("Startup_bottomsep.png"), middleTop(x, screen.height - 176), 1);

    // The effects come after the placing, because moveInOnEntry takes a part's current position as
    // its goal. The top bar enters from the right and the lower one from the left; on leaving,
    // each carries on in the same direction.
    fadeInOnEntry(topSep_, 0.5f);
    moveInOnEntry(topSep_, {screen.width + topSep_->myGetWidth() / 2, topSep_->getPositionY()}, 0.5f);
    fadeInOnEntry(bottomSep_, 0.5f);
    moveInOnEntry(bottomSep_, {-bottomSep_->myGetWidth() / 2, bottomSep_->getPositionY()}, 0.5f);

    if (playEntryEffects_) {
        playSound("Audio_hody_strike.mp3");
        // The achievements button can be tapped before these timers fire, so both methods check
        // isLeaving_ first, and gotoNextWithFX has to cope with missing main buttons and settings.
        scheduleOnce("showMainBtns", 0.7f, [this] { showMainBtns(); });
        scheduleOnce("showSettingLayer", 1.2f, [this] { showSettingLayer(); });
    } else {
        showMainBtns();
        showSettingLayer();
    }
}

void StartupScene::showTitle(float x) {
    title_ = addTo(this, GameObject::create(LocalizeManager::makeResourceFileName("Startup_title.png")),
                   centered(x, visibleSize().height - 138), 1);
    fadeInOnEntry(title_, 1);
    if (isChinese()) {
        auto* mark = addTo(title_, GameObject::create("Startup_title_jpof.png"), centered(146, 34), 1);
        // Read after fadeInOnEntry has dealt with the title, so that the mark starts at the
        // opacity the title has by then.
        mark->setOpacity(title_->getOpacity());
        mark->setRotation(30);
        // The turn is relative, so it repeats without a jump from the 30 degrees set above, at 60
        // degrees a second.
        mark->runAction(repeatForever(rotateBy(6, 360)));
    }
}

void StartupScene::showTopBtns() {
    auto* button = MyAchWithLogoButton::create(localized("ACHIEVEMENT_TITLE"), "Thumb_achievement.png");
    button->setClickSound("Audio_menu_show.mp3");
    button->setClickedFunc([this] { gotoNextWithFX(StageMap::gotoAchievementScene); });
    button->getLogo()->runAction(wiggle(button->getLogo()));
    achieveBtn_ = addTo(this, button, leftTop(10, visibleSize().height + 3), 1);
    if (playEntryEffects_) {
        dropIn(achieveBtn_);
    }
}

void StartupScene::showMainBtns() {
    // Arriving after the exit effects, they would stand in full view, to be tapped, until the next screen.
    if (isLeaving_) {
        return;
    }
    if (playEntryEffects_) {
        playSound("Audio_menu_show.mp3");
    }
    // startClicked sets this flag, so the first button offers to go on once a game has been
    // started.
    if (Saved::hasStarted.get()) {
        addMainBtn("STARTUP_GO_ON", StageMap::gotoGoOnStgage);
        addMainBtn("STARTUP_STAGE_SELECT", StageMap::gotoStageSelect);
    } else {
        addMainBtn("STARTUP_START", [this] { startClicked(); });
        addMainBtn("STARTUP_STAGE_SELECT", StageMap::gotoStageSelect)->myGray();
    }
    addMainBtn("STARTUP_STRANGE_PLACE", StageMap::gotoStrangePlaceStage);
}

// The place follows from the number of buttons added so far, so the order of the calls is the
// order from top to bottom: y is 240, then 159, then 78. With entry effects they all start at the
// first one's place and slide down from there. Needs title_, so showTitle must have run.
MyButton* StartupScene::addMainBtn(const std::string& key, MyButton::Handler clicked) {
    MyButton* button = MyButton::create(
        {.picture = "Startup_button_main.png", .title = localized(key), .clickSound = "Audio_menu_show.mp3"},
        std::move(clicked));
    const Vec2 first{title_->getPositionX(), FIRST_MAIN_BUTTON_Y};
    const float drop = MAIN_BUTTON_PITCH * static_cast<float>(mainBtns_.size());
    mainBtns_.push_back(addTo(this, button, centered(first.x, first.y - drop), 1));
    moveInOnEntry(button, first, 0.4f);
    return button;
}

void StartupScene::showRateUsLayer() {
    playSound("Audio_surrender_prompt.mp3");
    // Z_DIALOG keeps the dialog above the main buttons, which are at level 1 even when a timer
    // adds them later.
    addChild(create<RateUsLayer>(), Z_DIALOG)->show();
}

void StartupScene::fadeInOnEntry(Node* part, float duration) const {
    if (playEntryEffects_) {
        fadeInFromNothing(part, duration);
    }
}

void StartupScene::moveInOnEntry(Node* part, Vec2 from, float duration) const {
    if (playEntryEffects_) {
        // Must be read before the part is moved to its start, or the goal would be lost.
        const Vec2 restingPlace = part->getPosition();
        part->setPosition(from);
        part->runAction(moveTo(duration, restingPlace));
    }
}

void StartupScene::startClicked() {
    Saved::hasStarted.set(true);
    // Flushed before the exit effects start, so that storing the flag does not depend on the half
    // second until the stage opens.
    settings().flush();
    gotoNextWithFX([] { StageMap::gotoStage(AFTER_PROLOGUE.chapter, AFTER_PROLOGUE.stage); });
}

void StartupScene::backKeyReleased() {
    // The about dialog is created when first opened, so the pointer is null until then. While it
    // shows, the back key closes it instead of ending the program.
    if (aboutLayer_ && aboutLayer_->isShowing()) {
        aboutLayer_->hide();
        playSound(CLICK_SOUND);
    } else {
        BridgeManager::doBeforeKillProcess();
        Director::get().end();
    }
}

void StartupScene::gotoNextWithFX(std::function<void()> next) {
    // Set before anything else, for showMainBtns and showSettingLayer may still be waiting on
    // their timers.
    isLeaving_ = true;
    topSep_->runAction(moveTo(EXIT_TIME, {-topSep_->myGetWidth() / 2, topSep_->getPositionY()}));
    bottomSep_->runAction(moveBy(EXIT_TIME, {visibleSize().width, 0}));
    // The button is missing if the configuration does not ask for it. Its touches are turned off
    // so that a second tap cannot start another exit.
    if (achieveBtn_) {
        achieveBtn_->setTouchEnabled(false);
        // Its top edge rests 3 points above the screen's, so moving up by its height and 2 more
        // leaves its lower edge 5 points outside.
        achieveBtn_->runAction(moveBy(0.3f, {0, achieveBtn_->myGetHeight() + 2}));
    }
    // Still null if the player leaves before the stick has arrived.
    if (settingLayer_) {
        settingLayer_->runAction(moveBy(0.3f, {90, 0}));
    }
    // Has to come before the fade below, which it would otherwise stop as well.
    smoke_->stopAllActions();
    for (GameObject* part : {topSep_, bottomSep_, title_, castle_, smoke_}) {
        part->runAction(fadeOut(EXIT_TIME));
    }
    for (MyButton* button : mainBtns_) {
        button->setTouchEnabled(false);
        button->setNeedSyncChildOpacity(true);
        // Ends a slide from addMainBtn that may still be running; the button then fades where it
        // stands.
        button->stopAllActions();
        button->runAction(fadeOut(EXIT_TIME));
    }
    // Run by the scene itself, so `next` is called once, after the parts' fades have had their
    // time.
    runAction(sequence(delay(EXIT_TIME), call(std::move(next))));
}

}  // namespace game
