/*
 * Stands in for the machine beneath the engine: the game's calls end in public fields that a test
 * can fill beforehand and read afterwards. Display and system refer to the platform's one Device,
 * so a change to it shows in their next answer. Audio asks the same storage that the game writes
 * to, which makes a made-up sound file count as present. Only saveLastFrame() writes to the disk.
 */
#include "support/HeadlessPlatform.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/FileStorage.h"
#include "platform/PangoText.h"

namespace support {

using namespace engine;

namespace {

const platform::FileStorage DISK(RESOURCE_FOLDER, "");

std::string fileNameOf(const std::string& path) {
    // Without a slash, rfind() gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

Size scaled(Size size, float factor) {
    return {size.width * factor, size.height * factor};
}

bool mentions(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

}  // namespace

Size HeadlessDisplay::openView(const std::string& title, Size designSize) {
    viewTitle = title;
    // A device 960 wide with a design of 800 by 480 gets a view of 960 by 480.
    return {device_.width, designSize.height};
}

std::unique_ptr<Image> HeadlessDisplay::loadImage(const std::string& path) {
    // Looked up before the disk, so a made-up picture hides a real one at the same path. Its size
    // is given in points and the image wants pixels, hence the scaling.
    if (const auto madeUp = madeUpPictures.find(path); madeUp != madeUpPictures.end()) {
        return std::make_unique<platform::PixelImage>(scaled(madeUp->second, PIXELS_PER_POINT),
                                                      [] { return platform::Surface(); });
    }
    return platform::PixelImage::fromPng(path);
}

bool HeadlessDisplay::saveLastFrame(const std::string& path) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The canvas is in window pixels: a screen of 800 by 480 points at a scale of 2 gives a
    // picture of 1600 by 960.
    platform::Canvas canvas(scaled(lastFrame.screen().size(), windowScale()));
    canvas.draw(lastFrame);
    return canvas.savePng(path);
}

std::string MemoryStorage::resourceFolder() const {
    return DISK.resourceFolder();
}

bool MemoryStorage::exists(const std::string& path) const {
    return files.contains(path) || DISK.exists(path);
}

std::optional<std::string> MemoryStorage::read(const std::string& path) const {
    // Memory goes first, so whatever was written or made up replaces the baked resource of that
    // path.
    return files.contains(path) ? files.at(path) : DISK.read(path);
}

bool MemoryStorage::writeAtomically(const std::string& path, const std::string& content) {
    // When read-only, the old content stays and the caller is told of the failure.
    if (!readOnly) {
        files[path] = content;
    }
    return !readOnly;
}

std::optional<std::string> MemoryStorage::keepAside(const std::string& path, const std::string& content) {
    if (readOnly) {
        return std::nullopt;
    }
    // A second call for the same path replaces what the first one kept.
    const std::string newPath = path + ".unreadable";
    files[newPath] = content;
    return newPath;
}

bool RecordingAudio::preload(const std::string& path) {
    preloaded.insert(fileNameOf(path));
    return storage_.exists(path);
}

bool RecordingAudio::playEffect(const std::string& path, bool loop) {
    // Noted even if the file does not exist; only the result tells the caller of that.
    played.push_back(fileNameOf(path));
    if (loop) {
        loopingEffects.insert(played.back());
    }
    return storage_.exists(path);
}

bool RecordingAudio::playMusic(const std::string& path, bool loop) {
    music = played.emplace_back(fileNameOf(path));
    musicLoops = loop;
    // A new piece starts unpaused, even if the one before it was paused.
    musicPaused = false;
    return storage_.exists(path);
}

RecordingSystem::~RecordingSystem() {
    // Parts are matched as substrings, so one logged line can satisfy several expectations.
    for (const std::string& part : expectedErrors_) {
        if (std::ranges::none_of(errors, [&part](const auto& line) { return mentions(line, part); })) {
            ADD_FAILURE() << "the expected error was never logged: " << part;
        }
    }
}

Language RecordingSystem::language() const {
    return device_.locale == Locale::English ? Language::English : Language::Chinese;
}

void RecordingSystem::showMessageBox(const std::string& message, const std::string& title) {
    messageBoxes.push_back({message, title});
    // The listener gets a reference into the vector, which holds only until another box is added.
    onMessageBox(messageBoxes.back());
}

std::optional<int> RecordingSystem::callJava(const JavaMethod& method) {
    javaCalls.push_back(method.name);
    // The truth value becomes 1 or 0, and a method of any other name answers 0. This is where the
    // two Chinese locales differ, as language() gives the same for both.
    return (method.name == "nativeIsSimplifiedChinese" && device_.locale == Locale::SimplifiedChinese) ||
           (method.name == "nativeIsTraditionalChinese" && device_.locale == Locale::TraditionalChinese);
}

void RecordingSystem::logDebug(const std::string& tag, const std::string& line) {
    debugLines.push_back(tag + ": " + line);
}

void RecordingSystem::logError(const std::string& line) {
    const bool isNew = errors.insert(line).second;
    // A repeated line fails the test only once. An expectation has to be registered before the
    // error is logged, because the failure is added right here.
    if (isNew &&
        std::ranges::none_of(expectedErrors_, [&line](const auto& part) { return mentions(line, part); })) {
        ADD_FAILURE() << "the game logged an error: " << line;
    }
}

Ports HeadlessPlatform::ports() {
    // Shared, so that each text is measured once in a run of many tests.
    static platform::PangoText text;
    return {display, text, audio, storage, system};
}

}  // namespace support
