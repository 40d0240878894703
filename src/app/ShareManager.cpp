/*
 * Reports the outcome of a share in a message box and, on success, records it and pays any reward
 * due.
 */
#include "app/ShareManager.h"

#include "app/LocalizeManager.h"
#include "app/Saved.h"

namespace game {

void ShareManager::shareComplete(bool success) {
    if (!success) {
        systemPort().showMessageBox(localized("SHARE_FAIL"), "T_T");
        return;
    }
    if (!ConfigManager::isAlreadyShared()) {
        Saved::coinsEarned.add(ConfigManager::COIN_SHARE_AWARD);
    }
    Saved::hasShared.set(true);
    // One flush writes both the coins and the flag.
    settings().flush();
    systemPort().showMessageBox(localized("SHARE_SUCCESS"), "^_^");
}

}  // namespace game
