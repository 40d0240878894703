/*
 * Picks one of three languages from the environment: userLocale takes the first variable that is
 * set and not empty, and parseLocale reads the name in it.
 */
#include "platform/Locale.h"

#include <cstdlib>

namespace platform {

Locale parseLocale(std::string_view name) {
    name = name.substr(0, name.find_first_of(":.@"));
    if (name.substr(0, name.find_first_of("_-")) != "zh") {
        return Locale::English;
    }
    const auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    // The script outranks the region: "zh-Hans-HK" is simplified although it holds "HK". A bare
    // "zh" is simplified too.
    const bool traditional = has("Hant") || (!has("Hans") && (has("TW") || has("HK") || has("MO")));
    return traditional ? Locale::TraditionalChinese : Locale::SimplifiedChinese;
}

Locale userLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name != '\0') {
            return parseLocale(name);
        }
    }
    return Locale::English;
}

}  // namespace platform
