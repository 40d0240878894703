#pragma once

// What a player can make out on the screen.

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace support {

using NodeTest = std::function<bool(engine::Node&)>;

/// The nodes of the running scene that pass the test, hidden or not, back to front.
std::vector<engine::Node*> nodesWhere(const NodeTest& test);

/// The part of the screen that a node covers; for a label, that of the text itself. Nothing if the node is
/// hidden through an ancestor, transparent, off the screen or scrolled out of its view.
std::optional<engine::Rect> seenArea(const engine::Node& node);

inline bool isSeen(const engine::Node& node) {
    return seenArea(node).has_value();
}

/// Sprites and buttons that show this picture.
NodeTest withPicture(std::string picture);
/// Labels, among them the titles of buttons, that read just so.
NodeTest withText(std::string text);

/// The front-most node that passes the test and is seen, or null.
engine::Node* frontMostSeen(const NodeTest& test);
std::vector<engine::Label*> seenLabels();

}  // namespace support
