#pragma once

#include <string>

namespace game {

/// Counts and cuts UTF-8 texts by characters.
class StringUtil {
public:
    static int getRealLengh(std::string_view text);
    /// The first `count` characters.
    static std::string getContentByLength(std::string_view text, int count);
    /// In the default font, wrapped to `width`.
    static float getStringHeightByWidth(const std::string& text, float fontSize, float width);
};

}  // namespace game
