/*
 * Builds a closing screen as a chain: the constructor starts a fade, its end calls showSentence,
 * and the end of the typing calls sentenceTypedFunc, which by default adds the marker that leads
 * to the startup screen. The two public callbacks are looked up only when their moment comes, so a
 * user can still set them after construction.
 */
#include "stages/patterns/EndScreen.h"

#include "app/Animation.h"
#include "app/MiscUtil.h"
#include "stage/StageMap.h"
#include "stages/patterns/GoOnMarker.h"
#include "widgets/TypeWriterTTF.h"

namespace game {

namespace {

constexpr float FADE_TIME = 2;

}  // namespace

void addScreenCorners(Node* parent, const std::string& picture, float fadeTime) {
    constexpr float MARGIN = 5;
    // One picture serves all four corners: it is used as it is at the left top, and a scale of -1
    // mirrors it along that axis, so the right bottom gets -1 on both.
    const auto addCorner = [&](const Placement& where, float scaleX, float scaleY) {
        auto* corner = create<Sprite>(picture);
        corner->setScaleX(scaleX);
        corner->setScaleY(scaleY);
        fadeInFromNothing(addTo(parent, corner, where, 1), fadeTime);
    };
    const float right = visibleSize().width - MARGIN;
    const float top = visibleSize().height - MARGIN;
    addCorner(leftTop(MARGIN, top), 1, 1);
    addCorner(leftBottom(MARGIN, MARGIN), 1, -1);
    addCorner(rightTop(right, top), -1, 1);
    addCorner(rightBottom(right, MARGIN), -1, -1);
}

// The base reads spec.dark before spec is moved into spec_, so from the body on only spec_ may be
// used.
EndScreen::EndScreen(EndScreenSpec spec) : LayerColor(spec.dark ? BLACK : WHITE), spec_(std::move(spec)) {
    MiscUtil::applyOverrideTouchBelow(this);
    addScreenCorners(this, spec_.dark ? "Corner_white.png" : "Corner.png", FADE_TIME);

    auto* title = addTo(this, MyLabelTTF::create(spec_.title, {.size = 50, .color = ink()}),
                        middleBottom(screenCenter().x, screenCenter().y + 20), 1);
    fadeInFromNothing(title, FADE_TIME);

    setOpacity(0);
    runAction(sequence(fadeIn(FADE_TIME), call([this] { showSentence(); })));
}

void EndScreen::showSentence() {
    sentenceStartedFunc();
    auto* sentence =
        TypeWriterTTF::create(spec_.sentence, {.size = 22, .color = ink(), .vAlign = VAlign::Top});
    addTo(this, sentence, spec_.sentencePlace, 1);
    sentence->setFinishedFunc([this] { sentenceTypedFunc(); });
    sentence->show(0.1f);
    sentence->runAction(fadeIn(1));
}

void EndScreen::offerTitleScreen() {
    addTo(this, create<GoOnMarker>([] { StageMap::gotoStartup(true, false); }),
          centered(visibleSize().width - 62, 55), 1);
}

}  // namespace game
