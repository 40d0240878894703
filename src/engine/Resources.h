#pragma once

#include <unordered_map>

#include "engine/Plist.h"
#include "engine/Ports.h"
#include "engine/TileMapData.h"

namespace engine {

/// A picture: a whole image file, or a part of a sprite sheet.
struct SpriteFrame {
    std::string name;
    const Image* image = nullptr;
    /// In fractions of the image, from its top-left corner.
    Rect uv;
    /// In points.
    Size size;
};

/// Loads the game's files by name and keeps pictures and maps for the life of the program. Whatever is
/// missing or malformed is named in the log and answered with null.
class Resources {
public:
    explicit Resources(const Ports& ports) : ports_(ports) {}

    /// A name is looked up in the resource folder, unless it is an absolute path.
    std::string pathOf(const std::string& name) const;
    bool exists(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name);
    std::optional<PlistDictionary> readDictionary(const std::string& name);

    /// A frame of a loaded sheet, or else the picture file of that name. Asking makes it ready to be drawn.
    const SpriteFrame* frame(const std::string& name);
    /// For a picture so large that decoding it in the middle of play would hold up the frame.
    void preload(const std::string& name) { frame(name); }
    /// Makes the frames of a sprite sheet known by their names.
    bool loadSheet(const std::string& plistName);
    const TileMapData* tileMap(const std::string& name);

    /// Frees the memory behind all pictures, which stay usable.
    void releasePixels() const;
    void reportUnusable(const std::string& name);

private:
    const Image* image(const std::string& name);
    const SpriteFrame* findFrame(const std::string& name);
    bool addFrames(const PlistDictionary& sheet);

    Ports ports_;
    std::unordered_map<std::string, std::unique_ptr<Image>> images_;
    std::unordered_map<std::string, SpriteFrame> frames_;
    std::unordered_map<std::string, bool> sheets_;
    std::unordered_map<std::string, TileMapData> tileMaps_;
};

}  // namespace engine
