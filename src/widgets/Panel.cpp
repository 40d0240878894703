/*
 * Creates a nine-slice panel at a given size and pops it into view by scaling.
 */
#include "widgets/Panel.h"

namespace game {

Panel* Panel::create(const std::string& picture, Rect capInsets, Size size) {
    auto* panel = engine::create<Panel>(picture, capInsets);
    if (panel) {
        panel->setContentSize(size);
    }
    return panel;
}

void Panel::popIn() {
    // Stops a fade or pop still running, which would fight the new one.
    stopAllActions();
    setVisible(true);
    setOpacity(255);
    runAction(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.1f, 1)));
}

}  // namespace game
