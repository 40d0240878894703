#pragma once

#include <array>

#include "engine/Ports.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"

namespace platform {

/// One text for each Locale, in its order.
using Translations = std::array<const char*, 3>;

/// Language, calendar, log and message box. A desktop has no Java side, so this answers in its place.
class DesktopSystem : public engine::SystemPort {
public:
    DesktopSystem(Locale locale, MessageBox& messageBox) : locale_(locale), messageBox_(messageBox) {}

    engine::Language language() const override;
    engine::Date today() const override;
    unsigned randomSeed() const override;
    void showMessageBox(const std::string& message, const std::string& title) override;
    /// Shows the message box in the user's language.
    void tell(const Translations& message);
    std::optional<int> callJava(const engine::JavaMethod& method) override;
    void logDebug(const std::string& tag, const std::string& line) override;
    void logError(const std::string& line) override;

private:
    Locale locale_;
    MessageBox& messageBox_;
};

}  // namespace platform
