#include "app/BridgeManager.h"

#include "app/Saved.h"

namespace game {

namespace {

bool callJava(const char* method, const char* signature) {
    return systemPort()
               .callJava({"com/quillfern/Tumbleroot/AndroidBridgeManager", method, signature})
               .value_or(0) != 0;
}

}  // namespace

void BridgeManager::rateUs() {
    Saved::hasRated.set(true);
    settings().flush();
    callJava("nativeRateUs", "()V");
}

void BridgeManager::getMoreWandrelGames() {
    callJava("nativeGetMoreWandrelGames", "()V");
}

bool BridgeManager::isSimplifiedChinese() {
    return callJava("nativeIsSimplifiedChinese", "()Z");
}

bool BridgeManager::isTraditionalChinese() {
    return callJava("nativeIsTraditionalChinese", "()Z");
}

}  // namespace game
