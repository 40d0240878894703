#pragma once

#include "objects/Units.h"

namespace game {

/// A Box2D world whose bodies stand for sprites. It keeps each such sprite alive for as long as its body
/// exists, so a contact never names a node that is gone.
class PhysicsWorld : public b2World {
public:
    using b2World::b2World;
    ~PhysicsWorld();

    void bind(b2Body* body, Sprite* sprite);
    void destroyBody(b2Body* body);
    /// Null for a body that stands for nothing.
    static Sprite* spriteOf(b2Body* body);

private:
    std::unordered_map<b2Body*, RefPtr<Sprite>> sprites_;
};

}  // namespace game
