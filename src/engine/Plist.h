#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct PlistValue;
using PlistArray = std::vector<PlistValue>;
using PlistDictionary = std::map<std::string, PlistValue, std::less<>>;

/// One value of an XML property list.
struct PlistValue {
    std::variant<bool, int, double, std::string, PlistArray, PlistDictionary> content;
};

/// The value under `key`; null if there is none or it is not a T.
template <class T>
const T* lookUp(const PlistDictionary& dictionary, std::string_view key) {
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? nullptr : std::get_if<T>(&entry->second.content);
}

/// An integer or a real.
std::optional<float> asNumber(const PlistValue& value);
std::optional<float> lookUpNumber(const PlistDictionary& dictionary, std::string_view key);

/// Nothing unless the text is a well-formed property list that holds one dictionary.
std::optional<PlistDictionary> parsePlist(const std::string& text);

struct SalvagedPlist {
    PlistDictionary dictionary;
    /// False if a value was left out, an integer cut to an int's range, or a text holds what XML cannot
    /// carry, which writing it changes.
    bool isWhole = true;
};

/// What can be read of a well-formed property list that holds one dictionary: a value that cannot be read,
/// such as data, a date or a typo, is left out, and an integer beyond an int's range stops at its limit.
std::optional<SalvagedPlist> salvagePlist(const std::string& text);

std::string writePlist(const PlistDictionary& dictionary);

}  // namespace engine
