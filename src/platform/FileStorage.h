#pragma once

#include "engine/Ports.h"

namespace platform {

/// The game's files on disk.
class FileStorage : public engine::StoragePort {
public:
    FileStorage(std::string resourceFolder, std::string settingsPath)
        : resourceFolder_(std::move(resourceFolder)), settingsPath_(std::move(settingsPath)) {}

    std::string resourceFolder() const override { return resourceFolder_; }
    std::string settingsPath() const override { return settingsPath_; }
    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool writeAtomically(const std::string& path, const std::string& content) override;
    std::optional<std::string> setAside(const std::string& path) override;

private:
    std::string resourceFolder_;
    std::string settingsPath_;
};

}  // namespace platform
