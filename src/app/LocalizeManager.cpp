#include "app/LocalizeManager.h"

#include "app/BridgeManager.h"
#include "app/Saved.h"
#include "app/StringUtil.h"

namespace game {

namespace {

/// Four times the longest text of the three tables. Laying out a text of megabytes, as a chosen table may
/// hold, would stop the game for half a minute.
constexpr std::size_t MOST_BYTES_A_TEXT = 1024;

void cutOverlongTexts(PlistDictionary& table) {
    for (auto& [key, value] : table) {
        auto* text = std::get_if<std::string>(&value.content);
        if (text && StringUtil::cutToBytes(*text, MOST_BYTES_A_TEXT)) {
            systemPort().logError("text too long, cut short: " + key);
        }
    }
}

const char* builtInTable() {
    if (!isChinese()) {
        return "i18n_en.plist";
    }
    const bool traditional = !BridgeManager::isSimplifiedChinese() && BridgeManager::isTraditionalChinese();
    return traditional ? "i18n_zh_tw.plist" : "i18n_zh_cn.plist";
}

std::string withSuffix(std::string name, const char* suffix) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.insert(dot, suffix);
}

}  // namespace

bool LocalizeManager::load(const std::string& file) {
    auto table = resources().readDictionary(file);
    if (!table) {
        return false;
    }
    cutOverlongTexts(*table);
    localizeDictionary_ = std::move(table);
    return true;
}

void LocalizeManager::initLoad() {
    const std::string chosen = Saved::chosenTextTable.get();
    // A chosen table that exists but no longer loads gives way to the built-in one, rather than to no texts.
    if (!chosen.empty() && resources().exists(chosen) && load(chosen)) {
        return;
    }
    // Without its built-in table the game would have no words at all, which only a broken installation
    // explains.
    if (!load(builtInTable())) {
        throw DamagedInstallation(resources().pathOf(builtInTable()));
    }
}

void LocalizeManager::i18nFileChossedInMangager(const std::string& path) {
    if (load(path)) {
        Saved::chosenTextTable.set(path);
        settings().flush();
    }
}

std::string LocalizeManager::getStringByKey(const std::string& key) const {
    // The empty key stands for no key at all.
    if (key.empty() || !localizeDictionary_) {
        return "";
    }
    const auto* text = lookUp<std::string>(*localizeDictionary_, key);
    if (!text || text->empty()) {
        systemPort().logError("missing text: " + key);
        return " ";
    }
    return *text;
}

int LocalizeManager::getCurrentLanguage() {
    return systemPort().language() == Language::Chinese ? 1 : 0;
}

std::string LocalizeManager::makeResourceFileName(const std::string& name) {
    if (!isChinese()) {
        return name;
    }
    if (BridgeManager::isTraditionalChinese() && resources().exists(withSuffix(name, "_zh_tw"))) {
        return withSuffix(name, "_zh_tw");
    }
    return resources().exists(withSuffix(name, "_zh")) ? withSuffix(name, "_zh") : name;
}

}  // namespace game
