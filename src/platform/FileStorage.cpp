#include "platform/FileStorage.h"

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

/// Makes two running games take turns at the files of a folder.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        flock(descriptor_, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_;
};

}  // namespace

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
    const FolderLock lock(std::filesystem::path(path).parent_path());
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
