#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Descriptor.h"

namespace platform {

/// Whether the last link of a path is followed when it is opened. Links within the installation are followed,
/// as packages make them; the saved game keeps its own rule.
enum class Links { follow, refuse };

/// Opens a file for reading without ever waiting: a pipe or a device in the place of a file opens at once,
/// and is then turned away by `readRegularFile`. `folder` is a descriptor that a relative `path` starts from.
Descriptor openForReading(const std::string& path, Links links, int folder = -1);

/// The size of an opened file, if it is a regular file of at most `mostBytes`.
std::optional<std::uintmax_t> regularFileSize(const Descriptor& file, std::uintmax_t mostBytes);

/// `count` bytes of an opened file from `offset` on, if it has them all.
std::optional<std::string> readBytesAt(const Descriptor& file, std::uintmax_t offset, std::size_t count);

/// The whole content of an opened file, if it is a regular file of at most `mostBytes`. The kind and the size
/// are those of the opened file itself, so nothing put in its path's place afterwards is read instead.
std::optional<std::string> readRegularFile(const Descriptor& file, std::uintmax_t mostBytes);

/// Both of the above.
std::optional<std::string> readRegularFile(const std::string& path, std::uintmax_t mostBytes,
                                           Links links = Links::follow);

}  // namespace platform
