#include "platform/FileStorage.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/Owned.h"

namespace platform {

namespace {

void closeFile(std::FILE* file) {
    std::fclose(file);
}

using File = Owned<std::FILE, closeFile>;

bool writeToDisk(const std::string& path, const std::string& content) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// The system's own limit of links on one path.
constexpr int MOST_LINKS = 40;

/// Where a chain of symbolic links ends, whether or not a file is there yet. Nothing for a chain that never
/// ends or cannot be read.
std::optional<std::filesystem::path> followLinks(std::filesystem::path path) {
    for (int link = 0; link < MOST_LINKS; ++link) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
            return path;
        }
        const auto target = std::filesystem::read_symlink(path, error);
        if (error) {
            return std::nullopt;
        }
        // An absolute target replaces the folder.
        path = path.parent_path() / target;
    }
    return std::nullopt;
}

}  // namespace

Descriptor::~Descriptor() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

// The lock belongs to the open file, so it ends with the process however that ends, and a lock file that
// is left behind holds nobody back. A folder where no lock file can be made or opened, or whose file system
// cannot lock, is played unlocked.
bool FileStorage::claimSaveFolder() {
    if (settingsPath_.empty()) {
        return true;
    }
    const std::string lockPath = settingsPath_ + ".lock";
    lock_.emplace(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (lock_->get() < 0) {
        lock_.emplace(open(lockPath.c_str(), O_RDONLY | O_CLOEXEC));
    }
    if (lock_->get() < 0) {
        return true;
    }
    return flock(lock_->get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool FileStorage::exists(const std::string& path) const {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::string> FileStorage::read(const std::string& path) const {
    // Only a regular file has a size, so a folder, a pipe or a device ends here.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    if (std::fread(content.data(), 1, size, file.get()) != size) {
        return std::nullopt;
    }
    return content;
}

// A linked save is written where the link leads, and the draft beside it, so that the rename stays within one
// file system and the link stays in place.
bool FileStorage::writeAtomically(const std::string& path, const std::string& content) {
    const auto target = path.empty() ? std::nullopt : followLinks(path);
    if (!target) {
        return false;
    }
    const std::string draft = target->string() + ".new";
    if (writeToDisk(draft, content) && std::rename(draft.c_str(), target->c_str()) == 0) {
        return true;
    }
    unlink(draft.c_str());
    return false;
}

std::optional<std::string> FileStorage::setAside(const std::string& path) {
    const auto target = followLinks(path);
    if (!target) {
        return std::nullopt;
    }
    std::string newPath = target->string() + ".unreadable";
    for (int number = 2; exists(newPath); ++number) {
        newPath = target->string() + ".unreadable-" + std::to_string(number);
    }
    if (std::rename(target->c_str(), newPath.c_str()) != 0) {
        return std::nullopt;
    }
    return newPath;
}

}  // namespace platform
