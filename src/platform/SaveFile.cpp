#include "platform/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileSizes.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

/// The system's own limit of links on one path.
constexpr int MOST_LINKS = 40;

/// Where a chain of symbolic links ends, whether or not a file is there yet. Nothing for a chain that never
/// ends or cannot be read.
std::optional<fs::path> followLinks(fs::path path) {
    for (int link = 0; link < MOST_LINKS; ++link) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            return path;
        }
        const auto target = fs::read_symlink(path, error);
        if (error) {
            return std::nullopt;
        }
        // An absolute target replaces the folder.
        path = path.parent_path() / target;
    }
    return std::nullopt;
}

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A file of the game's own gets the save's permissions, so that a private save stays private; a new save
/// gets the usual ones.
bool fill(int file, const std::string& content, std::optional<mode_t> permissions) {
    return (!permissions || fchmod(file, *permissions) == 0) && writeAll(file, content) && fsync(file) == 0;
}

/// A new file, which follows no link: whatever stood under its name is not touched.
Descriptor createNew(int folder, const std::string& name) {
    return Descriptor(openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
}

/// So that a file renamed or made there is found after a power cut too. Some file systems cannot sync a
/// folder, nor can a folder that may not be read be synced; the file is in place all the same.
void syncFolder(int folder) {
    fsync(folder);
}

}  // namespace

SaveFile::SaveFile(const std::string& path) {
    if (path.empty()) {
        return;
    }
    const auto end = followLinks(path);
    isLeftAlone_ = !end;
    if (end) {
        find(*end);
    }
}

// The folder is held as it is opened here; one that may be written but not read is held all the same. What
// stands in the save's name is judged within it, without following a link.
void SaveFile::find(const fs::path& end) {
    const fs::path folderPath = end.has_parent_path() ? end.parent_path() : ".";
    Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0 && errno == EACCES) {
        folder = Descriptor(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (folder.get() < 0) {
        // Without a folder, nothing is there.
        isLeftAlone_ = errno != ENOENT;
        return;
    }
    const std::string name = end.filename().string();
    struct stat status {};
    std::optional<mode_t> permissions;
    if (fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(status.st_mode)) {
            isLeftAlone_ = true;
            return;
        }
        permissions = status.st_mode & 0777;
    }
    std::error_code error;
    const fs::path canonical = fs::canonical(folderPath, error);
    place_ = Place{std::move(folder), (error ? folderPath : canonical).string(), name, permissions};
}

Descriptor SaveFile::open() const {
    return openForReading(place_->name, Links::refuse, place_->folder.get());
}

std::string SaveFile::pathOf(const std::string& name) const {
    return place_->folderName + "/" + name;
}

// One opening answers both, so that what cannot be read is never taken for a save that is not there.
bool SaveFile::isThere() const {
    if (!place_) {
        return isLeftAlone_;
    }
    const Descriptor file = open();
    return file.get() >= 0 || errno != ENOENT;
}

std::optional<std::string> SaveFile::read() const {
    return place_ ? readRegularFile(open(), MOST_BYTES_OF_A_SAVE) : std::nullopt;
}

std::string SaveFile::folderName() const {
    return place_ ? place_->folderName : "";
}

// The lock is on the folder itself, which nothing removed or moved beside the save can take away, and which
// two folders whose saves link to one file share. It belongs to the open folder, so it ends with the process
// however that ends. A save that is never written needs none.
bool SaveFile::claim() {
    if (!place_) {
        return true;
    }
    Descriptor folder(openat(place_->folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0 && flock(folder.get(), LOCK_EX | LOCK_NB) == 0) {
        lock_ = std::move(folder);
        return true;
    }
    const int cause = errno;
    if (folder.get() >= 0 && cause == EWOULDBLOCK) {
        return false;
    }
    logError("cannot lock the saved game in " + place_->folderName + " (" + std::strerror(cause) +
             "), so nothing keeps another game off it");
    return true;
}

// The draft is written beside the save, so that the rename stays within one file system. It is a new file of
// the game's own: whatever had its name is removed first, and an exclusive creation follows no link.
bool SaveFile::write(const std::string& content) {
    if (!place_) {
        return false;
    }
    const int folder = place_->folder.get();
    const std::string draft = place_->name + ".new";
    unlinkat(folder, draft.c_str(), 0);
    const Descriptor file = createNew(folder, draft);
    if (file.get() < 0) {
        return false;
    }
    if (fill(file.get(), content, place_->permissions) &&
        renameat(folder, draft.c_str(), folder, place_->name.c_str()) == 0) {
        syncFolder(folder);
        return true;
    }
    unlinkat(folder, draft.c_str(), 0);
    return false;
}

// A copy rather than a rename, so that the save stays in its place until the game writes it anew. A start
// that cannot write finds the same file to keep as the one before, and adds nothing.
std::optional<std::string> SaveFile::keepAside(const std::string& content) {
    if (!place_) {
        return std::nullopt;
    }
    const int folder = place_->folder.get();
    for (int number = 1;; ++number) {
        const std::string name =
            place_->name + ".unreadable" + (number > 1 ? "-" + std::to_string(number) : "");
        const Descriptor file = createNew(folder, name);
        if (file.get() >= 0) {
            return keep(file, name, content);
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
        if (readRegularFile(openForReading(name, Links::refuse, folder), MOST_BYTES_OF_A_SAVE) == content) {
            return pathOf(name);
        }
    }
}

std::optional<std::string> SaveFile::keep(const Descriptor& file, const std::string& name,
                                          const std::string& content) {
    if (!fill(file.get(), content, place_->permissions)) {
        unlinkat(place_->folder.get(), name.c_str(), 0);
        return std::nullopt;
    }
    syncFolder(place_->folder.get());
    return pathOf(name);
}

}  // namespace platform
