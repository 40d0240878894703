#pragma once

#include <cstdio>
#include <string>

namespace platform {

/// Writes one line to standard error, under the program's name.
inline void logError(const std::string& line) {
    std::fprintf(stderr, "tumbleroot: %s\n", line.c_str());
}

}  // namespace platform
