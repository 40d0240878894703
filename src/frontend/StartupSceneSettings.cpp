// The title screen's settings stick.

#include "app/AchievementManager.h"
#include "app/BridgeManager.h"
#include "app/Saved.h"
#include "frontend/StartupScene.h"

namespace game {

namespace {

// These tags tie an entry from getSettingEntries to its button on the stick, which getButton and
// getIcon then find by tag.
enum SettingTag { TAG_MORE_GAMES = 11, TAG_ABOUT = 13, TAG_SPEAKER = 14, TAG_RATE_US = 15 };

}  // namespace

void StartupScene::showSettingLayer() {
    if (isLeaving_) {
        return;
    }
    settingLayer_ = addChild(create<ButtonStick>(getSettingEntries()), 1);
    // Starts with its x at the stick's own width and slides to the place where addChild left it.
    moveInOnEntry(settingLayer_, {settingLayer_->getStick()->getContentSize().width, 0}, 0.4f);

    settingLayer_->getButton(TAG_SPEAKER)->setClickSound(CLICK_SOUND);
    // The speaker's icon and button texture depend on the saved switch, so they are filled in
    // here, once the stick exists.
    showSpeakerState();
    // There is no such button if getSettingEntries left the entry out, hence the null check. The
    // dot marks an entry that has not been clicked yet.
    if (MyButton* moreGames = settingLayer_->getButton(TAG_MORE_GAMES);
        moreGames && !Saved::moreGamesClicked.get()) {
        redDot_ = addTo(moreGames, create<Sprite>("Thumb_red_dot.png"), centered(44, 44), 2);
    }
}

// The about and speaker entries are always there, so showSettingLayer and showSpeakerState use the
// speaker's button without a check. The other two depend on the configuration.
std::vector<SettingEntry> StartupScene::getSettingEntries() {
    std::vector<SettingEntry> entries;
    if (ConfigManager::isNeedMoreGameBtn() && ConfigManager::isMoreGameBtnNeedTiny()) {
        entries.push_back({"Thumb_more_game_tiny.png", [this] { moreGameClicked(); }, TAG_MORE_GAMES});
    }
    if (ConfigManager::isRateUsAvailable()) {
        entries.push_back({"Thumb_rateus.png", BridgeManager::rateUs, TAG_RATE_US});
    }
    entries.push_back({"Thumb_about.png", [this] { aboutClicked(); }, TAG_ABOUT});
    entries.push_back({"", [this] { speakerClicked(); }, TAG_SPEAKER});
    return entries;
}

void StartupScene::showSpeakerState() {
    const bool on = Saved::musicOn.get();
    settingLayer_->getIcon(TAG_SPEAKER)->setPicture(on ? "Thumb_speaker_on.png" : "Thumb_speaker_off.png");
    settingLayer_->getButton(TAG_SPEAKER)
        ->loadAllTextures(on ? "Startup_button_setting.png" : "Startup_button_setting_disabled.png", true);
}

// The switch turns first, and then its look is read from it: the same as showing the look first.
void StartupScene::speakerClicked() {
    AudioManager::getSharedInstance().enableSoundAndMusic(!Saved::musicOn.get());
    showSpeakerState();
    // Compared for equality, so clicks beyond the needed count do not report the achievement
    // again.
    if (Saved::speakerClicks.add(1) == ConfigManager::SPEAKER_COUNT_NEEDED_TO_GET_SPEAKER_ACHIEVEMENT) {
        AchievementManager::reportAchivement("SpeakerCrusher", this);
    }
    settings().flush();
}

// The flag is written at every click, not only the first: it stays true all the same.
void StartupScene::moreGameClicked() {
    Saved::moreGamesClicked.set(true);
    settings().flush();
    // The dot is null if the entry had already been clicked when the stick was built, so discard
    // has to accept null.
    discard(redDot_);
    // Created at the first click and kept for later ones, which only show it again.
    if (!moreGamesLayer_) {
        moreGamesLayer_ = addChild(create<MoreGamesLayer>(), Z_DIALOG);
    }
    moreGamesLayer_->show();
}

void StartupScene::aboutClicked() {
    // Kept after the first click too; backKeyReleased asks this same layer whether it is showing.
    if (!aboutLayer_) {
        aboutLayer_ = addChild(create<AboutLayer>(), Z_DIALOG);
    }
    aboutLayer_->show();
}

}  // namespace game
