#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// An open file that closes with the object.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// Where the saved game really is, worked out once at start-up: the end of the chain of links from its path,
/// whether or not a file is there yet. Only that one place is locked, written and set aside, and only while
/// it holds a regular file or nothing: a folder, a device or a chain of links that never ends is left alone.
class SaveFile {
public:
    /// An empty path is a save that has no folder.
    explicit SaveFile(const std::string& path);

    /// Where the save is read: nothing when it is left alone.
    std::optional<std::filesystem::path> place() const { return place_; }
    /// Keeps every other game off this save until this process ends: false when another game holds it. Where
    /// no lock can be taken, it says so and answers true.
    bool claim();
    /// Whenever the program dies, the file holds either its old or its new content.
    bool write(const std::string& content);
    /// Renames the file to a name that is not yet taken, and returns that.
    std::optional<std::string> setAside();

private:
    /// Nothing when the save cannot be written or set aside.
    std::optional<std::filesystem::path> place_;
    std::optional<Descriptor> lock_;
};

}  // namespace platform
