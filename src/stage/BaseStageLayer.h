#pragma once

#include "app/AudioManager.h"
#include "app/CooUtil.h"
#include "app/LocalizeManager.h"
#include "app/MiscUtil.h"
#include "objects/GameObject.h"
#include "widgets/TalkBox.h"

namespace game {

class BaseStageScene;

/// One speaker's bubble with its first line.
struct TalkBoxSpec {
    float width = 300;
    Side side = Side::Left;
    std::string text;
    std::string emoji;
    TalkBox::AnchorType anchor = TalkBox::AnchorType::LeftBottom;
    /// The step of the script; it comes back in talkBoxSaidGoOn as the bubble's stage tag.
    StageTag step = 0;
    int z = 0;
    bool altStyle = false;
};

/// The layer that one attempt at a stage is played on; a restart makes a new one. It reports at most one
/// result to its scene.
class BaseStageLayer : public Layer, public TalkBoxListener {
public:
    bool init() override;

    void setParentScene(BaseStageScene* scene) { parentScene_ = scene; }
    template <class SceneClass = BaseStageScene>
    SceneClass* getParentScene() const {
        return static_cast<SceneClass*>(parentScene_);
    }

    /// Where a stage builds its content.
    virtual void initStageWithoutPhysics() {}
    /// Where a stage starts its script: when the curtain has opened, or at once on a restart. Without a
    /// curtain, the first attempt never gets this call.
    virtual void initAfterTransition() {}
    void talkBoxSaidGoOn(TalkBox* /*box*/) override {}

    virtual void gotoFail();
    virtual void gotoWin();
    /// Opens the next stage without a win overlay. Only the first call counts.
    void gotoNext();
    bool isResultReported() const { return resultReported_; }
    bool isRestart() const;
    bool isPromptShowing() const;
    void reportAchievement(const std::string& id) const;

    /// Runs on this layer's actions, so it goes on behind the hint dialog and is lost with the layer.
    virtual void delayRun(float seconds, std::function<void()> callback);
    /// A picture without a body.
    GameObject* addScenery(const std::string& picture, const Placement& where, int z = 0);
    /// Added to the layer, but not shown yet.
    TalkBox* createTalkBox(const TalkBoxSpec& spec);
    void showTopBanner(const std::string& text, float seconds) const;

    // Stages keep pointers to what they placed, so there is no lookup by stage tag and no list of nodes whose
    // opacity follows another's; nothing would use them.

    /// Named numbers that last for this attempt.
    int getInt(const std::string& name, int fallback = 0) const;
    void setInt(const std::string& name, int value) { intMap_[name] = value; }

protected:
    virtual void initBackKeyBoadEvent();
    /// Loads the files that the stage itself shows or builds on beyond the usual ones, such as a sheet that
    /// its script needs later. If one does not load, the stage does not open and the screen before it stays.
    /// So a sheet that was loaded only when its figure came on is loaded when the stage is built.
    virtual bool loadOwnFiles() { return true; }
    /// Takes this attempt's one result; false if it has been taken.
    bool claimResult() { return !std::exchange(resultReported_, true); }

private:
    BaseStageScene* parentScene_ = nullptr;
    std::map<std::string, int> intMap_;
    bool nextRequested_ = false;
    bool resultReported_ = false;
};

inline constexpr const char* WIN_SOUND = "Audio_congratulations.mp3";
inline constexpr const char* FAIL_SOUND = "Audio_boos.mp3";

}  // namespace game
