/*
 * Drives a physics stage one frame at a time. update() runs the queued jobs, moves the camera,
 * steps the world, brings hero and props up to date with their bodies, and removes objects last.
 * Contact callbacks fire inside the step, where Box2D allows no bodies to be made or destroyed, so
 * they put such work into the queues. Playing and replaying share this loop: replayMode_ decides
 * whether the camera and the frame belong to the hero or to the ghosts.
 */
#include "stage/PlatformStageLayer.h"

#include "stage/PlatformStageScene.h"

namespace game {

namespace {

/// In metres a second squared.
constexpr float GRAVITY = -45;
constexpr int VELOCITY_ITERATIONS = 6;
constexpr int POSITION_ITERATIONS = 1;
/// In points a frame, on each axis.
constexpr float CAMERA_SPEED = 13;
/// A hero below this height has fallen out of the map.
constexpr float DEADLY_DEPTH = -200;

// One frame's move towards a goal: from 100 to 150 gives 113, from 100 to 105 gives 105, so it
// never overshoots.
float approach(float from, float to) {
    return std::clamp(to, from - CAMERA_SPEED, from + CAMERA_SPEED);
}

// With half a screen of 240 and a map of 2000, a point at 100 gives 0, one at 1000 gives -760 and
// one at 1990 gives -1520, so the view stops at both ends of the map.
float viewOffset(float point, float halfScreen, float mapLength) {
    return halfScreen - std::trunc(std::min(std::trunc(std::max(point, halfScreen)), mapLength - halfScreen));
}

}  // namespace

PlatformStageLayer::PlatformStageLayer(std::string tileMapFileName, Vec2 playerStart)
    : tileMapFileName_(std::move(tileMapFileName)),
      beginPoint_(playerStart),
      world_(std::make_unique<PhysicsWorld>(b2Vec2{0, GRAVITY})) {
    // The world keeps only a pointer. The manager is declared before world_ and so is destroyed
    // after it.
    world_->SetContactListener(&listenerManager_);
}

bool PlatformStageLayer::init() {
    if (!BaseStageLayer::init()) {
        return false;
    }
    initListener();
    initStaticMap();
    // The camera reads tileMap_ without a check, so a layer without a map must not come into use.
    return tileMap_ != nullptr;
}

void PlatformStageLayer::initPlayer() {
    player_ = getNewPlayer();
    if (!player_) {
        return;
    }
    player_->setLeftBottomPostion(beginPoint_);
    player_->createPlayerBox2dObjectWithPolyShape(getWorld());
    addChild(player_, Z_PLAYER);
}

void PlatformStageLayer::respawnPlayerAt(Vec2 leftBottomCorner) {
    player_->setLeftBottomPostion(leftBottomCorner);
    // initPlayer() has built the body by now, so moving the node alone would leave the body at the
    // starting point.
    player_->forceUpdateBox2dTransformByNode();
    // Ghosts reads this flag to let such attempts set off in the second group.
    player_->startedAtRespawn = true;
    cutToPlayer();
}

DPadLayer* PlatformStageLayer::getDPadLayer() const {
    return getParentScene<PlatformStageScene>()->getDPadLayer();
}

void PlatformStageLayer::directTouchStateUpdate(eDirection direction) {
    if (player_) {
        player_->inputDirection = direction;
    }
}

void PlatformStageLayer::funcTouchStateUpdate(eFuncType type, eFuncState state) {
    if (!player_) {
        return;
    }
    const bool pressed = state == eFuncState::Pressed;
    switch (type) {
        case eFuncType::Jump:
            player_->jumpInput = pressed;
            break;
        case eFuncType::Fire:
            player_->fireInput = pressed;
            break;
        case eFuncType::Fly:
            player_->flyInput = pressed;
            break;
    }
}

void PlatformStageLayer::gotoFail(bool withFall, float delay) {
    // A hero below the map asks for this every frame; only the first request gets through.
    if (claimResult()) {
        if (player_) {
            player_->dead(withFall);
        }
        playSound(FAIL_SOUND);
        scheduleOnce("gotoFailInDelay", delay, [this] { getParentScene()->gotoFail(); });
    }
}

void PlatformStageLayer::gotoWin(float delay) {
    if (claimResult()) {
        playSound(WIN_SOUND);
        scheduleOnce("gotoWinInDelay", delay, [this] { getParentScene()->gotoWin(); });
    }
}

void PlatformStageLayer::update(float dt) {
    // Behind the hint everything below stands still together: clock, jobs, physics and replay.
    if (isPromptShowing()) {
        return;
    }
    elapsedTime_ += dt;
    checkNeedDestroyProp();
    // Jobs run before the step, while the world is unlocked and bodies may be created or
    // destroyed.
    doCachedJobs();
    doCalcTimeJobs();
    if (replayMode_) {
        followGhosts();
    } else {
        setViewPointCenter();
    }
    world_->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    updatePlayer(dt);
    for (GameObject* prop : props_) {
        prop->updatePostion(dt);
    }
    // Removals wait until the loop over the props is over, so that the list does not change under
    // it.
    doRemoveJobs();
    updateReplay();
}

void PlatformStageLayer::updatePlayer(float dt) {
    if (replayMode_ || !player_) {
        return;
    }
    player_->updateManually();
    player_->updatePostion(dt);
    if (player_->getPositionY() < DEADLY_DEPTH) {
        gotoFail(false, 1);
    }
}

void PlatformStageLayer::setViewPointCenter() {
    if (cameraLocked) {
        return;
    }
    if (!player_) {
        // With nobody to follow, the initial jump is given up, and a hero who appears later is
        // approached at CAMERA_SPEED.
        snapCamera_ = false;
        return;
    }
    const Vec2 target = calculateViewPoint(player_->getPosition());
    const Vec2 eased{approach(getPositionX(), target.x), approach(getPositionY(), target.y)};
    // The first frame that gets here goes straight to the target; clearing the flag makes later
    // ones ease.
    setPosition(std::exchange(snapCamera_, false) ? target : eased);
}

Vec2 PlatformStageLayer::calculateViewPoint(Vec2 point) {
    const Size map = tileMap_->getContentSize();
    return {viewOffset(point.x, screenCenter().x, map.width),
            viewOffset(point.y, screenCenter().y, map.height)};
}

void PlatformStageLayer::doJob(Callback<> job, float delay) {
    cachedJobs_.push_back({std::move(job), delay});
}

void PlatformStageLayer::addCalcTimeJob(float time, Callback<> job) {
    calcTimeJobs_.push_back({time, std::move(job)});
}

void PlatformStageLayer::runAfter(float delay, const Callback<>& job) {
    if (delay > 0) {
        delayRun(delay, job);
    } else {
        // Without a delay the job runs inside this call, not through the scheduler.
        job();
    }
}

void PlatformStageLayer::doCachedJobs() {
    // The list is emptied before any job runs, so a job that calls doJob() queues for the next
    // frame and does not disturb this loop.
    for (const auto& [job, delay] : std::exchange(cachedJobs_, {})) {
        runAfter(delay, job);
    }
}

// A job that has run leaves the list rather than staying in it marked as done; either way it runs once.
void PlatformStageLayer::doCalcTimeJobs() {
    const auto isDue = [this](const CalcTimeJob& each) { return elapsedTime_ > each.time; };
    // Due jobs are taken out first, since a job may add another and so move the list's storage.
    // They run in the order they were added, not by their times.
    std::vector<CalcTimeJob> due;
    std::ranges::copy_if(calcTimeJobs_, std::back_inserter(due), isDue);
    std::erase_if(calcTimeJobs_, isDue);
    for (const CalcTimeJob& each : due) {
        each.job();
    }
}

void PlatformStageLayer::initReplayPlayers() {
    replayMode_ = true;
    player_ = addChild(getNewPlayer(), Z_PLAYER);
    player_->setVisible(false);
    getParentScene<PlatformStageScene>()->getGhosts().start(*this, Z_PLAYER);
}

void PlatformStageLayer::followGhosts() {
    if (const Player* leader = getParentScene<PlatformStageScene>()->getGhosts().getLeader()) {
        const Vec2 target = calculateViewPoint(leader->getPosition());
        // Only the horizontal way is eased: a new leader 130 points away takes ten frames to
        // reach, while the height is taken over at once.
        setPosition({approach(getPositionX(), target.x), target.y});
    }
}

void PlatformStageLayer::updateReplay() {
    auto* scene = getParentScene<PlatformStageScene>();
    // playFrame() moves the ghosts, so it has to stand last: a pause then keeps it from being
    // called.
    if (replayMode_ && !replayPaused && scene->getGhosts().playFrame()) {
        scheduleOnce("closeReplay", 1, [scene] { scene->replayControl(ReplayCommand::Close); });
    }
}

}  // namespace game
