/*
 * Builds a strip of map segments with pipes, each laid where the last one ended. Entering the left
 * edge of any segment after the first lays the next one, so the hero's own progress drives the
 * course. Each segment records its bodies and objects, because they are destroyed one by one when
 * it leaves the front of the queue.
 */
#include "stages/chapter5/PipeCourse.h"

namespace game {

namespace {

// In points.
constexpr float PIPE_SPACING = 240;
constexpr float GAP_HEIGHT = 144;
constexpr float LOWEST_PIPE = 48;
constexpr float HIGHEST_PIPE = 120;

constexpr int PIPES_PER_SEGMENT = 4;
/// The hero's, the one behind him and the one ahead.
constexpr std::size_t STANDING_SEGMENTS = 3;

float randomPipeY() {
    return HIGHEST_PIPE - (HIGHEST_PIPE - LOWEST_PIPE) * randomFraction();
}

}  // namespace

TileMap* PipeCourse::build() {
    // Each later segment is laid from the same file, which has loaded by then.
    if (!resources().tileMap(mapFile_)) {
        return nullptr;
    }
    Segment first = layGround();
    addPipePair(first, {312, LOWEST_PIPE});
    addPipePair(first, {312 + PIPE_SPACING, randomPipeY()});
    addPipePair(first, {312 + 2 * PIPE_SPACING, randomPipeY()});
    appendNewMap();
    // The first segment never joins segments_, so nothing dismantles it.
    return first.map;
}

PipeCourse::Segment PipeCourse::layGround() {
    TileMap* map = addTo(&layer_, create<TileMap>(mapFile_), leftBottom(endX_, 0), PlatformStageLayer::Z_MAP);
    endX_ += map->getContentSize().width;
    return {.map = map, .ground = layer_.applyPhisicsToMap(map)};
}

void PipeCourse::appendNewMap() {
    Segment& segment = segments_.emplace_back(layGround());
    const float left = segment.map->getPositionX();
    segment.objects.push_back(layer_.onEnter({left, 0, TILE, 480}, [this] { appendNewMap(); }));
    for (int pair = 0; pair < PIPES_PER_SEGMENT; ++pair) {
        // Pairs start at 72, 312, 552 and 792 from the segment's left edge; with a map 960 wide,
        // the next segment's first pair again comes 240 after the last.
        addPipePair(segment, {72 + PIPE_SPACING * static_cast<float>(pair), randomPipeY()});
    }
    // The third crossing makes four segments, so the oldest goes. The line being crossed belongs
    // to the second newest, which stays.
    if (segments_.size() > STANDING_SEGMENTS) {
        dismantle(segments_.front());
        segments_.pop_front();
    }
}

void PipeCourse::addPipePair(Segment& segment, Vec2 corner) {
    const GameObject* lower = addPipe(segment, corner);
    addPipe(segment, {corner.x, lower->getMaxY() + GAP_HEIGHT})->setScaleY(-1);
}

// The body needs the place in the layer; the picture needs the one in the map.
GameObject* PipeCourse::addPipe(Segment& segment, Vec2 corner) {
    GameObject* pipe = place(GameObject::create("Pipe.png"), leftBottom(corner + segment.map->getPosition()));
    staticSolid.less(0, 2).buildFor(*pipe, layer_.getWorld());
    segment.objects.push_back(pipe);
    return addTo(segment.map, pipe, leftBottom(corner), -1);
}

void PipeCourse::dismantle(const Segment& segment) {
    for (GameObject* object : segment.objects) {
        object->destroy();
        object->removeFromParent();
    }
    // The ground's bodies belong to the world, not to the map, and would stay solid if only the
    // map were removed.
    for (b2Body* body : segment.ground) {
        layer_.getWorld()->destroyBody(body);
    }
    segment.map->removeFromParent();
}

}  // namespace game
