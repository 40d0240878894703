#include "support/TextFaults.h"

#include <algorithm>

#include "platform/PangoText.h"
#include "support/Screen.h"

namespace support {

using namespace engine;

namespace {

/// Lines are measured in whole points.
constexpr float SIDE_SLACK = 1;
/// A line is taller than its glyphs by this share of the font size, at the top and at the bottom.
constexpr float LEADING = 0.15f;

/// The text's area in the label's space, less what holds no ink.
Rect inkOf(const Label& label) {
    const Rect area = label.getTextArea();
    const float leading = label.getSpec().fontSize * LEADING;
    return {area.x + SIDE_SLACK, area.y + leading, area.width - 2 * SIDE_SLACK, area.height - 2 * leading};
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

/// The nearest panel or button that holds the label and lies under its middle; captions beside one have none.
const Node* panelUnder(const Label& label, Vec2 middle) {
    for (const Node* above = label.getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const ScrollView*>(above)) {
            break;
        }
        if (dynamic_cast<const Scale9Sprite*>(above) || dynamic_cast<const Button*>(above)) {
            return above->getWorldBoundingBox().contains(middle) ? above : nullptr;
        }
    }
    return nullptr;
}

bool scrolls(const Node& node) {
    const auto isMap = [](Node* child) { return dynamic_cast<TileMap*>(child) != nullptr; };
    return dynamic_cast<const ScrollView*>(&node) || std::ranges::any_of(node.getChildren(), isMap);
}

bool mayLeaveTheScreen(const Label& label) {
    for (const Node* above = &label; above->getParent(); above = above->getParent()) {
        // The actions of a layer that stays in its place are a script, not a movement.
        const bool staysPut = dynamic_cast<const Layer*>(above) && above->getPosition() == Vec2{};
        if (scrolls(*above) || (above->hasRunningActions() && !staysPut)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> faultOf(const Label& label) {
    if (platform::PangoText::countMissingGlyphs(label.getSpec()) > 0) {
        return "lacks a glyph";
    }
    if (!encloses(Rect::of({}, label.getContentSize()), inkOf(label))) {
        return "spills out of its box";
    }
    const Rect ink = label.getTransformToWorld().apply(inkOf(label));
    if (const Node* panel = panelUnder(label, ink.middle());
        panel && !encloses(panel->getWorldBoundingBox(), ink)) {
        return "spills out of its panel";
    }
    if (!encloses(Rect::of({}, visibleSize()), ink) && !mayLeaveTheScreen(label)) {
        return "spills off the screen";
    }
    return std::nullopt;
}

bool overlaps(const Rect& first, const Rect& second) {
    return first.x < second.maxX() && second.x < first.maxX() && first.y < second.maxY() &&
           second.y < first.maxY();
}

/// The first seen button drawn over the ink. Figures may pass over a text for a moment; a button stays.
const Button* buttonOver(const Label& label, const Rect& ink) {
    bool behind = true;
    for (Node* node : nodesWhere([](Node&) { return true; })) {
        behind = behind && node != &label;
        const auto* button = dynamic_cast<const Button*>(node);
        if (!behind && button && isSeen(*button) && overlaps(*seenArea(*button), ink)) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

Rect inkOnScreen(const Label& label) {
    return label.getTransformToWorld().apply(inkOf(label));
}

std::optional<std::string> readingFault(const Label& label) {
    const Rect ink = inkOnScreen(label);
    if (!encloses(Rect::of({}, visibleSize()), ink)) {
        return '"' + label.getString() + "\" runs off the screen";
    }
    if (buttonOver(label, ink)) {
        return '"' + label.getString() + "\" lies under a button";
    }
    return std::nullopt;
}

std::vector<std::string> textFaults() {
    std::vector<std::string> faults;
    for (const Label* label : seenLabels()) {
        if (const auto fault = faultOf(*label)) {
            faults.push_back('"' + label->getString() + "\" " + *fault);
        }
    }
    return faults;
}

}  // namespace support
