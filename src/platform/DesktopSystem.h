#pragma once

#include <array>

#include "engine/Plist.h"
#include "engine/Ports.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"

namespace platform {

/// Words of the desktop's own, from the game's text table, and in English where the table is damaged.
struct Words {
    const char* key;
    const char* english;
};

/// Language, calendar, log and message box. A desktop has no Java side, so this answers in its place.
class DesktopSystem : public engine::SystemPort {
public:
    /// Reads the few words of its own from the game's built-in text table of the locale's language.
    DesktopSystem(Locale locale, MessageBox& messageBox, const engine::StoragePort& storage);

    engine::Language language() const override;
    engine::Date today() const override;
    unsigned randomSeed() const override;
    void showMessageBox(const std::string& message, const std::string& title) override;
    /// Shows the message box in the user's language.
    void tell(const Words& message);
    /// Shows why the game must end, and the file or the error behind it: in the user's language if the text
    /// table has it, else in English.
    void tellWhyTheGameEnds(const std::exception& error);
    std::optional<int> callJava(const engine::JavaMethod& method) override;
    void logDebug(const std::string& tag, const std::string& line) override;
    void logError(const std::string& line) override;

private:
    std::string textOf(const Words& words) const;

    Locale locale_;
    MessageBox& messageBox_;
    /// A damaged installation may lack it.
    std::optional<engine::PlistDictionary> texts_;
};

}  // namespace platform
