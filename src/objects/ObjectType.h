#pragma once

#include "app/StageTag.h"

namespace game {

/// What a node is to the contact rules; kept in the high half of its tag.
enum ObjectType : int {
    /// The map's ground, and every node that is no game object. It gets no contact callbacks.
    TYPE_NONE = 0,
    TYPE_DEFAULT = 2,
    /// Collides with nothing.
    TYPE_DEBRIS = 3,
    TYPE_PLAYER = 4,
    TYPE_DYNAMIC_BRICK = 5,
    TYPE_QUESTION_BRICK = 6,
    TYPE_SAW = 7,
    TYPE_MAP_BRICK = 8,
    TYPE_SENSOR = 9,
    TYPE_BULLET = 10,
    /// The player passes through it.
    TYPE_PASSABLE = 13,
    TYPE_SLIME = 14,
    /// The player's touch wins the stage.
    TYPE_GOAL = 15,
    TYPE_GATE = 16,
    TYPE_PLANT_UNIT = 19,
};

inline ObjectType typeOf(const Node* node) {
    return static_cast<ObjectType>(node->getTag() >> STAGE_TAG_BITS);
}

constexpr bool isGameObjectType(ObjectType type) {
    return type >= TYPE_DEFAULT;
}

}  // namespace game
