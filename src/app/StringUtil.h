#pragma once

#include <string>

namespace game {

/// Counts and cuts UTF-8 texts by characters.
class StringUtil {
public:
    static int getRealLengh(std::string_view text);
    /// The first `count` characters.
    static std::string getContentByLength(std::string_view text, int count);
    /// Shortens the text to at most `most` bytes, ending on a whole character. Answers whether it was longer.
    static bool cutToBytes(std::string& text, std::size_t most);
    /// In the default font, wrapped to `width`.
    static float getStringHeightByWidth(const std::string& text, float fontSize, float width);
};

}  // namespace game
