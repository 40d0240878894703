#pragma once

#include "widgets/MyButton.h"
#include "widgets/MyLabelTTF.h"
#include "widgets/Panel.h"

namespace game {

inline constexpr Rect DIALOG_INSETS{63, 60, 76, 19};

/// A panel with a wrapped text above a centred row of buttons. It blocks no touches by itself.
class MyDialog : public Panel {
public:
    explicit MyDialog(float width, const std::string& picture = "MyDialog.png");

    static MyDialog* create(float width, const std::string& picture = "MyDialog.png");

    void setContent(const std::string& text, float fontSize = 22);
    MyLabelTTF* getContentLabel() const { return contentLabel_; }
    /// Each button's stage tag is its index.
    void addBtns(const std::vector<std::string>& titles);
    /// Null outside the row.
    MyButton* getButton(int index) const;

    void show();
    void hide();

    virtual float getCalcHeight() const;

    float minHeight = -1;

protected:
    float getDialogWidth() const { return dialogWidth_; }
    virtual Vec2 getAdjustedContentLabelPosition() const;
    virtual void layOut();

private:
    void enableButtons(bool enabled);

    float dialogWidth_;
    MyLabelTTF* contentLabel_ = nullptr;
    std::vector<MyButton*> buttons_;
};

}  // namespace game
