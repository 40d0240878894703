#pragma once

#include "app/Common.h"

namespace game {

/// Holds the table of texts in the player's language, and finds the Chinese variants of pictures.
class LocalizeManager {
public:
    static LocalizeManager& sharedInstance() { return Director::get().shared<LocalizeManager>(); }

    /// Loads the table that the player chose on the Java side, or else the one for the device's language.
    void initLoad();
    /// Makes the table at that path the current one, now and at later launches, if it loads.
    void i18nFileChossedInMangager(const std::string& path);

    /// A single space if the table lacks the text, so that no layout measures an empty label.
    std::string getStringByKey(const std::string& key) const;

    /// 1 for Chinese, 0 for every other language.
    static int getCurrentLanguage();
    /// "Name_zh_tw.png" or "Name_zh.png" where the language asks for it and it exists, else the name itself.
    static std::string makeResourceFileName(const std::string& name);
    // No dialog for choosing a table here: the title screen's button for it is never shown on this edition.

private:
    bool load(const std::string& file);

    std::optional<PlistDictionary> localizeDictionary_;
};

inline bool isChinese() {
    return LocalizeManager::getCurrentLanguage() == 1;
}

/// The text of a key, with its placeholders filled if values are given.
template <class... Values>
std::string localized(const std::string& key, const Values&... values) {
    const std::string text = LocalizeManager::sharedInstance().getStringByKey(key);
    return sizeof...(values) == 0 ? text : formatText(text, values...);
}

}  // namespace game
