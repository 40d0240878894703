#pragma once

#include "widgets/MyDialog.h"

namespace game {

/// A dialog with a picture above its text.
class MyDialogWithImage : public MyDialog {
public:
    using MyDialog::MyDialog;

    static MyDialogWithImage* create(float width, const std::string& text, const std::string& picture);

    float getCalcHeight() const override;

protected:
    Vec2 getAdjustedContentLabelPosition() const override;
    void layOut() override;

private:
    float imageRoom() const { return centerImage_->getContentSize().height + 17; }

    // Set once by create(): no dialog changes its picture afterwards.
    Sprite* centerImage_ = nullptr;
};

}  // namespace game
