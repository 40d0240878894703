#pragma once

#include "objects/Units.h"

namespace game {

/// Body outlines that are more than a box, loaded from plist files. Such a file maps "bodies" to named
/// definitions; each has "fixtures" with "density", "friction", "restitution" and convex "polygons", which
/// are lists of [x, y] corners in points from the picture's centre.
class ShapeCache {
public:
    static ShapeCache& sharedInstance() { return Director::get().shared<ShapeCache>(); }

    bool addShapesWithFile(const std::string& plistName);
    /// Nothing for a name that no loaded file defines.
    void addFixturesToBody(b2Body* body, const std::string& shapeName) const;

private:
    struct Polygon {
        b2PolygonShape shape;
        b2FixtureDef material;
    };

    bool addBodies(const PlistDictionary& file);
    static bool readFixture(const PlistValue& value, std::vector<Polygon>& polygons);

    std::set<std::string> loadedFiles_;
    std::map<std::string, std::vector<Polygon>> bodies_;
};

}  // namespace game
