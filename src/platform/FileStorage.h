#pragma once

#include "engine/Ports.h"
#include "platform/SaveFile.h"

namespace platform {

/// The game's files on disk. Of them it writes and moves only the saved game.
class FileStorage : public engine::StoragePort {
public:
    FileStorage(std::string resourceFolder, std::string settingsPath)
        : resourceFolder_(std::move(resourceFolder)),
          settingsPath_(std::move(settingsPath)),
          save_(settingsPath_) {}

    /// Keeps every other game off the saved game until this process ends, if it can: false when another game
    /// holds it.
    bool claimSave() { return save_.claim(); }
    /// Where the saved game is, at the end of its links.
    std::string saveFolder() const { return save_.folderName(); }

    std::string resourceFolder() const override { return resourceFolder_; }
    std::string settingsPath() const override { return settingsPath_; }
    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool writeAtomically(const std::string& path, const std::string& content) override;
    std::optional<std::string> keepAside(const std::string& path, const std::string& content) override;

private:
    std::string resourceFolder_;
    std::string settingsPath_;
    SaveFile save_;
};

}  // namespace platform
