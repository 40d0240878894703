#pragma once

// A node's tag has two halves: its object type in the high 16 bits, and in the low 16 bits a number of its
// user's choosing, the stage tag (a script step, a button's index, a name to find the node by).

#include "app/Common.h"

namespace game {

inline constexpr int STAGE_TAG_BITS = 16;
inline constexpr int STAGE_TAG_MASK = (1 << STAGE_TAG_BITS) - 1;

/// Any int or enum, as a stage tag.
struct StageTag {
    template <class Tag>
    requires std::is_enum_v<Tag> || std::is_integral_v<Tag>
    constexpr StageTag(Tag tag) : value(static_cast<int>(tag) & STAGE_TAG_MASK) {}

    int value;
};

template <class Tag = int>
Tag stageTagOf(const Node* node) {
    return static_cast<Tag>(node->getTag() & STAGE_TAG_MASK);
}

inline void setStageTag(Node* node, StageTag tag) {
    node->setTag((node->getTag() & ~STAGE_TAG_MASK) | tag.value);
}

}  // namespace game
