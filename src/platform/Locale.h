#pragma once

#include <string_view>

namespace platform {

/// The user's language, as far as the game tells languages apart.
enum class Locale { English, SimplifiedChinese, TraditionalChinese };

/// Reads names such as "zh_TW.UTF-8", "zh-Hant" or the list "zh_CN:en".
Locale parseLocale(std::string_view name);
/// From the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set.
Locale userLocale();

}  // namespace platform
