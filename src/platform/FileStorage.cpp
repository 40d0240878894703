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

bool FileStorage::writeAtomically(const std::string& path, const std::string& content) {
    if (path.empty()) {
        return false;
    }
    const std::string draft = path + ".new";
    if (writeToDisk(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    unlink(draft.c_str());
    return false;
}

std::optional<std::string> FileStorage::setAside(const std::string& path) {
    std::string newPath = path + ".unreadable";
    for (int number = 2; exists(newPath); ++number) {
        newPath = path + ".unreadable-" + std::to_string(number);
    }
    if (std::rename(path.c_str(), newPath.c_str()) != 0) {
        return std::nullopt;
    }
    return newPath;
}

}  // namespace platform
