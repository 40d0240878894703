/*
 * Shows and hides a panel together with the veil behind it. setDialog must come before show or
 * hide, since both use dialog_ unchecked; setDialogVisible keeps flag, veil, panel and buttons in
 * step.
 */
#include "frontend/VeiledDialogLayer.h"

#include "app/Placement.h"
#include "widgets/MyButton.h"

namespace game {

VeiledDialogLayer::VeiledDialogLayer() : whiteLayer_(addChild(create<LayerColor>(WHITE), -1)) {
    whiteLayer_->setOpacity(0);
    // The listener stays registered for good and asks isShowing_ at each touch, so touches pass
    // through while the dialog is hidden.
    whiteLayer_->listenToTouches({.swallows = true, .began = [this](const Touch&) { return isShowing_; }});
}

void VeiledDialogLayer::setDialog(Panel* dialog) {
    dialog_ = addTo(this, dialog, centered(screenCenter()), 1);
}

void VeiledDialogLayer::show() {
    setDialogVisible(true);
    dialog_->popIn();
    whiteLayer_->runAction(fadeTo(0.3f, 200));
}

void VeiledDialogLayer::hide() {
    setDialogVisible(false);
}

void VeiledDialogLayer::setDialogVisible(bool visible) {
    isShowing_ = visible;
    whiteLayer_->setVisible(visible);
    dialog_->setVisible(visible);
    // A button that is only hidden through its parent would still swallow touches.
    for (Node* child : dialog_->getChildren()) {
        if (auto* button = dynamic_cast<MyButton*>(child)) {
            button->setInvisableAndUntouchable(!visible);
        }
    }
}

}  // namespace game
