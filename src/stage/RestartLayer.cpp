/*
 * Shows the failure overlay and lowers its figure by 10 every 0.05 seconds until it is no longer
 * above the current IQ.
 */
#include "stage/RestartLayer.h"

#include "app/BridgeManager.h"

namespace game {

namespace {

constexpr const char* COUNT_DOWN = "updateIQ";

}  // namespace

RestartLayer::RestartLayer(Callback<> restartFunc)
    : NavigationLayer({"FAIL_RESTART", "Fail_emoji_%d.png", 3}, std::move(restartFunc)) {}

void RestartLayer::show(int currentIQ) {
    NavigationLayer::show(currentIQ);
    currentIQ_ = currentIQ;
    schedule(COUNT_DOWN, 0.05f, [this] { updateIQ(); });
    BridgeManager::reportEvent("Event_Fail", false);
}

void RestartLayer::updateIQ() {
    getIQCountLabel()->setString(std::to_string(displayedIQ_));
    // The label is written before this test: from 100 down to 80 the ticks show 100, 90 and 80,
    // and the third stops the timer.
    if (displayedIQ_ <= currentIQ_) {
        unschedule(COUNT_DOWN);
    } else {
        displayedIQ_ -= 10;
    }
}

}  // namespace game
