#pragma once

#include <string>
#include <vector>

namespace support {

/// One line for each text on the screen that lacks a glyph, or spills out of its box, the panel or button
/// that it lies on, or the screen. Texts that move or scroll may cross the screen's edge.
std::vector<std::string> textFaults();

}  // namespace support
