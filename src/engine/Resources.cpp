/*
 * Turns names into pictures, frames, texts and maps read through the ports, and keeps pictures,
 * frames and maps in tables keyed by name. Frames point at images held in another table, and
 * callers get pointers into these tables, which stay valid because entries are never erased and an
 * unordered_map does not move its elements as it grows. A failed load is logged and tried again at
 * the next request.
 */
#include "engine/Resources.h"

namespace engine {

namespace {

Size sizeInPoints(const Image& image) {
    return {image.pixelSize().width / PIXELS_PER_POINT, image.pixelSize().height / PIXELS_PER_POINT};
}

std::optional<Rect> readFrameArea(const PlistValue& value) {
    const auto* fields = std::get_if<PlistDictionary>(&value.content);
    if (!fields) {
        return std::nullopt;
    }
    // A field that is absent or no number becomes -1, which fails whichever of the four tests
    // below applies to it.
    const auto field = [fields](const char* name) { return lookUpNumber(*fields, name).value_or(-1); };
    const Rect area{field("x"), field("y"), field("width"), field("height")};
    return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 ? std::optional(area)
                                                                           : std::nullopt;
}

}  // namespace

std::string Resources::pathOf(const std::string& name) const {
    return name.starts_with('/') ? name : ports_.storage.resourceFolder() + "/" + name;
}

bool Resources::exists(const std::string& name) const {
    return ports_.storage.exists(pathOf(name));
}

void Resources::reportUnusable(const std::string& name) {
    ports_.system.logError((exists(name) ? "malformed resource: " : "missing resource: ") + name);
}

std::optional<std::string> Resources::readText(const std::string& name) {
    auto text = ports_.storage.read(pathOf(name));
    if (!text) {
        reportUnusable(name);
    }
    return text;
}

std::optional<PlistDictionary> Resources::readDictionary(const std::string& name) {
    auto dictionary = parsePlist(ports_.storage.read(pathOf(name)).value_or(""));
    if (!dictionary) {
        reportUnusable(name);
    }
    return dictionary;
}

const Image* Resources::image(const std::string& name) {
    // A failed load leaves a null entry here, so the next request loads again, and releasePixels()
    // has to skip such entries.
    auto& image = images_[name];
    if (!image) {
        image = ports_.display.loadImage(pathOf(name));
    }
    if (!image) {
        reportUnusable(name);
    }
    return image.get();
}

void Resources::releasePixels() const {
    for (const auto& [name, image] : images_) {
        if (image) {
            image->releasePixels();
        }
    }
}

const SpriteFrame* Resources::frame(const std::string& name) {
    const SpriteFrame* found = findFrame(name);
    if (found) {
        // Needed for known frames too, since releasePixels() may have freed their pixels in the
        // meantime.
        ports_.display.prepare(*found->image);
    }
    return found;
}

const SpriteFrame* Resources::findFrame(const std::string& name) {
    // Frames of sheets and whole pictures share this table, so a sheet's frame wins over a picture
    // file of the same name.
    if (const auto known = frames_.find(name); known != frames_.end()) {
        return &known->second;
    }
    const Image* whole = image(name);
    return whole ? &(frames_[name] = {name, whole, {0, 0, 1, 1}, sizeInPoints(*whole)}) : nullptr;
}

bool Resources::loadSheet(const std::string& plistName) {
    // Stays false after a failure, so a later call reads the sheet again, while a loaded sheet
    // costs only this lookup.
    bool& loaded = sheets_[plistName];
    if (!loaded) {
        const auto sheet = parsePlist(ports_.storage.read(pathOf(plistName)).value_or(""));
        loaded = sheet && addFrames(*sheet);
    }
    if (!loaded) {
        reportUnusable(plistName);
    }
    return loaded;
}

bool Resources::addFrames(const PlistDictionary& sheet) {
    const auto* textureName = lookUp<std::string>(sheet, "texture");
    const auto* areas = lookUp<PlistDictionary>(sheet, "frames");
    const Image* texture = textureName && areas ? image(*textureName) : nullptr;
    if (!texture) {
        return false;
    }
    const auto [width, height] = sizeInPoints(*texture);
    for (const auto& [name, value] : *areas) {
        const auto area = readFrameArea(value);
        if (!area) {
            return false;
        }
        // Areas are in points. In a texture of 1024 by 512 pixels, which is 512 by 256 points, an
        // x of 128 and a width of 64 become 0.25 and 0.125.
        const Rect uv{area->x / width, area->y / height, area->width / width, area->height / height};
        // Overwrites a known frame in place, so pointers handed out earlier show the new area.
        frames_[name] = {name, texture, uv, area->size()};
    }
    return true;
}

const TileMapData* Resources::tileMap(const std::string& name) {
    if (const auto known = tileMaps_.find(name); known != tileMaps_.end()) {
        return &known->second;
    }
    auto map = parseTileMap(ports_.storage.read(pathOf(name)).value_or(""));
    if (!map) {
        reportUnusable(name);
        return nullptr;
    }
    return &(tileMaps_[name] = std::move(*map));
}

}  // namespace engine
