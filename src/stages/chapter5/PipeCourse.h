#pragma once

#include <deque>

#include "stage/PlatformStageLayer.h"

namespace game {

/// The endless row of pipes of stage 5-2. It is laid one segment ahead of the hero and taken up behind him,
/// so a flight costs the same however long it lasts.
class PipeCourse {
public:
    PipeCourse(PlatformStageLayer& layer, std::string mapFile)
        : layer_(layer), mapFile_(std::move(mapFile)) {}

    /// Lays the first two segments, and returns the map of the first, which stays for good; null, with
    /// nothing laid, if the map does not load.
    TileMap* build();

private:
    struct Segment {
        TileMap* map = nullptr;
        std::vector<b2Body*> ground;
        /// The pipes, and the line whose crossing lays the next segment.
        std::vector<GameObject*> objects;
    };

    Segment layGround();
    void appendNewMap();
    void addPipePair(Segment& segment, Vec2 corner);
    GameObject* addPipe(Segment& segment, Vec2 corner);
    void dismantle(const Segment& segment);

    PlatformStageLayer& layer_;
    std::string mapFile_;
    /// Those after the first that still stand, from left to right.
    std::deque<Segment> segments_;
    float endX_ = 0;
};

}  // namespace game
