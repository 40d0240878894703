#include "stages/patterns/StoryPage.h"

#include "app/LocalizeManager.h"
#include "stages/patterns/GoOnMarker.h"
#include "widgets/TypeWriterTTF.h"

namespace game {

namespace {

constexpr float FONT_SIZE = 25;

}  // namespace

void StoryPage::type(const Sentence& sentence, Callback<> typed) {
    auto* label = TypeWriterTTF::create(
        localized(sentence.key),
        {.size = FONT_SIZE, .color = ink_, .hAlign = sentence.hAlign, .vAlign = VAlign::Top});
    addTo(this, label, sentence.where);
    label->setFinishedFunc(std::move(typed));
    label->show(sentence.interval, 1);
    label->runAction(fadeIn(1));
}

void StoryPage::showPercentage(Vec2 position, float rest, Callback<> then) {
    // Centred on every page: as wide as its text, it would look the same aligned left.
    auto* label = addTo(this, MyLabelTTF::create("", {.size = FONT_SIZE, .color = ink_}), centered(position));
    const auto addTen = [label, percent = 0]() mutable {
        label->setString(formatText("%d%%", percent += 10));
    };
    runAction(sequence(repeat(sequence(delay(0.15f), call(addTen)), 10), delay(rest), call(std::move(then))));
}

// The page's own touch blocker stays once the tap came: what the page covers must not hear the next one.
void StoryPage::waitForTap(Callback<> tapped) {
    addTo(this, create<GoOnMarker>(std::move(tapped), "WhitePromptGoOn"),
          centered(visibleSize().width - 42, 35), 1);
}

void StoryPage::wipe() {
    for (Node* child : getChildren()) {
        child->stopAllActions();
        child->runAction(fadeOut(0.3f));
    }
}

}  // namespace game
