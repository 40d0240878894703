#include "platform/FileStorage.h"

#include <cstdio>
#include <filesystem>

#include "platform/Owned.h"

namespace platform {

namespace {

void closeFile(std::FILE* file) {
    std::fclose(file);
}

using File = Owned<std::FILE, closeFile>;

std::optional<std::string> readFile(const std::filesystem::path& path) {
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

}  // namespace

bool FileStorage::exists(const std::string& path) const {
    if (path == settingsPath_) {
        return save_.isThere();
    }
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The saved game is read from where it was found at start-up. What is left alone there cannot be read.
std::optional<std::string> FileStorage::read(const std::string& path) const {
    if (path == settingsPath_) {
        return save_.read();
    }
    return readFile(path);
}

bool FileStorage::writeAtomically(const std::string& path, const std::string& content) {
    return path == settingsPath_ && save_.write(content);
}

std::optional<std::string> FileStorage::keepAside(const std::string& path, const std::string& content) {
    return path == settingsPath_ ? save_.keepAside(content) : std::nullopt;
}

}  // namespace platform
