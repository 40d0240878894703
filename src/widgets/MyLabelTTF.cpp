/*
 * Adds tap handling and measured wrapping to the engine's label.
 */
#include "widgets/MyLabelTTF.h"

#include "app/AudioManager.h"
#include "app/CooUtil.h"

namespace game {

MyLabelTTF* MyLabelTTF::create(const std::string& text, const LabelStyle& style) {
    return engine::create<MyLabelTTF>(text, style);
}

void MyLabelTTF::setTouchedFunc(Callback<MyLabelTTF*> touched) {
    touchedFunc_ = std::move(touched);
    // Listens once only; a later call just swaps the callback, which is looked up at each touch.
    if (!std::exchange(listens_, true)) {
        listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }});
    }
}

// A height of 0 lets the text take as many lines as it needs. The resulting size is then fixed, so
// a shorter string set later does not shrink the label.
void MyLabelTTF::setWrappedString(const std::string& text, float width) {
    setDimensions({width, 0});
    setString(text);
    setDimensions(getContentSize());
}

bool MyLabelTTF::touchBegan(const Touch& touch) {
    if (!CooUtil::isNodeContainsTouch(this, touch)) {
        return false;
    }
    if (touchedFunc_) {
        playSound(clickSound);
        touchedFunc_(this);
    }
    return true;
}

}  // namespace game
