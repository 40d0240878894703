#pragma once

// The engine's ports without window, loudspeaker or clock. Text, pictures and resources are the real ones.

#include <map>
#include <set>
#include <vector>

#include "engine/Callback.h"
#include "engine/DrawList.h"

namespace support {

enum class Locale { English, SimplifiedChinese, TraditionalChinese };

struct Device {
    Locale locale = Locale::English;
    /// In points; the height is always the design's.
    float width = 800;
    engine::Date today{2024, 5, 17};
    unsigned seed = 1;
    float windowScale = engine::PIXELS_PER_POINT;
};

class HeadlessDisplay : public engine::DisplayPort {
public:
    explicit HeadlessDisplay(const Device& device) : device_(device) {}

    engine::Size openView(const std::string& title, engine::Size designSize) override;
    float windowScale() const override { return device_.windowScale; }
    std::unique_ptr<engine::Image> loadImage(const std::string& path) override;
    void prepare(const engine::Image& image) override { onPrepare(image); }
    void present(const engine::DrawList& frame) override { lastFrame = frame; }

    /// Paints the last frame with the real renderer.
    bool saveLastFrame(const std::string& path) const;

    std::string viewTitle;
    engine::DrawList lastFrame;
    /// No pixels are made without a screenshot, unless this makes them.
    engine::Callback<const engine::Image&> onPrepare;
    /// Blank pictures that have no file: their sizes in points, by path.
    std::map<std::string, engine::Size> madeUpPictures;

private:
    const Device& device_;
};

/// Files in memory, over the baked resources on disk.
class MemoryStorage : public engine::StoragePort {
public:
    std::string resourceFolder() const override;
    std::string settingsPath() const override { return "/memory/settings.plist"; }
    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool writeAtomically(const std::string& path, const std::string& content) override;
    std::optional<std::string> keepAside(const std::string& path, const std::string& content) override;

    std::map<std::string, std::string> files;
    bool readOnly = false;
};

/// Notes sounds by their file names.
class RecordingAudio : public engine::AudioPort {
public:
    explicit RecordingAudio(const engine::StoragePort& storage) : storage_(storage) {}

    bool preloadEffect(const std::string& path) override { return preload(path); }
    bool playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override { loopingEffects.clear(); }
    void pauseAllEffects() override { effectsPaused = true; }
    void resumeAllEffects() override { effectsPaused = false; }
    bool preloadMusic(const std::string& path) override { return preload(path); }
    bool playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void stopMusic() override { music.clear(); }

    /// Effects and music, in the order they started.
    std::vector<std::string> played;
    std::set<std::string> preloaded;
    std::set<std::string> loopingEffects;
    std::string music;
    bool musicLoops = false;
    bool musicPaused = false;
    bool effectsPaused = false;

private:
    bool preload(const std::string& path);

    const engine::StoragePort& storage_;
};

/// Fails the running test for every error that it did not expect, and for every expected one that never came.
class RecordingSystem : public engine::SystemPort {
public:
    struct MessageBox {
        std::string message;
        std::string title;
    };

    explicit RecordingSystem(const Device& device) : device_(device) {}
    ~RecordingSystem() override;

    engine::Language language() const override;
    engine::Date today() const override { return device_.today; }
    unsigned randomSeed() const override { return device_.seed; }
    void showMessageBox(const std::string& message, const std::string& title) override;
    std::optional<int> callJava(const engine::JavaMethod& method) override;
    void logDebug(const std::string& tag, const std::string& line) override;
    void logError(const std::string& line) override;

    void expectError(const std::string& part) { expectedErrors_.push_back(part); }

    std::vector<MessageBox> messageBoxes;
    /// Told of each message box, as the desktop would show it.
    engine::Callback<const MessageBox&> onMessageBox;
    /// The methods' names.
    std::vector<std::string> javaCalls;
    /// As "tag: line".
    std::vector<std::string> debugLines;
    std::set<std::string> errors;

private:
    const Device& device_;
    std::vector<std::string> expectedErrors_;
};

/// One machine. It outlives the launches on it.
struct HeadlessPlatform {
    explicit HeadlessPlatform(const Device& device) : device(device) {}
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    engine::Ports ports();

    Device device;
    HeadlessDisplay display{device};
    MemoryStorage storage;
    RecordingAudio audio{storage};
    RecordingSystem system{device};
};

}  // namespace support
