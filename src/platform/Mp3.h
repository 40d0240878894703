#pragma once

#include <string>

#include "platform/FileSizes.h"
#include "platform/RegularFile.h"

namespace platform {

/// Whether the bytes start as an MP3 file does: with a tag, or with a frame's eleven set bits.
inline bool startsAsMp3(const std::string& bytes) {
    return bytes.starts_with("ID3") || (bytes.size() >= 2 && bytes[0] == '\xFF' && (bytes[1] & 0xE0) == 0xE0);
}

/// Whether the file is a sound file that the game may read: a regular file of no more than the sound's
/// bound, which starts as an MP3 file does.
inline bool isMp3File(const std::string& path) {
    const Descriptor file = openForReading(path, Links::follow);
    constexpr std::size_t START_BYTES = 3;
    return regularFileSize(file, MOST_BYTES_OF_A_SOUND) &&
           startsAsMp3(readBytesAt(file, 0, START_BYTES).value_or(""));
}

}  // namespace platform
