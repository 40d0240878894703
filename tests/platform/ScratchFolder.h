#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {

/// An empty folder on disk, for as long as a test runs.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "tumbleroot-XXXXXX") {
        if (!mkdtemp(path_.data())) {
            throw std::runtime_error("cannot make " + path_);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    std::string pathOf(const std::string& name) const { return path_ + "/" + name; }

    /// Returns the file's path.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(pathOf(name), std::ios::binary) << content;
        return pathOf(name);
    }

private:
    std::string path_;
};

}  // namespace support
