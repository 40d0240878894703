#pragma once

#include <array>
#include <fstream>
#include <string>

namespace platform {

/// Whether the file starts as an MP3 does: with a tag, or with a frame's eleven set bits.
inline bool isMp3File(const std::string& path) {
    std::array<char, 3> start{};
    std::ifstream(path, std::ios::binary).read(start.data(), start.size());
    return start == std::array{'I', 'D', '3'} || (start[0] == '\xFF' && (start[1] & 0xE0) == 0xE0);
}

}  // namespace platform
