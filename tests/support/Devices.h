#pragma once

#include <array>
#include <ostream>

#include "support/HeadlessPlatform.h"

namespace support {

/// Each language and each width, and the longest texts also on the narrowest screen.
inline constexpr std::array EVERY_DEVICE{
    Device{Locale::English, 800},
    Device{Locale::English, 640},
    Device{Locale::SimplifiedChinese, 640},
    Device{Locale::TraditionalChinese, 1040},
};

/// Each language at each width, for texts that must stay whole on the screen.
inline constexpr std::array EVERY_LANGUAGE_AND_WIDTH{
    Device{Locale::English, 640},
    Device{Locale::English, 800},
    Device{Locale::English, 1040},
    Device{Locale::SimplifiedChinese, 640},
    Device{Locale::SimplifiedChinese, 800},
    Device{Locale::SimplifiedChinese, 1040},
    Device{Locale::TraditionalChinese, 640},
    Device{Locale::TraditionalChinese, 800},
    Device{Locale::TraditionalChinese, 1040},
};

/// As "English800", which may serve as the name of a test.
inline std::ostream& operator<<(std::ostream& out, const Device& device) {
    constexpr std::array languages{"English", "Simplified", "Traditional"};
    return out << languages.at(static_cast<std::size_t>(device.locale)) << device.width;
}

}  // namespace support
