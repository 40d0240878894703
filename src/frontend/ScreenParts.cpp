/*
 * Gives several screens a list that slides in, a back key with the click sound and a title plate
 * that fits its text.
 */
#include "frontend/ScreenParts.h"

#include "app/AudioManager.h"
#include "app/MiscUtil.h"
#include "app/Placement.h"
#include "widgets/MyLabelTTF.h"

namespace game {

void slideIn(ScrollView* list) {
    constexpr Vec2 DISTANCE{50, 0};
    // Moved aside first, so the slide ends at the place the caller chose; the list must be placed
    // before this call.
    list->setPosition(list->getPosition() + DISTANCE);
    list->runAction(moveBy(0.4f, -DISTANCE));
}

void leaveOnBackKey(Scene* scene, const Callback<>& leave) {
    MiscUtil::onBackKey(scene, [leave] {
        leave();
        playSound(CLICK_SOUND);
    });
}

Panel* createTitlePlate(const std::string& title) {
    MyLabelTTF* label = MyLabelTTF::create(title, {.size = 20});
    // A label 100 wide gets the minimum of 150, and one 180 wide gets 200.
    Panel* plate =
        Panel::create("Common_btn2.png", PLATE_INSETS, {std::max(label->myGetWidth() + 20, 150.0f), 42});
    addTo(plate, label, centered(plate->getCenter()), 1);
    return plate;
}

}  // namespace game
