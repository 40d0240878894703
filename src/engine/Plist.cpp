#include "engine/Plist.h"

#include <charconv>
#include <limits>
#include <sstream>

#include <pugixml.hpp>

namespace engine {

namespace {

constexpr int DEEPEST_NESTING = 32;

/// Reads values strictly, or salvages what it can: then a value that cannot be read is left out, and an
/// integer beyond an int's range stops at its limit. Either way it notes that the text was not read whole.
class Reader {
public:
    explicit Reader(bool salvaging) : salvaging_(salvaging) {}

    std::optional<PlistValue> value(pugi::xml_node node, int depth);
    bool hasLostSome() const { return hasLostSome_; }

private:
    std::optional<PlistValue> integer(std::string_view text);
    std::optional<PlistValue> array(pugi::xml_node node, int depth);
    std::optional<PlistValue> dictionary(pugi::xml_node node, int depth);
    /// Whether reading may go on without a value that could not be read.
    bool skipsUnreadable();

    bool salvaging_;
    bool hasLostSome_ = false;
};

std::optional<PlistValue> readReal(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return PlistValue{number};
}

bool Reader::skipsUnreadable() {
    hasLostSome_ = true;
    return salvaging_;
}

std::optional<PlistValue> Reader::integer(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (error == std::errc()) {
        return PlistValue{number};
    }
    if (error != std::errc::result_out_of_range || !skipsUnreadable()) {
        return std::nullopt;
    }
    using Limits = std::numeric_limits<int>;
    return PlistValue{text.starts_with('-') ? Limits::min() : Limits::max()};
}

std::optional<PlistValue> Reader::array(pugi::xml_node node, int depth) {
    PlistArray array;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (auto item = value(child, depth + 1)) {
            array.push_back(std::move(*item));
        } else if (!skipsUnreadable()) {
            return std::nullopt;
        }
    }
    return PlistValue{std::move(array)};
}

std::optional<PlistValue> Reader::dictionary(pugi::xml_node node, int depth) {
    PlistDictionary dictionary;
    for (const pugi::xml_node key : node.children("key")) {
        if (auto item = value(key.next_sibling(), depth + 1)) {
            dictionary[key.child_value()] = std::move(*item);
        } else if (!skipsUnreadable()) {
            return std::nullopt;
        }
    }
    return PlistValue{std::move(dictionary)};
}

std::optional<PlistValue> Reader::value(pugi::xml_node node, int depth) {
    const std::string_view kind = node.name();
    if (depth > DEEPEST_NESTING) {
        return std::nullopt;
    }
    if (kind == "true" || kind == "false") {
        return PlistValue{kind == "true"};
    }
    if (kind == "integer") {
        return integer(node.child_value());
    }
    if (kind == "real") {
        return readReal(node.child_value());
    }
    if (kind == "string") {
        return PlistValue{std::string(node.child_value())};
    }
    if (kind == "array") {
        return array(node, depth);
    }
    return kind == "dict" ? dictionary(node, depth) : std::nullopt;
}

std::optional<PlistDictionary> readPlist(const std::string& text, Reader& reader) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return std::nullopt;
    }
    auto root = reader.value(document.child("plist").child("dict"), 0);
    if (!root) {
        return std::nullopt;
    }
    return std::get<PlistDictionary>(std::move(root->content));
}

struct Character {
    std::size_t length = 1;
    bool isCarried = false;
};

/// The character that the text starts with. Bytes that are not UTF-8 come one at a time.
Character firstCharacter(std::string_view text) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {1, lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r'};
    }
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length) {
        return {};
    }
    char32_t code = lead & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) {
            return {};
        }
        code = (code << 6) | (byte(at) & 0x3F);
    }
    constexpr char32_t SHORTEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < SHORTEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {length, code != 0xFFFE && code != 0xFFFF};
}

/// XML 1.0 carries neither most control characters, nor U+FFFE and U+FFFF, nor what is not UTF-8 at all, even
/// written as references. Each of them becomes U+FFFD, so that every reader accepts the file.
std::string carriedByXml(std::string_view text) {
    std::string carried;
    carried.reserve(text.size());
    while (!text.empty()) {
        const Character character = firstCharacter(text);
        carried += character.isCarried ? text.substr(0, character.length) : "\uFFFD";
        text.remove_prefix(character.length);
    }
    return carried;
}

struct Writer {
    pugi::xml_node parent;

    void operator()(bool value) { parent.append_child(value ? "true" : "false"); }
    void operator()(int value) { parent.append_child("integer").text() = value; }
    void operator()(double value) { parent.append_child("real").text() = value; }
    void operator()(const std::string& value) {
        parent.append_child("string").text() = carriedByXml(value).c_str();
    }

    void operator()(const PlistArray& array) {
        Writer inner{parent.append_child("array")};
        for (const PlistValue& value : array) {
            std::visit(inner, value.content);
        }
    }

    void operator()(const PlistDictionary& dictionary) {
        Writer inner{parent.append_child("dict")};
        for (const auto& [key, value] : dictionary) {
            inner.parent.append_child("key").text() = carriedByXml(key).c_str();
            std::visit(inner, value.content);
        }
    }
};

}  // namespace

std::optional<float> asNumber(const PlistValue& value) {
    if (const auto* integer = std::get_if<int>(&value.content)) {
        return static_cast<float>(*integer);
    }
    if (const auto* real = std::get_if<double>(&value.content)) {
        return static_cast<float>(*real);
    }
    return std::nullopt;
}

std::optional<float> lookUpNumber(const PlistDictionary& dictionary, std::string_view key) {
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? std::nullopt : asNumber(entry->second);
}

std::optional<PlistDictionary> parsePlist(const std::string& text) {
    Reader reader(false);
    return readPlist(text, reader);
}

std::optional<SalvagedPlist> salvagePlist(const std::string& text) {
    Reader reader(true);
    auto dictionary = readPlist(text, reader);
    if (!dictionary) {
        return std::nullopt;
    }
    return SalvagedPlist{std::move(*dictionary), !reader.hasLostSome()};
}

std::string writePlist(const PlistDictionary& dictionary) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    Writer{root}(dictionary);
    std::ostringstream text;
    document.save(text);
    return text.str();
}

}  // namespace engine
