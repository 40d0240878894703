#pragma once

#include "engine/Ports.h"

namespace platform {

/// An open file that closes with the object.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// The game's files on disk.
class FileStorage : public engine::StoragePort {
public:
    FileStorage(std::string resourceFolder, std::string settingsPath)
        : resourceFolder_(std::move(resourceFolder)), settingsPath_(std::move(settingsPath)) {}

    /// Keeps every other game off the saved game's folder until this process ends, if it can: false when
    /// another game holds it.
    bool claimSaveFolder();

    std::string resourceFolder() const override { return resourceFolder_; }
    std::string settingsPath() const override { return settingsPath_; }
    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool writeAtomically(const std::string& path, const std::string& content) override;
    std::optional<std::string> setAside(const std::string& path) override;

private:
    std::string resourceFolder_;
    std::string settingsPath_;
    std::optional<Descriptor> lock_;
};

}  // namespace platform
