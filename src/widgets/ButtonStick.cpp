/*
 * Hangs a chain of links and buttons from a stick, each pair placed from the bottom edge of the
 * button above.
 */
#include "widgets/ButtonStick.h"

#include "app/Placement.h"

namespace game {

ButtonStick::ButtonStick(const std::vector<SettingEntry>& entries)
    : stick_(create<Sprite>("Startup_setting_stick.png")) {
    // The longer the chain, the higher it starts.
    const float height = 216 + 68 * (static_cast<float>(entries.size()) - 3);
    // Three entries put the stick at 216, five at 352. It must be placed before the loop, because
    // hang reads its x.
    addTo(this, stick_, rightMiddle(visibleSize().width + 1, height), 1);

    float top = height + 3;
    for (const SettingEntry& entry : entries) {
        // The next link starts 5 points above this button's bottom, so the two overlap without a
        // gap.
        top = hang(entry, top)->getMinY() + 5;
    }
}

MyButton* ButtonStick::hang(const SettingEntry& entry, float top) {
    const float x = stick_->getPositionX() + 2;
    const Sprite* link = addTo(this, create<Sprite>("Startup_setting_tiny_stick.png"), middleTop(x, top), 1);

    MyButton* button = MyButton::create({.picture = "Startup_button_setting.png",
                                         .zoomsWhenPressed = true,
                                         .clickSound = "Audio_menu_show.mp3"},
                                        entry.clickedFunc);
    button->setTag(entry.tag);
    // Tags should be unique: with a repeated one, the map keeps the later icon.
    icons_[entry.tag] =
        button->addProtectedChild(place(create<Sprite>(entry.iconName), centered(button->getCenter())), 1);
    return addTo(this, button, middleTop(x, link->getBoundingBox().y + 4), 2);
}

}  // namespace game
