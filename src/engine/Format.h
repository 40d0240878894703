#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using FormatValue = std::variant<int, std::string_view>;

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<FormatValue> values);

/// Fills the placeholders of `pattern` in order: %d and %s, with an optional + or width ("%+d", "%02d");
/// %% is a percent sign. Patterns come from text tables, so none is trusted: a value is written as what it
/// is, and anything else that starts with %, or has no value left, stays as it stands.
template <class... Values>
std::string formatText(std::string_view pattern, const Values&... values) {
    return fillPlaceholders(pattern, {FormatValue(values)...});
}

}  // namespace engine
