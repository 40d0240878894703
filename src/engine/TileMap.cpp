/*
 * Draws tile maps and answers what lies in their cells. The map fetches its parsed data and
 * tileset picture from the resources and adds a child layer for each layer in the data. Layers
 * keep references to that data and picture, so both must outlive them. Rows are counted downwards
 * while node coordinates grow upwards, so positions are converted between the two.
 */
#include "engine/TileMap.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"

namespace engine {

namespace {

Size sizeOf(const TileMapData& map) {
    return {static_cast<float>(map.columns) * map.tileSize.width,
            static_cast<float>(map.rows) * map.tileSize.height};
}

// The clamp keeps the result a valid index even where the screen reaches past the map. With 10
// cells of length 32, distance 70 gives cell 2, -5 gives 0 and 400 gives 9.
int cellAt(float distance, float cellLength, int cells) {
    return static_cast<int>(
        std::clamp(std::floor(distance / cellLength), 0.0f, static_cast<float>(cells - 1)));
}

}  // namespace

// There is one slot for each gid, so indexOf serves both lists. The slots stay null until
// getTileAt fills them.
TileLayer::TileLayer(const TileMapData& map, const TileMapData::Layer& layer, const SpriteFrame& tileset)
    : map_(map), layer_(layer), tileset_(tileset), tiles_(layer.gids.size()) {
    setContentSize(sizeOf(map));
    setVisible(layer.visible);
}

std::size_t TileLayer::indexOf(int column, int row) const {
    return static_cast<std::size_t>(row) * map_.columns + column;
}

// Row 0 is the top one and so has the highest y: with 10 rows of height 32 it starts at 288, and
// row 9 at 0.
Rect TileLayer::areaOf(int column, int row) const {
    return Rect::of({static_cast<float>(column) * map_.tileSize.width,
                     static_cast<float>(map_.rows - 1 - row) * map_.tileSize.height},
                    map_.tileSize);
}

int TileLayer::getTileGidAt(int column, int row) const {
    const bool inside = column >= 0 && column < map_.columns && row >= 0 && row < map_.rows;
    return inside ? layer_.gids[indexOf(column, row)] : 0;
}

// The sprite is not added as a child. drawTile reads only its visibility and colour, so moving it
// or changing its picture does not alter the drawn tile.
Sprite* TileLayer::getTileAt(int column, int row) {
    if (getTileGidAt(column, row) == 0) {
        return nullptr;
    }
    RefPtr<Sprite>& tile = tiles_[indexOf(column, row)];
    if (!tile) {
        tile = create<Sprite>();
        tile->setContentSize(map_.tileSize);
        tile->setPosition(areaOf(column, row).middle());
    }
    return tile;
}

// Only cells between the screen's edges are visited, with the screen first brought into the
// layer's own space. Rows count from the top, so the upper edge, seen.maxY(), gives the first row
// and the lower edge the last.
void TileLayer::draw(DrawList& frame, const Transform& toScreen) {
    const Rect seen = toScreen.inverse().apply(frame.screen());
    const float height = getContentSize().height;
    const int firstColumn = cellAt(seen.x, map_.tileSize.width, map_.columns);
    const int lastColumn = cellAt(seen.maxX(), map_.tileSize.width, map_.columns);
    const int lastRow = cellAt(height - seen.y, map_.tileSize.height, map_.rows);
    for (int row = cellAt(height - seen.maxY(), map_.tileSize.height, map_.rows); row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            drawTile(frame, toScreen, column, row);
        }
    }
}

void TileLayer::drawTile(DrawList& frame, const Transform& toScreen, int column, int row) const {
    const int gid = layer_.gids[indexOf(column, row)];
    const Sprite* tile = tiles_[indexOf(column, row)];
    if (gid == 0 || (tile && !tile->isVisible())) {
        return;
    }
    // Texture coordinates are fractions of the whole image, so the tile's pixel area is divided by
    // the image's size.
    const auto [width, height] = tileset_.image->pixelSize();
    const Rect pixels = map_.tileset.areaOf(gid);
    frame.addQuad(toScreen, areaOf(column, row), tile ? tile->getColor() * getColor() : getColor(),
                  tileset_.image,
                  {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height});
}

bool TileMap::init() {
    data_ = resources().tileMap(file_);
    const SpriteFrame* tileset = data_ ? resources().frame(data_->tileset.image) : nullptr;
    if (!tileset) {
        return false;
    }
    // From here on data_ is set, which the getters for columns, rows and tile properties rely on
    // without checking.
    setContentSize(sizeOf(*data_));
    for (const TileMapData::Layer& layer : data_->layers) {
        // The count before the push is the z order, so the first layer gets 0 and later ones are
        // drawn above it.
        layers_.push_back(
            addChild(create<TileLayer>(*data_, layer, *tileset), static_cast<int>(layers_.size())));
    }
    return true;
}

TileLayer* TileMap::getLayer(const std::string& name) const {
    const auto layer = std::ranges::find(layers_, name, &TileLayer::getName);
    return layer == layers_.end() ? nullptr : *layer;
}

std::string TileMap::getTileProperty(int gid, const std::string& name) const {
    const auto tile = data_->propertiesByGid.find(gid);
    return tile != data_->propertiesByGid.end() && tile->second.contains(name) ? tile->second.at(name) : "";
}

}  // namespace engine
