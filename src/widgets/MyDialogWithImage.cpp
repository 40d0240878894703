#include "widgets/MyDialogWithImage.h"

#include "app/Placement.h"

namespace game {

MyDialogWithImage* MyDialogWithImage::create(float width, const std::string& text,
                                             const std::string& picture) {
    auto* dialog = engine::create<MyDialogWithImage>(width);
    auto* image = engine::create<Sprite>(picture);
    // Without its picture the dialog could not be laid out, so it fails as it does without its panel.
    if (!dialog || !image) {
        return nullptr;
    }
    dialog->setContent(text, 22);
    dialog->centerImage_ = dialog->addChild(image, 1);
    return dialog;
}

float MyDialogWithImage::getCalcHeight() const {
    return MyDialog::getCalcHeight() + imageRoom();
}

Vec2 MyDialogWithImage::getAdjustedContentLabelPosition() const {
    return MyDialog::getAdjustedContentLabelPosition() - Vec2{0, imageRoom()};
}

// The picture is placed at every layout, not only when the dialog is shown, so that it stays over its text.
void MyDialogWithImage::layOut() {
    MyDialog::layOut();
    place(centerImage_, middleBottom(myGetWidth() / 2, getContentLabel()->getMaxY() + 15));
}

}  // namespace game
