/*
 * Keeps the recordings of recent attempts and plays them back side by side. keep() fills the list,
 * start() gives each ghost its waiting time and puts it on a layer, and from then on playFrame()
 * has to be called once for every frame shown. getLeader() only reads the state that playFrame()
 * has left.
 */
#include "stage/Ghosts.h"

#include "app/ConfigManager.h"

namespace game {

namespace {

constexpr int FRAMES_APART = 60;
constexpr Color GOLD{255, 215, 0};
constexpr Vec2 OFF_STAGE{-100, -100};

}  // namespace

void Ghosts::keep(Player& player, bool won) {
    ghosts_.emplace_back(Player::createForReplay(player))->isWinReplay = won;
    // One ghost comes in per call, so dropping the oldest one is enough to hold the limit.
    if (std::ssize(ghosts_) > ConfigManager::MAX_REPLAY_PLAYER_COUNT) {
        ghosts_.erase(ghosts_.begin());
    }
}

void Ghosts::start(Node& layer, int z) {
    // The inner call runs first, and the frame it returns becomes the first wait of the respawned
    // ghosts. An empty first group returns 0, so they then start without delay.
    startGroup(true, startGroup(false, 0));
    for (Player* ghost : ghosts_) {
        addTo(&layer, ghost, leftBottom(OFF_STAGE), z);
        if (ghost->isWinReplay) {
            ghost->runAction(repeatForever(sequence(tintTo(1, GOLD), tintTo(1, WHITE))));
        }
    }
}

int Ghosts::startGroup(bool fromRespawn, int firstFrame) {
    int wait = firstFrame;
    int lastFrame = 0;
    for (Player* ghost : ghosts_) {
        if (ghost->startedAtRespawn == fromRespawn) {
            ghost->getReplayManager().rewind(wait);
            wait += FRAMES_APART;
            // The wait already includes the gap: recordings of 300 and 200 frames give 60 + 300 =
            // 360 and 120 + 200 = 320, so the group ends at 360.
            lastFrame = std::max(lastFrame, wait + ghost->getReplayManager().getFrameCount());
        }
    }
    return lastFrame;
}

bool Ghosts::playFrame() {
    bool anyRunning = false;
    bool winnerArrived = false;
    for (Player* ghost : ghosts_) {
        ReplayManager& recording = ghost->getReplayManager();
        recording.updateReplay(*ghost);
        anyRunning = anyRunning || recording.isRunning();
        winnerArrived = winnerArrived || (ghost->isWinReplay && !recording.isRunning());
    }
    // A finished winner ends the replay even while others still run. With no ghosts at all the
    // answer is true at once.
    return winnerArrived || !anyRunning;
}

const Player* Ghosts::getLeader() const {
    const Player* foremost = nullptr;
    for (Player* ghost : ghosts_) {
        const ReplayManager& recording = ghost->getReplayManager();
        if (ghost->isWinReplay && recording.hasStarted()) {
            return ghost;
        }
        if (recording.hasStarted() && recording.isRunning() &&
            (!foremost || ghost->getPositionX() > foremost->getPositionX())) {
            foremost = ghost;
        }
    }
    return foremost;
}

}  // namespace game
