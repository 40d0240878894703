#include "stages/patterns/GoOnMarker.h"

namespace game {

GoOnMarker::GoOnMarker(Callback<> tapped, const std::string& look) : GameObject(look + "_1.png") {
    runAction(repeatForever(animate({look + "_1.png", look + "_2.png"}, 0.2f)));
    listenToTouches({.began = [this](const Touch&) { return !std::exchange(triggered, true); },
                     .ended = [tapped = std::move(tapped)](const Touch&) { tapped(); }});
}

}  // namespace game
