#pragma once

#include "app/ConfigManager.h"
#include "app/DynamicObjectFactory.h"
#include "stage/BaseStageLayer.h"
#include "stage/OptionLayer.h"
#include "stage/PromptHost.h"

namespace game {

class NavigationLayer;
class PromptLayer;
class RestartLayer;
class TopBanner;
class TransitionLayer;
class WinLayer;

inline constexpr Color DARK_BACKGROUND{50, 50, 50};

enum class Transition { None, Curtain, SwipeableCurtain };

/// What sets one stage's scene apart from the others.
struct StageSettings {
    /// Empty for none.
    std::string music = "Audio_bgm_duel.mp3";
    Color background = WHITE;
    /// The price of the hint, for those without coins.
    int slaps = 255;
    int hintPictures = 1;
    Transition transition = Transition::Curtain;
    bool transitionOnRestart = false;
    /// Whether the back and the hint button are there.
    bool optionButtons = true;
    /// Whether a physics stage offers its ghosts, where the edition has them.
    bool replay = true;
};

/// The scene of every stage. It builds an attempt from layers, shows its result and builds the next attempt.
/// Whatever must survive a restart lives in the scene.
class BaseStageScene : public Scene, public PromptHost {
public:
    enum Z {
        Z_BACKGROUND = 0,
        Z_STAGE = 10,
        Z_CONTROLS = 20,
        Z_BANNER = 25,
        Z_PROMPT = 30,
        Z_RESULT = 40,
        Z_TRANSITION = 100
    };

    explicit BaseStageScene(StageSettings settings) : settings_(std::move(settings)) {}

    /// Builds an attempt; every restart runs it again.
    bool init() override;

    /// Called after the scene has been built: until then both indices read 0.
    void setLevel(int chapter, int stage);
    int getBigIndex() const { return bigIndex_; }
    int getSmallIndex() const { return smallIndex_; }
    bool isRestart() const { return isRestart_; }
    int getCurrentIQ() const { return currentIQ_; }

    BaseStageLayer* getStageLayer() const { return stageLayer_; }
    OptionLayer* getOptionLayer() const { return optionLayer_; }
    // These are null until first needed.
    PromptLayer* getPromptLayer() const { return promptLayer_; }
    RestartLayer* getRestartLayer() const { return restartLayer_; }
    WinLayer* getWinLayer() const { return winLayer_; }
    TransitionLayer* getTransitionLayer() const { return transitionLayer_; }

    virtual void gotoWin();
    virtual void gotoFail();
    void gotoNext();
    void restart();
    virtual void back();
    void saveProgess() const;

    virtual void showPromptLayer();
    /// With 0 seconds it stays until hidden.
    void showTopBanner(const std::string& text, float seconds);

    int getNeedSlapCount() const override { return settings_.slaps; }
    std::vector<std::string> getPromtImageFileNames() const override;
    void reportAchievement(const std::string& id) override;

protected:
    /// Makes the layer of one attempt.
    virtual BaseStageLayer* getMainStageLayer() = 0;
    /// Answers whether the attempt can be played.
    virtual bool initMainStage();
    /// The last step of building an attempt, when all of the layers above exist.
    virtual void finishAttempt() {}
    virtual void initPromptLayer();
    virtual void playBGM();
    virtual void removeLayer();
    virtual void showWinLayer();
    void showRestartLayer();
    virtual bool needReplayBtn() const { return false; }
    virtual void replay() {}

    const StageSettings& getSettings() const { return settings_; }

private:
    void initOptionLayer();
    void initTransitionLayer();
    void addOverlay(NavigationLayer* overlay);
    void countFailure();

    StageSettings settings_;
    BaseStageLayer* stageLayer_ = nullptr;
    OptionLayer* optionLayer_ = nullptr;
    LayerColor* bkg_ = nullptr;
    PromptLayer* promptLayer_ = nullptr;
    RestartLayer* restartLayer_ = nullptr;
    WinLayer* winLayer_ = nullptr;
    TransitionLayer* transitionLayer_ = nullptr;
    TopBanner* topBanner_ = nullptr;
    bool isRestart_ = false;
    int currentIQ_ = ConfigManager::INITIAL_IQ;
    int bigIndex_ = 0;
    int smallIndex_ = 0;
};

/// The scene whose attempts are played on a StageLayer.
template <class StageLayer, class SceneBase = BaseStageScene>
class StageSceneOf : public SceneBase {
public:
    using SceneBase::SceneBase;

    StageLayer* getStageLayer() const { return static_cast<StageLayer*>(SceneBase::getStageLayer()); }

protected:
    BaseStageLayer* getMainStageLayer() override { return create<StageLayer>(); }
};

}  // namespace game
