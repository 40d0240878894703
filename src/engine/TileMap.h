#pragma once

#include "engine/Sprite.h"
#include "engine/TileMapData.h"

namespace engine {

/// One layer of a tile map. Cells are counted from the top-left one.
class TileLayer : public Node {
public:
    TileLayer(const TileMapData& map, const TileMapData::Layer& layer, const SpriteFrame& tileset);

    const std::string& getName() const { return layer_.name; }
    /// 0 for an empty cell, and outside the map.
    int getTileGidAt(int column, int row) const;
    /// A stand-in for the tile, made on first use: the tile is drawn with its visibility and colour.
    Sprite* getTileAt(int column, int row);

protected:
    void draw(DrawList& frame, const Transform& toScreen) override;

private:
    std::size_t indexOf(int column, int row) const;
    Rect areaOf(int column, int row) const;
    void drawTile(DrawList& frame, const Transform& toScreen, int column, int row) const;

    const TileMapData& map_;
    const TileMapData::Layer& layer_;
    const SpriteFrame& tileset_;
    std::vector<RefPtr<Sprite>> tiles_;
};

/// A TMX map, placed by its bottom-left corner. Its layers are its children, at z 0 and up.
class TileMap : public Node {
public:
    explicit TileMap(std::string file) : file_(std::move(file)) {}
    bool init() override;

    int getColumns() const { return data_->columns; }
    int getRows() const { return data_->rows; }
    /// Null if there is none of that name.
    TileLayer* getLayer(const std::string& name) const;
    /// Empty if the tile has no such property.
    std::string getTileProperty(int gid, const std::string& name) const;

private:
    std::string file_;
    const TileMapData* data_ = nullptr;
    std::vector<TileLayer*> layers_;
};

}  // namespace engine
