#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

#include "platform/Descriptor.h"

namespace platform {

/// Where the saved game really is, worked out once at start-up: the end of the chain of links from its path,
/// whether or not a file is there yet. The folder found there is held open for the whole run, and the save is
/// read, written, locked and kept aside through it alone, so that nothing later put in its name or its
/// folder's name is touched. Only that one place is written, and only while it held a regular file or nothing
/// at start-up: a folder, a device or a chain of links that never ends is left alone.
class SaveFile {
public:
    /// An empty path is a save that has no folder.
    explicit SaveFile(const std::string& path);

    /// Whether anything stands in the save's place, which is then never taken for a fresh save.
    bool isThere() const;
    /// The save, if it is a regular file of a size that a save can have. A link put in its place is not
    /// followed, and a pipe keeps no one waiting.
    std::optional<std::string> read() const;
    /// The folder that holds the save, at the end of its links, as it was named at start-up.
    std::string folderName() const;
    /// Keeps every other game off this save until this process ends: false when another game holds it. Where
    /// no lock can be taken, it says so and answers true.
    bool claim();
    /// Whenever the program dies, the file holds either its old or its new content.
    bool write(const std::string& content);
    /// Keeps `content` beside the save, in a new file under a name that is not yet taken, unless a file kept
    /// there before holds the same; returns its path.
    std::optional<std::string> keepAside(const std::string& content);

private:
    struct Place {
        Descriptor folder;
        std::string folderName;
        std::string name;
        /// Those of the save as it was found; nothing for a save that is not there yet.
        std::optional<mode_t> permissions;
    };

    void find(const std::filesystem::path& end);
    Descriptor open() const;
    /// Fills the new file `name` in the folder, or removes it.
    std::optional<std::string> keep(const Descriptor& file, const std::string& name,
                                    const std::string& content);
    std::string pathOf(const std::string& name) const;

    /// Nothing when the save cannot be written or kept aside.
    std::optional<Place> place_;
    /// Something stands in the save's place that it may not replace.
    bool isLeftAlone_ = false;
    std::optional<Descriptor> lock_;
};

}  // namespace platform
