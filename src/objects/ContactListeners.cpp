/*
 * Hands each contact event to the listeners in the order they were added. They use
 * B2Util::analysisContact to find the side they care about, then call the objects' callbacks, keep
 * the list of things under a creature's feet, or call a handler.
 */
#include "objects/ContactListeners.h"

#include "objects/Player.h"

namespace game {

namespace {

using ObjectCallback = Callback<Sprite*, b2Contact*, b2Vec2>;

void tellBothSides(b2Contact* contact, ObjectCallback GameObject::*callback) {
    const auto [target, other, normal] = B2Util::analysisContact(contact, isGameObjectType);
    if (GameObject* object = asGameObject(target)) {
        (object->*callback)(other, contact, normal);
    }
    // The other side may be a sprite of another type, so its type is checked here. The normal is
    // turned round so that each object gets it pointing away from itself.
    if (GameObject* object = asGameObject(other); object && isGameObjectType(object->getType())) {
        (object->*callback)(target, contact, -normal);
    }
}

/// Returns the creature of that type if the contact has put it on top of something solid.
Creature* stepOn(b2Contact* contact, ObjectType type) {
    const auto [target, other, normal] = B2Util::analysisContact(contact, type);
    // analysisContact fills both sides or neither, so `other` is set whenever the creature is. A
    // floor gives a normal of (0, -1) and counts; a wall with (1, 0) does not.
    auto* creature = dynamic_cast<Creature*>(target);
    // The normal of a sensor's contact is zero, so sensors never count.
    if (!creature || typeOf(other) == TYPE_DEBRIS || normal.y >= 0 || !other->isVisible()) {
        return nullptr;
    }
    // A notGround object is not recorded as a foothold, but the creature is still returned, so a
    // player lands on it all the same.
    if (const GameObject* object = asGameObject(other); !object || !object->notGround) {
        creature->addObjectOnFoot(other);
    }
    return creature;
}

void stepOff(b2Contact* contact, ObjectType type) {
    const ContactAnalysis sides = B2Util::analysisContact(contact, type);
    // A contact that has ended has no normal to tell a floor from a wall, so removeObjectOnFoot is
    // also called for things that stepOn never added.
    if (auto* creature = dynamic_cast<Creature*>(sides.target); creature && sides.other->isVisible()) {
        creature->removeObjectOnFoot(sides.other);
    }
}

}  // namespace

void ContactListenerManager::addListener(MyContactListener* listener) {
    // Null is dropped here, so the loops below need no check.
    if (listener) {
        listeners_.emplace_back(listener);
    }
}

void ContactListenerManager::BeginContact(b2Contact* contact) {
    for (MyContactListener* listener : listeners_) {
        listener->BeginContact(contact);
    }
}

void ContactListenerManager::EndContact(b2Contact* contact) {
    for (MyContactListener* listener : listeners_) {
        listener->EndContact(contact);
    }
}

void ContactListenerManager::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    for (MyContactListener* listener : listeners_) {
        listener->PreSolve(contact, oldManifold);
    }
}

void ContactListenerManager::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    for (MyContactListener* listener : listeners_) {
        listener->PostSolve(contact, impulse);
    }
}

void CommonContactListener::BeginContact(b2Contact* contact) {
    tellBothSides(contact, &GameObject::beginContactFunc);
}

void CommonContactListener::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    if (B2Util::analysisContact(contact, TYPE_DEBRIS).target) {
        // Box2D enables a contact again for the next step, so this has to be repeated at every
        // PreSolve. The callbacks come afterwards and can still change the decision.
        contact->SetEnabled(false);
    }
    tellBothSides(contact, &GameObject::preSolveFunc);
}

void PlayerWithPlatformContactListener::BeginContact(b2Contact* contact) {
    // stepOn may return null, which the cast passes on.
    if (auto* player = dynamic_cast<Player*>(stepOn(contact, TYPE_PLAYER))) {
        player->land();
    }
}

void PlayerWithPlatformContactListener::EndContact(b2Contact* contact) {
    stepOff(contact, TYPE_PLAYER);
}

void SlimeWithPlatformContactListener::BeginContact(b2Contact* contact) {
    stepOn(contact, TYPE_SLIME);
}

void SlimeWithPlatformContactListener::EndContact(b2Contact* contact) {
    stepOff(contact, TYPE_SLIME);
}

void SlimeWithPlatformContactListener::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    // A slime falls through hidden things, in keeping with stepOn, which does not count them as
    // ground. `other` is null if no slime is involved.
    if (const Sprite* other = B2Util::analysisContact(contact, TYPE_SLIME).other;
        other && !other->isVisible()) {
        contact->SetEnabled(false);
    }
}

void TargetContactListener::pass(b2Contact* contact, const Handler& handler) const {
    if (!handler) {
        return;
    }
    const auto [target, other, normal] = B2Util::analysisContact(contact, targetType_);
    // One side is reported at most: if both have the target type, the handler gets side A as the
    // object.
    if (GameObject* object = asGameObject(target)) {
        handler(object, other, contact, normal);
    }
}

}  // namespace game
