#include "stages/patterns/Combat.h"

#include "app/LocalizeManager.h"
#include "app/Placement.h"
#include "widgets/MyLabelTTF.h"

namespace game {

namespace {

/// The x nearest to `x` at which something so wide, centred there on the layer, is wholly on the screen.
float keepInView(const Node& layer, float x, float width) {
    constexpr float MARGIN = 5;
    const float left = layer.convertToNodeSpace({}).x;
    const float inset = std::min(width / 2 + MARGIN, screenCenter().x);
    return std::clamp(x, left + inset, left + visibleSize().width - inset);
}

}  // namespace

void showDamageFigure(Node* layer, const Node* target, const DamageFigure& figure, const ActionPtr& then) {
    const Rect bounds = layer->getTransformToWorld().inverse().apply(target->getWorldBoundingBox());
    auto* label = MyLabelTTF::create(
        figure.text, {.size = 25, .color = figure.color, .font = "Courier Bold", .vAlign = VAlign::Top});
    // Kept on the screen rather than strictly over the target's middle, where a long one would be cut off.
    const float x = keepInView(*layer, bounds.middle().x, label->myGetWidth());
    addTo(layer, label, centered(x, bounds.maxY() + figure.gap), figure.z);
    label->setOpacity(0);
    label->runAction(sequence(spawn(moveBy(1, {0, 20}), fadeIn(1)), delay(figure.hold),
                              fadeOut(figure.fadeTime), then, removeSelf()));
}

FightMenu* createFightMenu(const std::vector<FightCommand>& commands) {
    playSound("Audio_menu_show.mp3");
    std::vector<std::string> titles;
    titles.reserve(commands.size());
    for (const FightCommand& command : commands) {
        titles.push_back(localized(command.titleKey));
    }
    FightMenu* menu = FightMenu::create(250);
    menu->addBtns(titles);
    for (int index = 0; index < std::ssize(commands); ++index) {
        menu->getButton(index)->setClickedFunc([menu, chosen = commands[index].chosen] {
            chosen();
            menu->setVisible(false);
            menu->removeFromParent();
        });
    }
    return menu;
}

}  // namespace game
