/*
 * Creates the stage's props, sensors and walls, sets what the player's touch does to them, and
 * takes them away again. Removal goes in steps: remove only notes the request, doRemoveJobs starts
 * its delay, and doRemoveInnerJob then destroys the object. This lets contact code ask for a
 * removal during a physics step, when Box2D forbids destroying bodies.
 */
#include "stage/PlatformStageScene.h"

namespace game {

namespace {

/// How far, in points, a prop may stray beside or below the map before it is removed.
constexpr float STRAY_LIMIT = 1000;

}  // namespace

GameObject* PlatformStageLayer::addObject(const std::string& picture, const Placement& where,
                                          const BodySpec& body, int z) {
    return addObject(GameObject::create(picture), where, body, z);
}

GameObject* PlatformStageLayer::addProp(const std::string& picture, const Placement& where,
                                        const BodySpec& body, int z) {
    return addProp(GameObject::create(picture), where, body, z);
}

void PlatformStageLayer::applyUpdate(GameObject* prop) {
    // Adding a prop twice is harmless: the list holds it once.
    if (std::find(props_.begin(), props_.end(), prop) == props_.end()) {
        props_.emplace_back(prop);
    }
}

UnknownBrick* PlatformStageLayer::addQuestionBrick(const Placement& where, int z, const BodySpec& body) {
    return addObject(create<UnknownBrick>(), where, body, z);
}

UnknownBrick* PlatformStageLayer::addHiddenBrick(const Placement& where, int z, const BodySpec& body) {
    UnknownBrick* brick = addQuestionBrick(where, z, body);
    // Only the look is switched off. The brick is still a question brick, and the pre-solve rule
    // lets the player pass through it until he hits it from below.
    brick->setVisible(false);
    return brick;
}

SensorObject* PlatformStageLayer::onEnter(const Rect& area, Callback<> trigger) {
    SensorObject* sensor =
        addChild(SensorObject::createWithPolyShapeWithLeftBottom(getWorld(), area), Z_GROUND);
    // The contact code runs the trigger from a queued job, and only for the player's first touch.
    sensor->triggerFunc = std::move(trigger);
    return sensor;
}

SensorObject* PlatformStageLayer::addCheckpoint(const Rect& area, Vec2 respawnPoint) {
    // The point is kept in the scene, which places the player there when a later attempt begins. A
    // point whose x is 0 or less would be ignored.
    return onEnter(
        area, [this, respawnPoint] { getParentScene<PlatformStageScene>()->respawnPoint = respawnPoint; });
}

SensorObject* PlatformStageLayer::addWall(const Rect& area) {
    SensorObject* wall = onEnter(area, {});
    wall->setSensor(false);
    return wall;
}

// onFirstTouch sets the same function, so an object can have only one of the two, the one set
// later.
void PlatformStageLayer::makeDeadly(GameObject* object, bool withFall) {
    object->playerBeginContactFunc = [this, withFall] { gotoFail(withFall, 1); };
}

void PlatformStageLayer::letPlayerThrough(GameObject* object) {
    // Only the push is switched off. The touch still begins as usual, so the object's
    // begin-contact function runs.
    object->playerPreSolveFunc = [](b2Contact* contact, b2Vec2) { contact->SetEnabled(false); };
}

void PlatformStageLayer::onFirstTouch(GameObject* object, Callback<> action) {
    // The plain pointer is enough, as the function is stored in the object it points to. A counted
    // one would make the object keep itself alive.
    object->playerBeginContactFunc = [object, action = std::move(action)] {
        if (!std::exchange(object->triggered, true)) {
            action();
        }
    };
}

void PlatformStageLayer::remove(GameObject* object, float delay) {
    if (object &&
        std::ranges::none_of(removeJobs_, [object](const Removal& each) { return each.object == object; })) {
        removeJobs_.push_back({object, delay});
    }
}

void PlatformStageLayer::broken(GameObject* object, float delay) {
    if (!object) {
        return;
    }
    remove(object, delay);
    // Position and depth are copied now, since the object may be gone when the effect plays.
    const Callback<> effect = [this, position = object->getPosition(), z = object->getLocalZOrder()] {
        playBrokenEffect(position, z);
    };
    // Asked inside a step, as from a contact, the chips come a frame late rather than at once: new bodies
    // there would abort.
    if (world_->IsLocked()) {
        doJob(effect, delay);
    } else {
        runAfter(delay, effect);
    }
}

void PlatformStageLayer::playBrokenEffect(Vec2 position, int z) {
    playSound("Audio_brick_broken.mp3");
    for (const Vec2 speed : {Vec2{-3, 8}, Vec2{4, 8}, Vec2{-4, 2}, Vec2{5, 2.5f}}) {
        GameObject* chip = addProp("BrickChip.png", centered(position + Vec2{-12, 12}), dynamicSolid, z);
        chip->setType(TYPE_DEBRIS);
        chip->setSpeed(speed.x, speed.y);
        // Chips that have fallen away are taken off the layer, not only hidden, so that they do not pile up.
        chip->removeNodeOnRemove = true;
    }
}

void PlatformStageLayer::checkNeedDestroyProp() {
    const auto [width, height] = tileMap_->getContentSize();
    // The rectangle begins at -1000 on both axes. For a map of 2000 by 320 it ends at x 3000 and y
    // 640, so a prop may rise one more map height above the top.
    const Rect allowed{-STRAY_LIMIT, -STRAY_LIMIT, width + 2 * STRAY_LIMIT, 2 * height + STRAY_LIMIT};
    for (GameObject* prop : props_) {
        if (!allowed.contains(prop->getPosition())) {
            // remove only adds to the queue, so the list of props does not change during the loop.
            remove(prop);
        }
    }
}

void PlatformStageLayer::doRemoveJobs() {
    // The queue is emptied before the loop, so a removal asked for meanwhile goes into the new
    // list and waits for the next call. Delays count from here, not from the call to remove.
    for (const Removal& removal : std::exchange(removeJobs_, {})) {
        runAfter(removal.delay, [this, object = removal.object] { doRemoveInnerJob(object); });
    }
}

void PlatformStageLayer::doRemoveInnerJob(GameObject* object) {
    object->destroy();
    std::erase(props_, object);
    if (removeAllNodesOnRemove || object->removeNodeOnRemove) {
        // Comes last, because leaving the parent may free the object, and its flag is read just
        // before. With neither flag set the node stays with its parent.
        object->removeFromParent();
    }
}

}  // namespace game
