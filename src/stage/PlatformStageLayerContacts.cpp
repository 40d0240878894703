/*
 * Sets up the stage's contact listeners and decides what follows when the player meets another
 * body. Begin-contact runs in the middle of a physics step, so shakes, sensor triggers and an
 * object's own reaction are queued with doJob. Pre-solve acts on the contact directly, because it
 * settles whether the two bodies push each other in this step.
 */
#include <span>

#include "stage/PlatformStageLayer.h"

namespace game {

namespace {

// The world manifold has room for two points, but only the first pointCount are filled in, so the
// rest must not be read. The points are in metres, hence the conversion of the brick's position,
// which is taken as its middle. With no points at all the answer is true.
bool touchesLowerHalf(b2Contact* contact, const Node& brick) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const float middle = toMetres(brick.getPositionY());
    return std::ranges::all_of(std::span(manifold.points).first(contact->GetManifold()->pointCount),
                               [middle](b2Vec2 point) { return point.y < middle; });
}

bool isHeadButt(b2Contact* contact, b2Vec2 normal, const Node& brick) {
    return normal.y > 0 && touchesLowerHalf(contact, brick);
}

// An upside-down brick needs a downward normal, and a single point at or above its middle is
// enough, since touchesLowerHalf asks for all points to be below.
bool isKnock(b2Contact* contact, b2Vec2 normal, const UnknownBrick& brick) {
    return brick.isUpsideDown() ? normal.y < 0 && !touchesLowerHalf(contact, brick)
                                : isHeadButt(contact, normal, brick);
}

}  // namespace

void PlatformStageLayer::initListener() {
    auto* playerRules = create<TargetContactListener>(TYPE_PLAYER);
    playerRules->beginContactCallback = [this](GameObject*, Sprite* other, b2Contact* contact,
                                               b2Vec2 normal) {
        playerWithPropsBeginContactCallback(other, contact, normal);
    };
    playerRules->preSolveCallback = [](GameObject*, Sprite* other, b2Contact* contact, b2Vec2 normal) {
        playerWithPropsPreSolveCallback(other, contact, normal);
    };
    listenerManager_.addListener(create<CommonContactListener>());
    listenerManager_.addListener(create<PlayerWithPlatformContactListener>());
    listenerManager_.addListener(playerRules);
}

// The queued jobs hold their object, which may be removed before they run, and never the contact.
void PlatformStageLayer::playerWithPropsBeginContactCallback(Sprite* other, b2Contact* contact,
                                                             b2Vec2 normal) {
    const RefPtr<GameObject> object = asGameObject(other);
    if (!object || !isGameObjectType(object->getType())) {
        return;
    }
    auto* brick = object->getType() == TYPE_QUESTION_BRICK ? dynamic_cast<UnknownBrick*>(other) : nullptr;
    if (brick && isKnock(contact, normal, *brick)) {
        // Shown at once and not in the job: the pre-solve call for this contact then finds a
        // visible brick and keeps it solid, even when an upside-down one is knocked from above.
        brick->setVisible(true);
        doJob([brick = RefPtr(brick)] { brick->shakeIfNeeded(); });
    }
    auto* sensor = object->getType() == TYPE_SENSOR ? dynamic_cast<SensorObject*>(other) : nullptr;
    // The flag is set here and not in the job, so a second contact before the job runs queues
    // nothing.
    if (sensor && !std::exchange(sensor->triggered, true)) {
        doJob([sensor = RefPtr(sensor)] { sensor->triggerFunc(); });
    }
    if (object->getType() == TYPE_GOAL) {
        gotoWin(1);
    }
    if (object->playerBeginContactFunc) {
        doJob([object, normal] { object->playerBeginContactFunc(normal); });
    }
}

void PlatformStageLayer::playerWithPropsPreSolveCallback(Sprite* other, b2Contact* contact, b2Vec2 normal) {
    const ObjectType type = typeOf(other);
    const bool isHiddenBrick = type == TYPE_QUESTION_BRICK && !other->isVisible();
    // Box2D enables a contact again at its next update, so this choice has to be made afresh in
    // each pre-solve.
    if (type == TYPE_PASSABLE || (isHiddenBrick && !isHeadButt(contact, normal, *other))) {
        contact->SetEnabled(false);
    }
    if (const GameObject* object = isGameObjectType(type) ? asGameObject(other) : nullptr) {
        object->playerPreSolveFunc(contact, normal);
    }
}

}  // namespace game
