/*
 * Loads the tile map and turns its solid layer into edge bodies, and builds the bricks, ground
 * blocks, side walls and hills that go with it. initStaticMap comes first: the side walls, the
 * hills and the switching of cells all use the map it loads. Bodies are placed in the layer's
 * coordinates while tiles live in the map's, so the map's x is added wherever a body is made from
 * a tile.
 */
#include "stage/PlatformStageLayer.h"

namespace game {

namespace {

constexpr const char* SOLID_LAYER = "Platform";
constexpr int BRICK_MARKER = 268;
// Tiles with these ids are hidden when the map is loaded and do not count as ground. BRICK_MARKER
// also gets a brick in its place.
constexpr std::array MARKERS{235, 236, BRICK_MARKER, 269};

bool isMarker(int gid) {
    return std::ranges::find(MARKERS, gid) != MARKERS.end();
}

/// Which cells of a map's solid layer are ground.
class Ground {
public:
    Ground(const TileMap& map, const TileLayer& layer) : map_(map), layer_(layer) {}

    // An id of 0 is an empty cell and is ruled out before the tile's properties are asked for.
    // isExposedAt also asks about cells one step outside the map, such as column -1, so the layer
    // has to accept those.
    bool isAt(int column, int row) const {
        const int gid = layer_.getTileGidAt(column, row);
        return gid != 0 && !isMarker(gid) && map_.getTileProperty(gid, "ignore") != "1";
    }

    /// Only such tiles get a body, not every tile: nothing can touch a tile with ground all around it, and
    /// most of a map's tiles are such.
    bool isExposedAt(int column, int row) const {
        // Corner neighbours count too, so a single diagonal gap is enough for a body. In a
        // free-standing block of 5 by 4 ground tiles the inner 3 by 2 get none and the other 14
        // do.
        for (const int dx : {-1, 0, 1}) {
            if (!isAt(column + dx, row - 1) || !isAt(column + dx, row) || !isAt(column + dx, row + 1)) {
                return true;
            }
        }
        return false;
    }

private:
    const TileMap& map_;
    const TileLayer& layer_;
};

// Counts from 0 and uses only the width and height, so a caller with an offset adds x and y
// itself. Fractions are cut off, and a size of 0 visits nothing. Cells come column by column.
template <class Visitor>
void forEachCell(const Rect& cells, Visitor visit) {
    for (int column = 0; column < static_cast<int>(cells.width); ++column) {
        for (int row = 0; row < static_cast<int>(cells.height); ++row) {
            visit(column, row);
        }
    }
}

}  // namespace

void PlatformStageLayer::initStaticMap() {
    tileMap_ = create<TileMap>(tileMapFileName_);
    // If the map cannot be created, the stage gets neither ground bodies nor side walls.
    if (tileMap_) {
        applyPhisicsToMap(addChild(tileMap_, Z_MAP));
        makeLeftRightBound();
    }
}

std::vector<b2Body*> PlatformStageLayer::applyPhisicsToMap(TileMap* map) {
    TileLayer* layer = map->getLayer(SOLID_LAYER);
    if (!layer) {
        return {};
    }
    const Ground ground(*map, *layer);
    std::vector<b2Body*> bodies;
    forEachCell({0, 0, static_cast<float>(map->getColumns()), static_cast<float>(map->getRows())},
                [&](int column, int row) {
                    const int gid = layer->getTileGidAt(column, row);
                    if (isMarker(gid)) {
                        layer->getTileAt(column, row)->setVisible(false);
                    }
                    if (gid == BRICK_MARKER) {
                        addMapBrick(map, layer->getTileAt(column, row)->getBoundingBox().origin());
                    } else if (ground.isAt(column, row) && ground.isExposedAt(column, row)) {
                        Sprite* sprite = layer->getTileAt(column, row);
                        // Only the map's x is added, so the bodies match the picture as long as
                        // the map stands at y 0.
                        const Vec2 center = sprite->getPosition() + Vec2{map->getPositionX(), 0};
                        bodies.push_back(B2Util::createBodyWithEdgeShape(getWorld(), center, {TILE, TILE}));
                        world_->bind(bodies.back(), sprite);
                    }
                });
    return bodies;
}

void PlatformStageLayer::addMapBrick(TileMap* map, Vec2 cornerInMap) {
    // With the map at x 100 and a corner at x 64, the brick stands at 164 while its body is made
    // and goes back to 64 afterwards. Moving it back any earlier would put the body in the wrong
    // place.
    auto* brick = addTo(map, GameObject::create("Brick.png"),
                        leftBottom(cornerInMap + Vec2{map->getPositionX(), 0}), 1);
    brick->setFilter(Filter::Sharp);
    brick->createBox2dObjectWithEdgeShape(getWorld());
    brick->setType(TYPE_MAP_BRICK);
    // The body needed the place in the layer; the picture needs the one in the map.
    brick->setLeftBottomPostion(cornerInMap);
}

// Each wall is twice the map's height and centred on its middle, so it reaches half a map beyond
// the top and the bottom: for a height of 320, from -160 to 480. A player who jumps above the map
// is still held in.
void PlatformStageLayer::makeLeftRightBound() {
    const auto [width, height] = tileMap_->getContentSize();
    makePlatformObject({getLeftBoundX(), height / 2}, {2, 2 * height});
    makePlatformObject({width, height / 2}, {2, 2 * height});
}

b2Body* PlatformStageLayer::makePlatformObject(Vec2 center, Size size) const {
    return B2Util::createBodyWithPolyShape(getWorld(), center, size);
}

// The x and y of blocks go through tile(), while its width and height count blocks that lie one
// BRICK apart. The result runs column by column from the bottom row up, so with a height of 2 the
// block in column 2, row 1 is at index 5.
std::vector<GameObject*> PlatformStageLayer::makeDynamicGroundT(const Rect& blocks,
                                                                const std::string& picture) {
    // Under one parent they are drawn in one batch.
    Node* batch = addChild(create<Node>(), Z_GROUND);
    std::vector<GameObject*> made;
    forEachCell(blocks, [&](int column, int row) {
        const Vec2 offset = Vec2{static_cast<float>(column), static_cast<float>(row)} * BRICK;
        auto* block =
            addTo(batch, GameObject::create(picture), leftBottom(tile(blocks.x, blocks.y) + offset));
        block->setType(TYPE_MAP_BRICK);
        block->createBox2dObjectWithEdgeShape(getWorld());
        // This puts the block among the props, so one that strays too far from the map is removed
        // like any other.
        applyUpdate(block);
        made.push_back(block);
    });
    return made;
}

void PlatformStageLayer::setTileMapRectVisible(bool visible, const std::string& layerName,
                                               const Rect& cells) {
    TileLayer* layer = tileMap_->getLayer(layerName);
    if (!layer) {
        return;
    }
    forEachCell(cells, [&](int column, int row) {
        // Empty cells have no sprite and are skipped. Only pictures are switched here; no body is
        // made or removed.
        if (Sprite* sprite =
                layer->getTileAt(static_cast<int>(cells.x) + column, static_cast<int>(cells.y) + row)) {
            sprite->setVisible(visible);
        }
    });
}

void PlatformStageLayer::makeHillWithLeftBottomT(int index, float x, float y) {
    // An index outside 1 to 3 adds nothing.
    if (index >= 1 && index <= 3) {
        addTo(tileMap_, GameObject::create(formatText("Hill_%d.png", index)), leftBottom(tile(x, y)), -10);
    }
}

}  // namespace game
