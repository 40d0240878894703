/*
 * Answers the engine's questions about language, date and random seed, and puts messages into the
 * shared message box. The locale given at construction picks the text table, which is read once;
 * after that textOf supplies the words for the box, falling back to built-in English. Both tell
 * and tellWhyTheGameEnds end in showMessageBox, which returns without waiting for the player as
 * far as this class is concerned. callJava serves the few bridge methods known here, partly from
 * the locale and partly by showing a message.
 */
#include "platform/DesktopSystem.h"

#include <algorithm>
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
constexpr Words FILE_MISSING{"FILE_MISSING",
                             "A file of the game is missing or damaged, so it cannot go on. Installing the "
                             "game again should mend it."};
constexpr Words GAME_FAILED{"GAME_FAILED",
                            "Something has gone wrong that the game cannot get over, so it must close. "
                            "Starting it again may help."};
/// Four of the box's lines hold this many characters, five where they break between words; the box then still
/// fits the screen with the longest words above them, its title and its button.
constexpr std::size_t MOST_CHARACTERS_OF_A_DETAIL = 132;
/// The end of a path names the file, so it keeps the larger share.
constexpr std::size_t CHARACTERS_KEPT_AT_THE_START = 40;

/// One for each Locale, in its order.
constexpr std::array<const char*, 3> TEXT_TABLES = {"i18n_en.plist", "i18n_zh_cn.plist", "i18n_zh_tw.plist"};

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Of the two bytes C3 A9, C3
// counts as a start and A9 does not, so the pair is one character.
bool startsACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

/// Where the character of this number starts, or the end.
std::size_t byteOfCharacter(const std::string& text, std::size_t character) {
    std::size_t byte = 0;
    for (std::size_t count = 0; byte < text.size(); ++byte) {
        // The count rises only at starting bytes. In a text of one, two and one bytes, character 2
        // is found at byte 3.
        if (startsACharacter(text[byte]) && count++ == character) {
            return byte;
        }
    }
    return byte;
}

/// A long path, or an error that names one, loses its middle, so that the box keeps the file's name in view.
std::string cutInTheMiddle(const std::string& text) {
    const auto characters =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsACharacter));
    if (characters <= MOST_CHARACTERS_OF_A_DETAIL) {
        return text;
    }
    // The 1 is for the ellipsis, leaving 132 - 40 - 1 = 91. Of 200 characters the first 40 and
    // those from number 109 on remain, and cutting at character starts keeps the UTF-8 whole.
    const std::size_t keptAtTheEnd = MOST_CHARACTERS_OF_A_DETAIL - CHARACTERS_KEPT_AT_THE_START - 1;
    return text.substr(0, byteOfCharacter(text, CHARACTERS_KEPT_AT_THE_START)) + "\u2026" +
           text.substr(byteOfCharacter(text, characters - keptAtTheEnd));
}

std::optional<engine::PlistDictionary> readTextTable(Locale locale, const engine::StoragePort& storage) {
    const std::string path = storage.resourceFolder() + "/" + TEXT_TABLES[static_cast<std::size_t>(locale)];
    return engine::parsePlist(storage.read(path).value_or(""));
}

}  // namespace

// The storage is used only during construction, but the message box is kept by reference and must
// outlive this object.
DesktopSystem::DesktopSystem(Locale locale, MessageBox& messageBox, const engine::StoragePort& storage)
    : locale_(locale), messageBox_(messageBox), texts_(readTextTable(locale, storage)) {}

engine::Language DesktopSystem::language() const {
    // Both Chinese locales give the same answer here; callJava tells the two scripts apart.
    return locale_ == Locale::English ? engine::Language::English : engine::Language::Chinese;
}

engine::Date DesktopSystem::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so March 2024 arrives as 124 and 2.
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

void DesktopSystem::tellWhyTheGameEnds(const std::exception& error) {
    // Null for any other exception, which then shows its what() in place of a path.
    const auto* damaged = dynamic_cast<const engine::DamagedInstallation*>(&error);
    const std::string why = damaged ? textOf(FILE_MISSING) : textOf(GAME_FAILED);
    showMessageBox(why + "\n\n" + cutInTheMiddle(damaged ? damaged->path : error.what()), "Tumbleroot");
}

std::string DesktopSystem::textOf(const Words& words) const {
    // An empty entry counts as missing, so the player never gets a blank message.
    const auto* text = texts_ ? engine::lookUp<std::string>(*texts_, words.key) : nullptr;
    return text && !text->empty() ? *text : words.english;
}

std::optional<int> DesktopSystem::callJava(const engine::JavaMethod& method) {
    // Class, name and signature must all match, so an overload with another signature is not
    // answered by mistake.
    const auto is = [&method](const char* name, const char* signature) {
        return method.className == BRIDGE_CLASS && method.name == name && method.signature == signature;
    };
    if (is("nativeIsSimplifiedChinese", "()Z")) {
        // The bool becomes 1 or 0 inside the optional, so "no" is still an answer and differs from
        // nullopt.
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
    // No value means that the method is not known here, unlike the 0 returned for the void methods
    // above.
    return std::nullopt;
}

void DesktopSystem::logDebug(const std::string& tag, const std::string& line) {
    // The texts are passed as arguments, not as the format, so a percent sign in them prints as it
    // is.
    std::printf("%s: %s\n", tag.c_str(), line.c_str());
}

void DesktopSystem::logError(const std::string& line) {
    // The qualifier is needed: a plain logError would name this method and call itself without
    // end.
    platform::logError(line);
}

}  // namespace platform
