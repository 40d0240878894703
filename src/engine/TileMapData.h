#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// What a TMX file says: an orthogonal map with one embedded tileset and layers in CSV.
struct TileMapData {
    struct Layer {
        std::string name;
        bool visible = true;
        /// Row by row from the top; 0 is an empty cell.
        std::vector<int> gids;
    };

    /// Measured in pixels of its image.
    struct Tileset {
        std::string image;
        int firstGid = 1;
        int columns = 0;
        Size tileSize;
        float margin = 0;
        float spacing = 0;

        Rect areaOf(int gid) const;
    };

    int columns = 0;
    int rows = 0;
    Size tileSize;
    Tileset tileset;
    std::vector<Layer> layers;
    std::map<int, std::map<std::string, std::string>> propertiesByGid;
};

std::optional<TileMapData> parseTileMap(const std::string& text);

}  // namespace engine
