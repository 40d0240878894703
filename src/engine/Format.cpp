/*
 * Copies a pattern to the result and replaces its placeholders with the values in order. The type
 * of the value, not the letter d or s, decides how it is written; text ignores sign and width, and
 * surplus values are dropped.
 */
#include "engine/Format.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

constexpr std::size_t WIDEST_FIELD = 32;

std::string written(const FormatValue& value, std::string_view flags) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        return std::string(*text);
    }
    std::string number = std::to_string(std::get<int>(value));
    if (flags.starts_with('+')) {
        flags.remove_prefix(1);
        number.insert(0, number.starts_with('-') ? "" : "+");
    }
    std::size_t width = 0;
    std::from_chars(flags.data(), flags.data() + flags.size(), width);
    // A width too large to parse stays 0 and so adds no padding.
    width = std::clamp(width, number.size(), WIDEST_FIELD);
    const bool zeros = flags.starts_with('0');
    // Zeros go in after the sign: 42 with the flags "+05" becomes "+42", then "+0042". Spaces go
    // in front of it.
    return number.insert(zeros ? number.find_first_not_of("+-") : 0, width - number.size(),
                         zeros ? '0' : ' ');
}

}  // namespace

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<FormatValue> values) {
    std::string result;
    const auto* value = values.begin();
    while (!pattern.empty()) {
        // 0 means no percent sign here; npos, when nothing follows the flags, fails the size check
        // below.
        const std::size_t letter = pattern.starts_with('%') ? pattern.find_first_not_of("+0123456789", 1) : 0;
        const bool isPlaceholder =
            letter > 0 && letter < pattern.size() && (pattern[letter] == 'd' || pattern[letter] == 's');
        if (isPlaceholder && value != values.end()) {
            result += written(*value++, pattern.substr(1, letter - 1));
            pattern.remove_prefix(letter + 1);
        } else {
            result += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace engine
