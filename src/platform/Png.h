#pragma once

// Reads the PNG files that the bake writes: 8 bits a channel, RGB or RGBA, not interlaced. Some pictures
// are first needed in the middle of play, and SDL_image takes five times as long over them.

#include <optional>
#include <string>

#include "platform/PixelImage.h"

namespace platform {

/// Reads no more than the file's two ends. Nothing unless they are those of such a file.
std::optional<engine::Size> readPngSize(const std::string& path);

/// Into the pixel workspace. Null if the file is damaged.
Surface decodePng(const std::string& path);

}  // namespace platform
