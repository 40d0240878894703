/*
 * Turns plist outlines into Box2D polygons once and stamps them onto bodies on request.
 * addShapesWithFile must come first: it reads the file, and addBodies, readFixture and readPolygon
 * pass each level down, a false or empty answer from a lower one failing the whole file. The
 * results rest in bodies_ under their body names, from where addFixturesToBody makes fixtures for
 * as many bodies as ask.
 */
#include "objects/ShapeCache.h"

namespace game {

namespace {

// Null when the value is no dictionary, so callers can look into unchecked plist values.
template <class T>
const T* field(const PlistValue& value, std::string_view key) {
    const auto* fields = std::get_if<PlistDictionary>(&value.content);
    return fields ? lookUp<T>(*fields, key) : nullptr;
}

std::optional<b2Vec2> readCorner(const PlistValue& value) {
    const auto* pair = std::get_if<PlistArray>(&value.content);
    if (!pair || pair->size() != 2) {
        return std::nullopt;
    }
    const auto x = asNumber(pair->front());
    const auto y = asNumber(pair->back());
    return x && y ? std::optional(toMetres({*x, *y})) : std::nullopt;
}

/// Box2D aborts on corners that coincide or lie on one line.
bool turnsAtEveryCorner(const std::vector<b2Vec2>& corners) {
    const std::size_t count = corners.size();
    for (std::size_t index = 0; index < count; ++index) {
        // The indices wrap round, so with four corners index 3 compares the side from 3 to 0 with
        // the side from 0 to 1. A square of 48 points has sides of 2 metres and a cross product of
        // 4 in size at each corner; three corners in a row on one line give 0.
        const b2Vec2 side = corners[(index + 1) % count] - corners[index];
        const b2Vec2 next = corners[(index + 2) % count] - corners[(index + 1) % count];
        // Written as a negated "greater than" so that a NaN, which fails every comparison, is
        // rejected too.
        if (side.Length() < b2_linearSlop || !(std::abs(b2Cross(side, next)) > b2_linearSlop)) {
            return false;
        }
    }
    return true;
}

std::optional<b2PolygonShape> readPolygon(const PlistValue& value) {
    const auto* list = std::get_if<PlistArray>(&value.content);
    // Box2D asserts on fewer than three corners or more than its maximum, so the count is checked
    // before Set.
    if (!list || list->size() < 3 || list->size() > b2_maxPolygonVertices) {
        return std::nullopt;
    }
    std::vector<b2Vec2> corners;
    for (const PlistValue& each : *list) {
        const auto corner = readCorner(each);
        if (!corner) {
            return std::nullopt;
        }
        corners.push_back(*corner);
    }
    if (!turnsAtEveryCorner(corners)) {
        return std::nullopt;
    }
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int>(corners.size()));
    return shape;
}

}  // namespace

bool ShapeCache::addShapesWithFile(const std::string& plistName) {
    if (loadedFiles_.contains(plistName)) {
        return true;
    }
    const auto file = resources().readDictionary(plistName);
    if (!file) {
        return false;
    }
    if (!addBodies(*file)) {
        resources().reportUnusable(plistName);
        return false;
    }
    // Noted only after success, so a file that failed is read again on the next call.
    loadedFiles_.insert(plistName);
    return true;
}

bool ShapeCache::addBodies(const PlistDictionary& file) {
    const auto* bodies = lookUp<PlistDictionary>(file, "bodies");
    return bodies && std::ranges::all_of(*bodies, [this](const auto& body) {
               const auto* fixtures = field<PlistArray>(body.second, "fixtures");
               // Starts from an empty list, so a name defined again replaces the earlier outline
               // instead of adding to it.
               auto& polygons = bodies_[body.first] = {};
               return fixtures && std::ranges::all_of(*fixtures, [&](const PlistValue& each) {
                          return readFixture(each, polygons);
                      });
           });
}

bool ShapeCache::readFixture(const PlistValue& value, std::vector<Polygon>& polygons) {
    const auto* outlines = field<PlistArray>(value, "polygons");
    if (!outlines) {
        return false;
    }
    // Cannot throw: field found "polygons", so the value is a dictionary.
    const auto& fields = std::get<PlistDictionary>(value.content);
    b2FixtureDef material;
    // A missing density counts as 1 and a negative one becomes 0.
    material.density = std::max(0.0f, lookUpNumber(fields, "density").value_or(1));
    material.friction = lookUpNumber(fields, "friction").value_or(material.friction);
    material.restitution = lookUpNumber(fields, "restitution").value_or(0);
    for (const PlistValue& outline : *outlines) {
        const auto shape = readPolygon(outline);
        if (!shape) {
            return false;
        }
        polygons.push_back({*shape, material});
    }
    return true;
}

void ShapeCache::addFixturesToBody(b2Body* body, const std::string& shapeName) const {
    if (!bodies_.contains(shapeName)) {
        systemPort().logError("missing physics shape: " + shapeName);
        return;
    }
    for (const Polygon& polygon : bodies_.at(shapeName)) {
        b2FixtureDef fixture = polygon.material;
        // The pointer is set on a copy at the last moment, because an address stored earlier would
        // dangle once the vector moved its polygons. CreateFixture clones the shape.
        fixture.shape = &polygon.shape;
        body->CreateFixture(&fixture);
    }
}

}  // namespace game
