/*
 * Shows a list of tips one dialog at a time on a translucent white layer. Each button press calls
 * showTip() with the next index, and the press after the last tip removes the layer.
 */
#include "endings/TipVeil.h"

#include "widgets/MyDialog.h"

namespace game {

TipVeil::TipVeil(float dialogWidth, std::vector<Tip> tips)
    : LayerColor({255, 255, 255, 200}), dialogWidth_(dialogWidth), tips_(std::move(tips)) {
    MiscUtil::applyOverrideTouchBelow(this);
    showTip(0);
}

// The callback keeps its own copy of the tips but only a reference to the scene, which must
// therefore outlive it.
void TipVeil::replaceHints(BaseStageScene& scene, float dialogWidth, const std::vector<Tip>& tips) {
    scene.getOptionLayer()->setPromptBtnText(localized("WHAT_IS_THIS"));
    // A new veil on every tap, gone after the last tip, rather than one kept and shown again.
    scene.getOptionLayer()->setPromptClickedCallback([&scene, dialogWidth, tips] {
        scene.addChild(create<TipVeil>(dialogWidth, tips), BaseStageScene::Z_PROMPT);
    });
}

// With two tips, indexes 0 and 1 show dialogs and index 2 takes the veil away.
void TipVeil::showTip(std::size_t index) {
    removeAllChildren();
    if (index == tips_.size()) {
        removeFromParent();
        return;
    }
    MyDialog* dialog = addTo(this, MyDialog::create(dialogWidth_), centered(screenCenter()), 1);
    dialog->setContent(localized(tips_[index].textKey));
    dialog->addBtns({localized(tips_[index].buttonKey)});
    dialog->getButton(0)->setClickedFunc([this, index] { showTip(index + 1); });
    dialog->show();
}

}  // namespace game
