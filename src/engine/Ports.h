#pragma once

// The engine's only way to the machine. The desktop platform and the tests each implement these.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class DrawList;

/// A file that the game ships is missing or damaged, which only a broken installation explains. The game
/// cannot go on without it, and the player is told which file it is.
class DamagedInstallation : public std::runtime_error {
public:
    explicit DamagedInstallation(const std::string& path)
        : std::runtime_error("a file of the game is missing or damaged: " + path), path(path) {}

    std::string path;
};

/// Picture files hold this many pixels for each point.
inline constexpr float PIXELS_PER_POINT = 2;

/// Pixels that the display can draw.
class Image {
public:
    virtual ~Image() = default;
    virtual Size pixelSize() const = 0;
    /// Frees the pixels. They are made again when next needed.
    virtual void releasePixels() const = 0;
};

class DisplayPort {
public:
    virtual ~DisplayPort() = default;
    /// Opens the view and returns its size in points: the design's height, and the width the screen asks for.
    virtual Size openView(const std::string& title, Size designSize) = 0;
    /// How many of the window's pixels a point covers at the moment.
    virtual float windowScale() const = 0;
    /// Null if the file is not a picture.
    virtual std::unique_ptr<Image> loadImage(const std::string& path) = 0;
    /// Makes the pixels now, unless they are there, rather than in the frame that first shows the image.
    virtual void prepare(const Image& image) = 0;
    virtual void present(const DrawList& frame) = 0;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextSpec {
    std::string text;
    /// A system font's name ("Courier", "Courier Bold"), or the full path of a font file.
    std::string font;
    float fontSize = 12;
    /// In points; 0 for no wrapping.
    float wrapWidth = 0;
    HAlign align = HAlign::Left;

    friend auto operator<=>(const TextSpec&, const TextSpec&) = default;
};

class TextPort {
public:
    /// Room around a rendered text, in window pixels, for glyphs that overhang their line.
    static constexpr int MARGIN_PIXELS = 4;

    virtual ~TextPort() = default;
    /// The widest line and the height of all lines, rounded up to whole points, whatever the window's size.
    virtual Size measure(const TextSpec& text) = 0;
    /// White text at `scale` pixels a point, with the margin around it. Its lines are aligned within the
    /// wrap width, or within the widest line when there is none.
    virtual std::unique_ptr<Image> render(const TextSpec& text, float scale) = 0;
};

class AudioPort {
public:
    virtual ~AudioPort() = default;
    /// Loading and playing answer false only when the file is no sound; a machine without sound says true.
    virtual bool preloadEffect(const std::string& path) = 0;
    virtual bool playEffect(const std::string& path, bool loop) = 0;
    virtual void stopAllEffects() = 0;
    /// The effects that play stand still until they are resumed.
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual bool preloadMusic(const std::string& path) = 0;
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
};

class StoragePort {
public:
    virtual ~StoragePort() = default;
    virtual std::string resourceFolder() const = 0;
    virtual std::string settingsPath() const = 0;
    virtual bool exists(const std::string& path) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// Whenever the program dies, the file holds either its old or its new content.
    virtual bool writeAtomically(const std::string& path, const std::string& content) = 0;
    /// Keeps `content`, the file as it was read, beside it under a name that is not yet taken, and returns
    /// that name. The file itself stays until it is written over.
    virtual std::optional<std::string> keepAside(const std::string& path, const std::string& content) = 0;
};

enum class Language { English, Chinese };

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

struct JavaMethod {
    std::string className;
    std::string name;
    std::string signature;
};

class SystemPort {
public:
    virtual ~SystemPort() = default;
    virtual Language language() const = 0;
    virtual Date today() const = 0;
    virtual unsigned randomSeed() const = 0;
    virtual void showMessageBox(const std::string& message, const std::string& title) = 0;
    /// Calls a static method without arguments. Void methods answer 0, unknown ones nothing.
    virtual std::optional<int> callJava(const JavaMethod& method) = 0;
    virtual void logDebug(const std::string& tag, const std::string& line) = 0;
    virtual void logError(const std::string& line) = 0;
};

struct Ports {
    DisplayPort& display;
    TextPort& text;
    AudioPort& audio;
    StoragePort& storage;
    SystemPort& system;
};

}  // namespace engine
