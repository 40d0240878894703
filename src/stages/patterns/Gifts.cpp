/*
 * Puts together a box with two wings, and shows a localized dialog above the scene.
 */
#include "stages/patterns/Gifts.h"

#include "stage/BaseStageScene.h"
#include "widgets/MyDialogWithImage.h"

namespace game {

GameObject* addWingedBox(BaseStageLayer& layer, const Placement& where, int z) {
    GameObject* box = layer.addScenery("Box_1.png", where, z);
    addTo(box, GameObject::create("Wing2.png"), centered(66, 26), 2);
    // The same wing picture serves the left side, flipped by the scale of -1. Its z of -1 puts it
    // behind the box, while the right wing lies in front.
    addTo(box, GameObject::create("Wing2.png"), centered(-8, 26), -1)->setScaleX(-1);
    return box;
}

Node* showGift(const BaseStageLayer& layer, const std::string& textKey, const std::string& picture) {
    playSound("Audio_misc_1.mp3");
    auto* dialog = MyDialogWithImage::create(280, localized(textKey), picture);
    dialog->setPosition(screenCenter());
    layer.getParentScene()->addChild(dialog, BaseStageScene::Z_BANNER)->show();
    return dialog;
}

}  // namespace game
