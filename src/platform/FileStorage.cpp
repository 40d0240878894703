#include "platform/FileStorage.h"

#include <filesystem>

#include "platform/FileSizes.h"
#include "platform/RegularFile.h"

namespace platform {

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
    // Every other file the game reads is a text of the installation, or a text table that the player chose.
    return readRegularFile(path, MOST_BYTES_OF_A_TEXT);
}

bool FileStorage::writeAtomically(const std::string& path, const std::string& content) {
    return path == settingsPath_ && save_.write(content);
}

std::optional<std::string> FileStorage::keepAside(const std::string& path, const std::string& content) {
    return path == settingsPath_ ? save_.keepAside(content) : std::nullopt;
}

}  // namespace platform
