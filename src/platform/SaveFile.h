#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Descriptor.h"

namespace platform {

/// Where the saved game really is, worked out once at start-up: the end of the chain of links from its path,
/// whether or not a file is there yet. Only that one place is locked and written, and copies are kept beside
/// it, only while it holds a regular file or nothing: a folder, a device or a chain of links that never ends
/// is left alone.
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
    /// Keeps `content` beside the save, in a new file under a name that is not yet taken, and returns that.
    std::optional<std::string> keepAside(const std::string& content);

private:
    /// Nothing when the save cannot be written or kept aside.
    std::optional<std::filesystem::path> place_;
    std::optional<Descriptor> lock_;
};

}  // namespace platform
