/*
 * Touch and space share the triggered flag, so whichever comes first runs tapped_ and the other is
 * ignored.
 */
#include "stages/patterns/GoOnMarker.h"

namespace game {

GoOnMarker::GoOnMarker(Callback<> tapped, const std::string& look)
    : GameObject(look + "_1.png"), tapped_(std::move(tapped)) {
    runAction(repeatForever(animate({look + "_1.png", look + "_2.png"}, 0.2f)));
    // exchange hands back the old flag, so began answers true for the first touch only.
    listenToTouches({.began = [this](const Touch&) { return !std::exchange(triggered, true); },
                     .ended = [this](const Touch&) { tapped_(); }});
}

void GoOnMarker::goOnWithSpaceToo() {
    listenToKeys({.pressed = [this](Key key) {
        if (key == Key::Space && !std::exchange(triggered, true)) {
            tapped_();
        }
    }});
}

}  // namespace game
