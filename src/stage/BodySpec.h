#pragma once

#include "objects/GameObject.h"

namespace game {

/// The body that a stage gives an object. Start from one of the six constants below and refine it:
/// staticSensor.less(36, 12), dynamicSolid.frictionless().
struct BodySpec {
    enum class Shape { Box, Edges, Circle };

    b2BodyType type = b2_staticBody;
    bool sensor = false;
    Shape shape = Shape::Box;
    /// In points. A side of 0 is the picture's; a negative one is that much less than the picture's.
    Size size;
    bool hasFriction = true;
    bool nodeFollowsBody = true;

    constexpr BodySpec sized(float width, float height) const {
        return with(&BodySpec::size, {width, height});
    }
    constexpr BodySpec less(float width, float height) const { return sized(-width, -height); }
    constexpr BodySpec edges() const { return with(&BodySpec::shape, Shape::Edges); }
    constexpr BodySpec circle() const { return with(&BodySpec::shape, Shape::Circle); }
    constexpr BodySpec frictionless() const { return with(&BodySpec::hasFriction, false); }
    /// For an object that actions or a finger move: the body follows the node.
    constexpr BodySpec ledByNode() const { return with(&BodySpec::nodeFollowsBody, false); }

    void buildFor(GameObject& object, PhysicsWorld* world) const;

private:
    template <class Value>
    constexpr BodySpec with(Value BodySpec::*member, Value value) const {
        BodySpec changed = *this;
        changed.*member = value;
        return changed;
    }
};

inline constexpr BodySpec staticSolid{b2_staticBody, false};
inline constexpr BodySpec staticSensor{b2_staticBody, true};
inline constexpr BodySpec kinematicSolid{b2_kinematicBody, false};
inline constexpr BodySpec kinematicSensor{b2_kinematicBody, true};
inline constexpr BodySpec dynamicSolid{b2_dynamicBody, false};
inline constexpr BodySpec dynamicSensor{b2_dynamicBody, true};

}  // namespace game
