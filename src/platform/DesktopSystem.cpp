#include "platform/DesktopSystem.h"

#include <ctime>
#include <random>

#include "platform/Log.h"

namespace platform {

namespace {

constexpr const char* BRIDGE_CLASS = "com/quillfern/Tumbleroot/AndroidBridgeManager";

constexpr Words NO_STORE_TO_RATE_IN{
    "NO_STORE_TO_RATE_IN",
    "There is no store here to rate us in, so we have put you down for five stars. Thank you!"};
constexpr Words NO_STORE_TO_BROWSE{
    "NO_STORE_TO_BROWSE", "There is no store here to show you more games. This one will have to do."};
constexpr Words MESSAGE_BOX_OK{"MESSAGE_BOX_OK", "[ OK ]"};
constexpr Words PICTURE_MISSING{"PICTURE_MISSING",
                                "A picture of the game is missing or damaged, so it cannot go on. Installing "
                                "the game again should mend it."};

/// One for each Locale, in its order.
constexpr std::array<const char*, 3> TEXT_TABLES = {"i18n_en.plist", "i18n_zh_cn.plist", "i18n_zh_tw.plist"};

std::optional<engine::PlistDictionary> readTextTable(Locale locale, const engine::StoragePort& storage) {
    const std::string path = storage.resourceFolder() + "/" + TEXT_TABLES[static_cast<std::size_t>(locale)];
    return engine::parsePlist(storage.read(path).value_or(""));
}

}  // namespace

DesktopSystem::DesktopSystem(Locale locale, MessageBox& messageBox, const engine::StoragePort& storage)
    : locale_(locale), messageBox_(messageBox), texts_(readTextTable(locale, storage)) {}

engine::Language DesktopSystem::language() const {
    return locale_ == Locale::English ? engine::Language::English : engine::Language::Chinese;
}

engine::Date DesktopSystem::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

unsigned DesktopSystem::randomSeed() const {
    return std::random_device()();
}

void DesktopSystem::showMessageBox(const std::string& message, const std::string& title) {
    messageBox_.show(message, title, textOf(MESSAGE_BOX_OK));
}

void DesktopSystem::tell(const Words& message) {
    showMessageBox(textOf(message), "Tumbleroot");
}

void DesktopSystem::tellThatAPictureIsMissing(const std::string& path) {
    showMessageBox(textOf(PICTURE_MISSING) + "\n\n" + path, "Tumbleroot");
}

std::string DesktopSystem::textOf(const Words& words) const {
    const auto* text = texts_ ? engine::lookUp<std::string>(*texts_, words.key) : nullptr;
    return text && !text->empty() ? *text : words.english;
}

std::optional<int> DesktopSystem::callJava(const engine::JavaMethod& method) {
    const auto is = [&method](const char* name, const char* signature) {
        return method.className == BRIDGE_CLASS && method.name == name && method.signature == signature;
    };
    if (is("nativeIsSimplifiedChinese", "()Z")) {
        return locale_ == Locale::SimplifiedChinese;
    }
    if (is("nativeIsTraditionalChinese", "()Z")) {
        return locale_ == Locale::TraditionalChinese;
    }
    if (is("nativeRateUs", "()V")) {
        tell(NO_STORE_TO_RATE_IN);
        return 0;
    }
    if (is("nativeGetMoreWandrelGames", "()V")) {
        tell(NO_STORE_TO_BROWSE);
        return 0;
    }
    return std::nullopt;
}

void DesktopSystem::logDebug(const std::string& tag, const std::string& line) {
    std::printf("%s: %s\n", tag.c_str(), line.c_str());
}

void DesktopSystem::logError(const std::string& line) {
    platform::logError(line);
}

}  // namespace platform
