/*
 * Lays out a column of buttons in a panel whose height follows from their number.
 */
#include "widgets/FightMenu.h"

#include "app/Placement.h"
#include "app/StageTag.h"
#include "widgets/MyDialog.h"

namespace game {

namespace {

constexpr float BUTTON_PITCH = 55;

}  // namespace

FightMenu::FightMenu(float width) : Panel("FightMenu.png", DIALOG_INSETS), menuWidth_(width) {
    setAnchorPoint({0, 1});
}

FightMenu* FightMenu::create(float width) {
    return engine::create<FightMenu>(width);
}

void FightMenu::addBtns(const std::vector<std::string>& titles) {
    const float columnHeight = BUTTON_PITCH * static_cast<float>(titles.size());
    // Three titles give a column of 165 and a panel 238 high, with rows centred at 155, 100 and
    // 45. Size and rows come from this call's titles alone, so pass them all at once.
    setContentSize({menuWidth_, columnHeight + 73});
    float y = columnHeight - 10;
    for (const std::string& title : titles) {
        auto* button = MyButton::create({.picture = "FightMenu_btn.png",
                                         .capInsets = PLAIN_BUTTON_INSETS,
                                         .size = {menuWidth_ - 60, 50},
                                         .title = title,
                                         .zoomsWhenPressed = true});
        // The size before push_back is the index this button is about to get.
        setStageTag(button, buttons_.size());
        buttons_.push_back(addTo(this, button, leftMiddle(38, y)));
        y -= BUTTON_PITCH;
    }
}

MyButton* FightMenu::getButton(int index) const {
    // std::ssize is signed, so the comparison with an int index stays signed too.
    return index >= 0 && index < std::ssize(buttons_) ? buttons_[index] : nullptr;
}

}  // namespace game
