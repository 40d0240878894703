#pragma once

// A world has room for one contact listener, the manager; the rules of a stage are a list of these behind it.
// All of them are called inside the world's step.

#include "objects/GameObject.h"

namespace game {

class MyContactListener : public Ref, public b2ContactListener {};

/// Hands every contact event to its listeners, first to last.
class ContactListenerManager : public b2ContactListener {
public:
    void addListener(MyContactListener* listener);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    std::vector<RefPtr<MyContactListener>> listeners_;
};

/// Calls the game objects' own beginContactFunc and preSolveFunc, and lets debris fall through everything.
class CommonContactListener : public MyContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};

/// Keeps track of what the player stands on, and lands him.
class PlayerWithPlatformContactListener : public MyContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
};

/// Keeps track of what slimes stand on, and lets them through hidden things.
class SlimeWithPlatformContactListener : public MyContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};

/// Passes the contacts of one object type to its owner's callbacks.
class TargetContactListener : public MyContactListener {
public:
    /// The object of that type, the other side, the contact, and the normal towards the other side.
    using Handler = Callback<GameObject*, Sprite*, b2Contact*, b2Vec2>;

    explicit TargetContactListener(ObjectType type) : targetType_(type) {}

    void BeginContact(b2Contact* contact) override { pass(contact, beginContactCallback); }
    void EndContact(b2Contact* contact) override { pass(contact, endContactCallback); }
    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
        pass(contact, preSolveCallback);
    }
    /// Hands on the normal, not the impulse.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* /*impulse*/) override {
        pass(contact, postSolveCallback);
    }

    Handler beginContactCallback;
    Handler endContactCallback;
    Handler preSolveCallback;
    Handler postSolveCallback;

private:
    void pass(b2Contact* contact, const Handler& handler) const;

    ObjectType targetType_;
};

}  // namespace game
