/*
 * Fills two dialogs with logos, texts and buttons. Each constructor takes a dialog with its
 * closing button from createDialog(), adds the parts at places within that dialog and hands it to
 * setDialog() as the last step.
 */
#include "frontend/MakerDialogs.h"

#include "app/BridgeManager.h"
#include "app/LocalizeManager.h"
#include "frontend/ScreenParts.h"
#include "objects/GameObject.h"
#include "widgets/MyDialog.h"

namespace game {

namespace {

constexpr float DIALOG_WIDTH = 550;
constexpr const char* FEEDBACK_ADDRESS = "complaints@quillfern.example";

/// Empty but for the button that closes it.
MyDialog* createDialog(VeiledDialogLayer* layer, const std::string& picture, const std::string& closeKey) {
    MyDialog* dialog = MyDialog::create(DIALOG_WIDTH, picture);
    // The parts are added by hand at fixed heights of up to 273, so the dialog needs this height
    // whatever its own content is.
    dialog->minHeight = 300;
    dialog->addBtns({localized(closeKey)});
    // Button 0 exists only after addBtns(). The closure holds a bare pointer, so the layer must
    // live as long as the button can be clicked.
    dialog->getButton(0)->setClickedFunc([layer] { layer->hide(); });
    return dialog;
}

MyLabelTTF* createBlurb(const std::string& key, float fontSize) {
    return MyLabelTTF::create(localized(key),
                              {.size = fontSize, .dimensions = {220, 0}, .hAlign = HAlign::Left});
}

MyButton* createGetItButton() {
    MyButton* button = MyButton::create({.picture = "Prompt_btn_frame.png",
                                         .capInsets = {14, 14, 43, 10},
                                         .size = {100, 45},
                                         .title = localized("MORE_GAME_GET_IT"),
                                         .fontSize = 20,
                                         .zoomsWhenPressed = true},
                                        BridgeManager::getMoreWandrelGames);
    // Done before the caller places the button by its left edge, so a wider button grows to the
    // right.
    button->adjustWidthIfNeeded();
    return button;
}

}  // namespace

AboutLayer::AboutLayer() {
    MyDialog* dialog = createDialog(this, "MyDialog.png", "OK");
    addTo(dialog, GameObject::create("Black_logo_quillfern.png"), centered(DIALOG_WIDTH / 2, 150), 1);
    addTo(dialog, MyLabelTTF::create(FEEDBACK_ADDRESS, {.size = 18}), rightTop(DIALOG_WIDTH - 25, 267), 1);
    setDialog(dialog);
}

MoreGamesLayer::MoreGamesLayer() {
    MyDialog* dialog = createDialog(this, "MyDialog_raw.png", "BACK");
    addTo(dialog, createTitlePlate(localized("MORE_GAME_TITLE")), centered(DIALOG_WIDTH / 2, 273), 1);
    // Placed first, because the column beside it is measured from it: 30 to its right, with the
    // name at its top edge and the button at its bottom edge.
    const auto* logo = addTo(dialog, GameObject::create("Pebblewick_logo.png"), leftMiddle(110, 160), 1);
    const float left = logo->getMaxX() + 30;
    const auto* name =
        addTo(dialog, createBlurb("MORE_GAME_MOSSGLADE_TITLE", 20), leftTop(left, logo->getMaxY()), 1);
    // Hangs 10 below the name, so it moves down if a translated name wraps onto more lines.
    addTo(dialog, createBlurb("MORE_GAME_MOSSGLADE_SUB_TITLE", 12), leftTop(left, name->getMinY() - 10), 1);
    addTo(dialog, createGetItButton(), leftBottom(left, logo->getMinY()), 1);
    setDialog(dialog);
}

}  // namespace game
