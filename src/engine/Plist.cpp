#include "engine/Plist.h"

#include <charconv>
#include <sstream>

#include <pugixml.hpp>

namespace engine {

namespace {

constexpr int DEEPEST_NESTING = 32;

std::optional<PlistValue> readValue(pugi::xml_node node, int depth);

template <class Number>
std::optional<PlistValue> readNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return PlistValue{number};
}

std::optional<PlistValue> readArray(pugi::xml_node node, int depth) {
    PlistArray array;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        auto value = readValue(child, depth + 1);
        if (!value) {
            return std::nullopt;
        }
        array.push_back(std::move(*value));
    }
    return PlistValue{std::move(array)};
}

std::optional<PlistValue> readDictionary(pugi::xml_node node, int depth) {
    PlistDictionary dictionary;
    for (const pugi::xml_node key : node.children("key")) {
        auto value = readValue(key.next_sibling(), depth + 1);
        if (!value) {
            return std::nullopt;
        }
        dictionary[key.child_value()] = std::move(*value);
    }
    return PlistValue{std::move(dictionary)};
}

std::optional<PlistValue> readValue(pugi::xml_node node, int depth) {
    const std::string_view kind = node.name();
    if (depth > DEEPEST_NESTING) {
        return std::nullopt;
    }
    if (kind == "true" || kind == "false") {
        return PlistValue{kind == "true"};
    }
    if (kind == "integer") {
        return readNumber<int>(node.child_value());
    }
    if (kind == "real") {
        return readNumber<double>(node.child_value());
    }
    if (kind == "string") {
        return PlistValue{std::string(node.child_value())};
    }
    if (kind == "array") {
        return readArray(node, depth);
    }
    return kind == "dict" ? readDictionary(node, depth) : std::nullopt;
}

struct Writer {
    pugi::xml_node parent;

    void operator()(bool value) { parent.append_child(value ? "true" : "false"); }
    void operator()(int value) { parent.append_child("integer").text() = value; }
    void operator()(double value) { parent.append_child("real").text() = value; }
    void operator()(const std::string& value) { parent.append_child("string").text() = value.c_str(); }

    void operator()(const PlistArray& array) {
        Writer inner{parent.append_child("array")};
        for (const PlistValue& value : array) {
            std::visit(inner, value.content);
        }
    }

    void operator()(const PlistDictionary& dictionary) {
        Writer inner{parent.append_child("dict")};
        for (const auto& [key, value] : dictionary) {
            inner.parent.append_child("key").text() = key.c_str();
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
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return std::nullopt;
    }
    auto root = readValue(document.child("plist").child("dict"), 0);
    if (!root) {
        return std::nullopt;
    }
    return std::get<PlistDictionary>(std::move(root->content));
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
