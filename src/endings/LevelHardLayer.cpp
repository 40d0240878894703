/*
 * Shows an imitation of a system alert instead of a playable stage, and records that the hard mode
 * was reached. Either button leads back to the stage selection.
 */
#include "endings/LevelHardLayer.h"

#include "app/Saved.h"

namespace game {

void LevelHardLayer::initStageWithoutPhysics() {
    playSound("Audio_error.mp3");
    GameObject* alert = addScenery("AndroidDialog.png", centered(screenCenter()), 1);
    const LabelStyle title{.size = 40, .color = WHITE, .dimensions = {345, 60}, .hAlign = HAlign::Left};
    const LabelStyle text{
        .size = 20, .color = WHITE, .dimensions = {400, 150}, .hAlign = HAlign::Left, .vAlign = VAlign::Top};
    addTo(alert, MyLabelTTF::create(localized("ALERT"), title), centered(242, 293));
    addTo(alert, MyLabelTTF::create(localized("HARD_TIP_1"), text), centered(alert->getCenter().x, 166));

    // Both buttons share this handler, so OK and Cancel differ only in their pictures.
    const auto leave = [this] { getParentScene()->back(); };
    addTo(alert, MyButton::create({.picture = "AndroidDialog_ok.png"}, leave), centered(114, 44));
    addTo(alert, MyButton::create({.picture = "AndroidDialog_cancel.png"}, leave), centered(333, 44));

    Saved::hardModeReached.set(true);
    // Without the flush the flag might not outlive the program.
    settings().flush();
    playMusic("Audio_bgm_twomoon.mp3", false);
}

}  // namespace game
