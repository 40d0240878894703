#pragma once

#include "stage/BaseStageScene.h"
#include "stage/Ghosts.h"
#include "stage/PlatformStageLayer.h"
#include "stage/ReplayPadLayer.h"

namespace game {

/// The scene of a stage that runs on physics. It adds the pad, the checkpoint and the replay of earlier
/// attempts.
class PlatformStageScene : public BaseStageScene {
public:
    using BaseStageScene::BaseStageScene;

    PlatformStageLayer* getStageLayer() const {
        return static_cast<PlatformStageLayer*>(BaseStageScene::getStageLayer());
    }
    DPadLayer* getDPadLayer() const { return dPadLayer_; }
    Ghosts& getGhosts() { return ghostPlayers_; }

    void gotoWin() override;
    void gotoFail() override;
    void replayControl(ReplayCommand command);

    /// Where the hero's left-bottom corner starts in later attempts. It counts only with an x above 0.
    Vec2 respawnPoint{-1, -1};

protected:
    bool initMainStage() override;
    void finishAttempt() override;
    void removeLayer() override;
    bool needReplayBtn() const override;
    void replay() override;

private:
    void keepAttempt(bool won);
    void closeReplay();

    DPadLayer* dPadLayer_ = nullptr;
    ReplayPadLayer* replayPadLayer_ = nullptr;
    PlatformStageLayer* replayLayer_ = nullptr;
    Ghosts ghostPlayers_;
    bool dPadWasVisible_ = true;
    bool lastResultWasWin_ = false;
};

template <class StageLayer>
using PlatformSceneOf = StageSceneOf<StageLayer, PlatformStageScene>;

}  // namespace game
