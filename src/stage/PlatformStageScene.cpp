/*
 * Runs the attempts of a physics stage: it starts the player at the last checkpoint, adds the
 * control pad, notes how the attempt ended and plays earlier ones back. A replay runs on a second
 * stage layer, while the finished one stays hidden beneath it. Closing the replay therefore only
 * has to bring back that layer, the pad and the dialog for the last result.
 */
#include "stage/PlatformStageScene.h"

namespace game {

bool PlatformStageScene::initMainStage() {
    if (!BaseStageScene::initMainStage()) {
        return false;
    }
    PlatformStageLayer* layer = getStageLayer();
    layer->initPlayer();
    // The scene was to be built on without a hero, but every stage's content uses him: so it does not open,
    // and the screen before it stays.
    if (!layer->getPlayer()) {
        return false;
    }
    if (respawnPoint.x > 0) {
        layer->respawnPlayerAt(respawnPoint);
    }
    return true;
}

void PlatformStageScene::finishAttempt() {
    // The pad is made before the stage's content, so that content can already reach it through
    // getDPadLayer.
    dPadLayer_ = addChild(create<DPadLayer>(static_cast<DPadDelegate&>(*getStageLayer())), Z_CONTROLS);
    getStageLayer()->initStageWithPhysics();
}

void PlatformStageScene::removeLayer() {
    BaseStageScene::removeLayer();
    discard(dPadLayer_);
}

void PlatformStageScene::gotoWin() {
    BaseStageScene::gotoWin();
    keepAttempt(true);
}

void PlatformStageScene::gotoFail() {
    BaseStageScene::gotoFail();
    keepAttempt(false);
}

bool PlatformStageScene::needReplayBtn() const {
    return getSettings().replay && ReplayManager::isReplayAllowedInConfig();
}

void PlatformStageScene::keepAttempt(bool won) {
    if (needReplayBtn()) {
        ghostPlayers_.keep(*getStageLayer()->getPlayer(), won);
    }
    // Noted even when replays are off and no attempt is kept.
    lastResultWasWin_ = won;
}

void PlatformStageScene::replay() {
    replayLayer_ = addChild(static_cast<PlatformStageLayer*>(getMainStageLayer()), Z_STAGE);
    // The scene is set before any content is built, as content such as a checkpoint asks its layer
    // for it.
    replayLayer_->setParentScene(this);
    replayLayer_->initStageWithoutPhysics();
    replayLayer_->initReplayPlayers();
    replayLayer_->initStageWithPhysics();
    replayPadLayer_ = addChild(
        create<ReplayPadLayer>([this](ReplayCommand command) { replayControl(command); }), Z_CONTROLS);

    // Only hidden: it still hears touches, as the engine cannot silence one node's listeners.
    getStageLayer()->setVisible(false);
    // Read before the pad is hidden, since closeReplay restores both its visibility and its input
    // from this value.
    dPadWasVisible_ = dPadLayer_->isVisible();
    dPadLayer_->setVisible(false);
    dPadLayer_->setEnable(false, true);
}

void PlatformStageScene::replayControl(ReplayCommand command) {
    if (!replayLayer_) {
        return;
    }
    if (command == ReplayCommand::Close) {
        closeReplay();
    } else {
        // Any command other than Close and Pause lets the replay run on.
        replayLayer_->replayPaused = command == ReplayCommand::Pause;
    }
}

void PlatformStageScene::closeReplay() {
    discard(replayLayer_);
    discard(replayPadLayer_);
    getStageLayer()->setVisible(true);
    dPadLayer_->setVisible(dPadWasVisible_);
    dPadLayer_->setEnable(dPadWasVisible_, true);
    if (lastResultWasWin_) {
        showWinLayer();
    } else {
        showRestartLayer();
    }
}

}  // namespace game
