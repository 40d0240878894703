/*
 * Answers what can be seen by walking the running scene anew for each question. Nodes come in
 * drawing order, so the last match is the front-most. A node hidden behind another still counts as
 * seen, and the returned pointers hold only while the scene keeps the nodes.
 */
#include "support/Screen.h"

#include <algorithm>

namespace support {

using namespace engine;

namespace {

// Rectangles that lie apart give a negative size: spans 0 to 10 and 30 to 40 give a width of -20.
// seenArea() relies on that to tell that nothing is left.
Rect overlap(const Rect& first, const Rect& second) {
    const float left = std::max(first.x, second.x);
    const float bottom = std::max(first.y, second.y);
    return {left, bottom, std::min(first.maxX(), second.maxX()) - left,
            std::min(first.maxY(), second.maxY()) - bottom};
}

Rect coveredArea(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label ? label->getTransformToWorld().apply(label->getTextArea()) : node.getWorldBoundingBox();
}

}  // namespace

std::vector<Node*> nodesWhere(const NodeTest& test) {
    std::vector<Node*> found;
    if (Scene* scene = Director::get().getRunningScene()) {
        scene->forEachInDrawingOrder([&](Node& node) {
            if (test(node)) {
                found.push_back(&node);
            }
        });
    }
    return found;
}

std::optional<Rect> seenArea(const Node& node) {
    // Opacity is checked on the node alone, visibility on all its ancestors too.
    if (!node.isRunning() || node.getOpacity() == 0) {
        return std::nullopt;
    }
    Rect window = Rect::of({}, visibleSize());
    for (const Node* above = &node; above; above = above->getParent()) {
        if (!above->isVisible()) {
            return std::nullopt;
        }
        // Each clipping view on the way up narrows the window further, so nested views all count.
        if (const auto* view = dynamic_cast<const ScrollView*>(above); view && view->isClippingEnabled()) {
            window = overlap(window, view->getWorldBoundingBox());
        }
    }
    const Rect area = overlap(window, coveredArea(node));
    return area.width > 0 && area.height > 0 ? std::optional(area) : std::nullopt;
}

NodeTest withPicture(std::string picture) {
    return [picture = std::move(picture)](Node& node) {
        const auto* button = dynamic_cast<Button*>(&node);
        // A button matches by the look it shows at the moment, not by pictures of its other looks.
        const auto* sprite =
            button ? button->getRenderer(button->getShownLook()) : dynamic_cast<Sprite*>(&node);
        return sprite && sprite->getPicture() == picture;
    };
}

NodeTest withText(std::string text) {
    return [text = std::move(text)](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        return label && label->getString() == text;
    };
}

Node* frontMostSeen(const NodeTest& test) {
    const auto seen = nodesWhere([&test](Node& node) { return test(node) && isSeen(node); });
    return seen.empty() ? nullptr : seen.back();
}

std::vector<Label*> seenLabels() {
    std::vector<Label*> labels;
    for (Node* node : nodesWhere([](Node& each) { return dynamic_cast<Label*>(&each) && isSeen(each); })) {
        // Needs no check, since the filter lets only labels through.
        labels.push_back(static_cast<Label*>(node));
    }
    return labels;
}

}  // namespace support
