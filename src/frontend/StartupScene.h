#pragma once

#include "frontend/MakerDialogs.h"
#include "objects/GameObject.h"
#include "widgets/ButtonStick.h"

namespace game {

/// The title screen: the castle, the game's name between two bars, three main buttons, the achievements
/// button and the settings stick. Reaching it ends the prologue for good.
class StartupScene : public Scene {
public:
    /// `reportNotSkip` rewards a prologue that was sat through.
    static StartupScene* createWithFX(bool playEntryEffects, bool reportNotSkip);

    explicit StartupScene(bool playEntryEffects) : playEntryEffects_(playEntryEffects) {}
    bool init() override;

private:
    void showCaster();
    void showMainContent();
    void showTitle(float x);
    void showTopBtns();
    void showMainBtns();
    MyButton* addMainBtn(const std::string& key, MyButton::Handler clicked);
    void showRateUsLayer();

    /// With the entry effects, these have a part arrive in its place; without, it is simply there.
    void fadeInOnEntry(Node* part, float duration) const;
    void moveInOnEntry(Node* part, Vec2 from, float duration) const;

    void startClicked();
    void backKeyReleased();
    /// Clears the screen, then calls `next`.
    void gotoNextWithFX(std::function<void()> next);

    // The settings stick, in StartupSceneSettings.cpp.
    void showSettingLayer();
    std::vector<SettingEntry> getSettingEntries();
    void showSpeakerState();
    void speakerClicked();
    void moreGameClicked();
    void aboutClicked();

    static constexpr int Z_DIALOG = 100;

    GameObject* castle_ = nullptr;
    GameObject* smoke_ = nullptr;
    GameObject* topSep_ = nullptr;
    GameObject* title_ = nullptr;
    GameObject* bottomSep_ = nullptr;
    MyButton* achieveBtn_ = nullptr;
    std::vector<MyButton*> mainBtns_;
    ButtonStick* settingLayer_ = nullptr;
    Node* redDot_ = nullptr;
    AboutLayer* aboutLayer_ = nullptr;
    MoreGamesLayer* moreGamesLayer_ = nullptr;
    bool playEntryEffects_;
    bool isLeaving_ = false;
};

}  // namespace game
