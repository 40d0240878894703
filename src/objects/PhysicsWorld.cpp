/*
 * Links bodies and sprites both ways: the body holds a bare pointer, the map the reference that
 * keeps it valid.
 */
#include "objects/PhysicsWorld.h"

#include <bit>

#include "objects/GameObject.h"

namespace game {

PhysicsWorld::~PhysicsWorld() {
    for (const auto& [body, sprite] : sprites_) {
        if (GameObject* object = asGameObject(sprite)) {
            object->forgetBody();
        }
    }
}

void PhysicsWorld::bind(b2Body* body, Sprite* sprite) {
    body->GetUserData().pointer = std::bit_cast<std::uintptr_t>(sprite);
    sprites_[body] = sprite;
}

void PhysicsWorld::destroyBody(b2Body* body) {
    auto bound = sprites_.extract(body);
    if (bound) {
        // Box2D reports ending contacts from within DestroyBody, and listeners may still ask for
        // this sprite.
        keepForThisFrame(bound.mapped());
    }
    DestroyBody(body);
}

Sprite* PhysicsWorld::spriteOf(b2Body* body) {
    return std::bit_cast<Sprite*>(body->GetUserData().pointer);
}

}  // namespace game
