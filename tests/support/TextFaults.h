#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace support {

/// One line for each text on the screen that lacks a glyph, or spills out of its box, the panel or button
/// that it lies on, or the screen. Texts that move or scroll may cross the screen's edge.
std::vector<std::string> textFaults();

/// Where a text is on the screen, less the space above and below its lines that holds no ink.
engine::Rect inkOnScreen(const engine::Label& label);

/// What keeps a player from reading the whole of a text just now, wherever it lies: a part of it off the
/// screen, or under a button in front of it. Nothing if it can be read.
std::optional<std::string> readingFault(const engine::Label& label);

}  // namespace support
