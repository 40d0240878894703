/*
 * Shows the win overlay with its figure set at once, and reports a general event plus one for the
 * level, such as Event_Win_2_3 for chapter 2, stage 3.
 */
#include "stage/WinLayer.h"

#include "app/BridgeManager.h"

namespace game {

WinLayer::WinLayer(StageIndex level, Callback<> gotoNextFunc)
    : NavigationLayer({"WIN_GOTO_NEXT", "Win_emoji_%d.png", 2}, std::move(gotoNextFunc)), level_(level) {}

void WinLayer::show(int currentIQ) {
    NavigationLayer::show(currentIQ);
    getIQCountLabel()->setString(std::to_string(currentIQ));
    BridgeManager::reportEvent("Event_Win", false);
    BridgeManager::reportEvent(formatText("Event_Win_%d_%d", level_.chapter, level_.stage), true);
}

}  // namespace game
