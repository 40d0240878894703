#pragma once

#include "objects/ObjectType.h"
#include "objects/PhysicsWorld.h"

namespace game {

/// A contact as one of its two sides sees it. All zero if it concerns no such side.
struct ContactAnalysis {
    Sprite* target = nullptr;
    Sprite* other = nullptr;
    /// From the target towards the other: a y below 0 means that the other lies below. Zero for sensors.
    b2Vec2 normal{0, 0};
};

/// Builds the standard bodies, all static and of fixed rotation, from measures in points, and reads contacts.
class B2Util {
public:
    static b2Body* createEmptyBody(b2World* world, Vec2 center);
    static b2Body* createBodyWithPolyShape(b2World* world, Vec2 center, Size size);
    /// A hollow frame. Frames collide with boxes and circles, but not with each other.
    static b2Body* createBodyWithEdgeShape(b2World* world, Vec2 center, Size size);
    static b2Body* createBodyWithCircleShape(b2World* world, Vec2 center, Size size);

    static ContactAnalysis analysisContact(b2Contact* contact, ObjectType type);
    static ContactAnalysis analysisContact(b2Contact* contact,
                                           const std::function<bool(ObjectType)>& isWanted);
};

}  // namespace game
