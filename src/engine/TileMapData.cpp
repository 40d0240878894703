/*
 * Turns the XML text of a tile map into plain data, or into nothing if the result could not be
 * drawn. Absent elements and attributes do not stop the reading: they yield defaults such as 0 or
 * an empty text. The check at the end then rejects the sizes and cell counts that later arithmetic
 * and indexing depend on.
 */
#include "engine/TileMapData.h"

#include <algorithm>
#include <charconv>

#include <pugixml.hpp>

namespace engine {

namespace {

Size readTileSize(pugi::xml_node node) {
    return {node.attribute("tilewidth").as_float(), node.attribute("tileheight").as_float()};
}

// Whatever is not a digit counts as a separator, line breaks included: "1,0," followed by "25" on
// the next line gives 1, 0 and 25. A number too large for an int leaves the 0 that was just
// appended, so the count of cells still holds.
std::vector<int> readGids(std::string_view csv) {
    std::vector<int> gids;
    const char* const end = csv.data() + csv.size();
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    for (const char* at = std::find_if(csv.data(), end, isDigit); at != end;
         at = std::find_if(at, end, isDigit)) {
        at = std::from_chars(at, end, gids.emplace_back()).ptr;
    }
    return gids;
}

void readTileset(pugi::xml_node node, TileMapData& map) {
    map.tileset = {.image = node.child("image").attribute("source").value(),
                   .firstGid = node.attribute("firstgid").as_int(1),
                   .columns = node.attribute("columns").as_int(),
                   .tileSize = readTileSize(node),
                   .margin = node.attribute("margin").as_float(),
                   .spacing = node.attribute("spacing").as_float()};
    for (const pugi::xml_node tile : node.children("tile")) {
        // Tile ids count from 0 within the tileset while cells hold gids, hence the shift: with a
        // first gid of 1, id 4 is stored under 5.
        auto& properties = map.propertiesByGid[map.tileset.firstGid + tile.attribute("id").as_int()];
        for (const pugi::xml_node property : tile.child("properties").children("property")) {
            properties[property.attribute("name").value()] = property.attribute("value").value();
        }
    }
}

// TileLayer indexes its gids by row and column without looking at their number, so a 20 by 15 map
// needs exactly 300 in each layer. The tileset's columns must be positive because areaOf divides
// by them.
bool isSound(const TileMapData& map) {
    const auto cells = static_cast<std::size_t>(map.columns) * static_cast<std::size_t>(map.rows);
    return map.columns > 0 && map.rows > 0 && map.tileSize.width > 0 && map.tileSize.height > 0 &&
           map.tileset.columns > 0 &&
           std::ranges::all_of(map.layers, [cells](const auto& layer) { return layer.gids.size() == cells; });
}

}  // namespace

// With first gid 1, 8 columns, tiles of 32, margin 1 and spacing 2, gid 11 is the tile at index
// 10: column 2, row 1, so x is 1 + 2 * 34 = 69 and y is 35. An empty cell's gid 0 must not be
// passed.
Rect TileMapData::Tileset::areaOf(int gid) const {
    const int column = (gid - firstGid) % columns;
    const int row = (gid - firstGid) / columns;
    return Rect::of({margin + static_cast<float>(column) * (tileSize.width + spacing),
                     margin + static_cast<float>(row) * (tileSize.height + spacing)},
                    tileSize);
}

std::optional<TileMapData> parseTileMap(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("map");
    TileMapData map;
    map.columns = root.attribute("width").as_int();
    map.rows = root.attribute("height").as_int();
    map.tileSize = readTileSize(root);
    readTileset(root.child("tileset"), map);
    for (const pugi::xml_node layer : root.children("layer")) {
        map.layers.push_back({layer.attribute("name").value(), layer.attribute("visible").as_bool(true),
                              readGids(layer.child_value("data"))});
    }
    return isSound(map) ? std::optional(std::move(map)) : std::nullopt;
}

}  // namespace engine
