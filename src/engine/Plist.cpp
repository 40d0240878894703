#include "engine/Plist.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <sstream>

#include <pugixml.hpp>

namespace engine {

namespace {

constexpr int DEEPEST_NESTING = 32;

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

/// Whether XML carries every character of the text as it stands.
bool isCarriedByXml(std::string_view text) {
    return carriedByXml(text) == text;
}

/// UTF-8 of any code point, also of one that XML cannot carry, so that it is read as it was written.
std::string encoded(std::uint32_t code) {
    if (code < 0x80) {
        return std::string(1, static_cast<char>(code));
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    constexpr unsigned char LEAD[] = {0, 0, 0xC0, 0xE0, 0xF0};
    std::string bytes(static_cast<std::size_t>(length), '\0');
    for (int at = length - 1; at > 0; --at) {
        bytes[static_cast<std::size_t>(at)] = static_cast<char>(0x80 | (code & 0x3F));
        code >>= 6;
    }
    bytes[0] = static_cast<char>(LEAD[length] | code);
    return bytes;
}

/// What a reference, without its & and ;, stands for. Nothing for one that stands for nothing.
std::optional<std::string> resolved(std::string_view name) {
    constexpr std::pair<std::string_view, char> NAMED[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    for (const auto& [named, character] : NAMED) {
        if (name == named) {
            return std::string(1, character);
        }
    }
    if (!name.starts_with('#')) {
        return std::nullopt;
    }
    name.remove_prefix(1);
    const int base = name.starts_with('x') ? 16 : 10;
    name.remove_prefix(base == 16 ? 1 : 0);
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code, base);
    if (error != std::errc() || end != name.data() + name.size() || name.empty() || code > 0x10FFFF) {
        return std::nullopt;
    }
    return encoded(code);
}

/// The text with its references replaced. The XML reader's own replacing would cut the text at a reference to
/// U+0000, so the text is read as it was written and replaced here; a reference that stands for nothing is
/// kept as it was written.
std::string withReferencesResolved(std::string_view written) {
    std::string text;
    while (!written.empty()) {
        const std::size_t start = written.find('&');
        text += written.substr(0, start);
        if (start == std::string_view::npos) {
            break;
        }
        written.remove_prefix(start);
        const std::size_t end = written.find(';');
        const auto character =
            end == std::string_view::npos ? std::nullopt : resolved(written.substr(1, end - 1));
        text += character.value_or("&");
        written.remove_prefix(character ? end + 1 : 1);
    }
    return text;
}

/// All the text of an element, also where comments or CDATA sections split it.
std::string textOf(pugi::xml_node node) {
    std::string text;
    for (const pugi::xml_node part : node.children()) {
        if (part.type() == pugi::node_pcdata) {
            text += withReferencesResolved(part.value());
        } else if (part.type() == pugi::node_cdata) {
            text += part.value();
        }
    }
    return text;
}

/// Reads values strictly, or salvages what it can: then a value that cannot be read is left out, and an
/// integer beyond an int's range stops at its limit. Either way it notes that the text was not read whole,
/// and also when a text holds what XML cannot carry, which writing it again would change.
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
    std::string text(pugi::xml_node node);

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

std::string Reader::text(pugi::xml_node node) {
    std::string text = textOf(node);
    hasLostSome_ = hasLostSome_ || !isCarriedByXml(text);
    return text;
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
            dictionary[text(key)] = std::move(*item);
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
        return integer(textOf(node));
    }
    if (kind == "real") {
        return readReal(textOf(node));
    }
    if (kind == "string") {
        return PlistValue{text(node)};
    }
    if (kind == "array") {
        return array(node, depth);
    }
    return kind == "dict" ? dictionary(node, depth) : std::nullopt;
}

std::optional<PlistDictionary> readPlist(const std::string& text, Reader& reader) {
    pugi::xml_document document;
    constexpr unsigned HOW = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_escapes;
    if (!document.load_buffer(text.data(), text.size(), HOW)) {
        return std::nullopt;
    }
    auto root = reader.value(document.child("plist").child("dict"), 0);
    if (!root) {
        return std::nullopt;
    }
    return std::get<PlistDictionary>(std::move(root->content));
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
