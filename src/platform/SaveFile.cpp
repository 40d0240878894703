#include "platform/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"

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

/// The end of the chain of links, if what is there may be replaced: a regular file, or nothing yet.
std::optional<fs::path> findPlace(const std::string& path) {
    auto end = path.empty() ? std::nullopt : followLinks(path);
    if (!end) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::file_type found = fs::symlink_status(*end, error).type();
    if (found != fs::file_type::regular && found != fs::file_type::not_found) {
        return std::nullopt;
    }
    return end;
}

/// The permission bits of the file that is there, if any.
std::optional<mode_t> permissionsOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status.st_mode & 0777;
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
Descriptor createNew(const std::string& path) {
    return Descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
}

/// So that the renamed file is found there after a power cut too. Some file systems cannot sync a folder; the
/// file is in place all the same.
void syncFolderOf(const fs::path& file) {
    const Descriptor folder(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
        fsync(folder.get());
    }
}

}  // namespace

SaveFile::SaveFile(const std::string& path) : place_(findPlace(path)) {}

// The lock belongs to the open file, so it ends with the process however that ends, and a lock file that is
// left behind holds nobody back. It sits beside the save itself, so that two folders whose saves link to one
// file share it. A save that is never written needs none.
bool SaveFile::claim() {
    if (!place_) {
        return true;
    }
    const std::string lockPath = place_->string() + ".lock";
    // It follows no link, so a planted one makes nothing elsewhere, and a pipe in its place keeps no one
    // waiting.
    constexpr int HOW = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    lock_.emplace(open(lockPath.c_str(), O_RDWR | O_CREAT | HOW, 0644));
    if (lock_->get() < 0) {
        lock_.emplace(open(lockPath.c_str(), O_RDONLY | HOW));
    }
    if (lock_->get() >= 0) {
        if (flock(lock_->get(), LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno == EWOULDBLOCK) {
            return false;
        }
    }
    logError("cannot lock the saved game in " + place_->parent_path().string() + " (" + std::strerror(errno) +
             "), so nothing keeps another game off it");
    return true;
}

// The draft is written beside the save, so that the rename stays within one file system. It is a new file of
// the game's own: whatever had its name is removed first, and an exclusive creation follows no link.
bool SaveFile::write(const std::string& content) {
    if (!place_) {
        return false;
    }
    const std::string draft = place_->string() + ".new";
    unlink(draft.c_str());
    const Descriptor file = createNew(draft);
    if (file.get() < 0) {
        return false;
    }
    if (fill(file.get(), content, permissionsOf(*place_)) &&
        std::rename(draft.c_str(), place_->c_str()) == 0) {
        syncFolderOf(*place_);
        return true;
    }
    unlink(draft.c_str());
    return false;
}

// A copy rather than a rename, so that the save stays in its place until the game writes it anew.
std::optional<std::string> SaveFile::keepAside(const std::string& content) {
    if (!place_) {
        return std::nullopt;
    }
    const std::string place = place_->string();
    std::string newPath = place + ".unreadable";
    Descriptor file = createNew(newPath);
    for (int number = 2; file.get() < 0 && errno == EEXIST; ++number) {
        newPath = place + ".unreadable-" + std::to_string(number);
        file = createNew(newPath);
    }
    if (file.get() < 0) {
        return std::nullopt;
    }
    if (!fill(file.get(), content, permissionsOf(*place_))) {
        unlink(newPath.c_str());
        return std::nullopt;
    }
    syncFolderOf(*place_);
    return newPath;
}

}  // namespace platform
