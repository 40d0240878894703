/*
 * Stacks a text over a row of buttons and derives the panel's height from both. Setting the text
 * does not resize the panel; that happens in the layout step, run when buttons are added and again
 * at each show. Derived dialogs change the height, the text position or the whole layout through
 * the virtual methods.
 */
#include "widgets/MyDialog.h"

#include "app/Placement.h"
#include "app/StageTag.h"

namespace game {

namespace {

constexpr float CONTENT_TOP_MARGIN = 48;
constexpr float SIDE_MARGINS = 77;
constexpr float BUTTON_PITCH = 110;
constexpr float BUTTON_ROW_HEIGHT = 80;

}  // namespace

MyDialog::MyDialog(float width, const std::string& picture)
    : Panel(picture, DIALOG_INSETS), dialogWidth_(width) {}

MyDialog* MyDialog::create(float width, const std::string& picture) {
    return engine::create<MyDialog>(width, picture);
}

void MyDialog::setContent(const std::string& text, float fontSize) {
    // The label is made once, so the font size of later calls has no effect.
    if (!contentLabel_) {
        contentLabel_ = addChild(
            MyLabelTTF::create("", {.size = fontSize, .dimensions = {dialogWidth_ - SIDE_MARGINS, 0}}), 1);
    }
    contentLabel_->setString(text);
    place(contentLabel_, middleBottom(dialogWidth_ / 2, 105));
}

void MyDialog::addBtns(const std::vector<std::string>& titles) {
    // Centres the row on the dialog. For a width of 400 and three titles, the buttons are centred
    // at (400 - 220) / 2 = 90, then 200 and 310.
    float x = (dialogWidth_ - BUTTON_PITCH * static_cast<float>(titles.size() - 1)) / 2;
    for (const std::string& title : titles) {
        auto* button = MyButton::create({.picture = "MyDialog_btn.png",
                                         .capInsets = PLAIN_BUTTON_INSETS,
                                         .size = {100, 50},
                                         .title = title,
                                         .zoomsWhenPressed = true});
        // Only a lone button may grow: in a row, the pitch of 110 leaves just 10 between buttons
        // 100 wide.
        if (titles.size() == 1) {
            button->adjustWidthIfNeeded(30);
        }
        // The tag is taken before the button is stored, so it equals the index getButton()
        // expects.
        setStageTag(button, buttons_.size());
        buttons_.push_back(addTo(this, button, centered(x, 45)));
        x += BUTTON_PITCH;
    }
    layOut();
}

MyButton* MyDialog::getButton(int index) const {
    return index >= 0 && index < std::ssize(buttons_) ? buttons_[index] : nullptr;
}

// A text 60 tall with buttons gives 48 + 40 + 60 + 80 = 228. The default minHeight of -1 never
// wins.
float MyDialog::getCalcHeight() const {
    const float textHeight = contentLabel_ ? contentLabel_->myGetHeight() : 0;
    return std::max(minHeight,
                    CONTENT_TOP_MARGIN + 40 + textHeight + (buttons_.empty() ? 0 : BUTTON_ROW_HEIGHT));
}

// Measured down from the top: at height 228 with a text 60 tall, the centre is at 228 - 48 - 15 -
// 30 = 135. It needs the label to exist, which layOut() checks first.
Vec2 MyDialog::getAdjustedContentLabelPosition() const {
    return {dialogWidth_ / 2 + 5,
            getCalcHeight() - CONTENT_TOP_MARGIN - 15 - contentLabel_->myGetHeight() / 2};
}

void MyDialog::layOut() {
    setContentSize({dialogWidth_, getCalcHeight()});
    if (contentLabel_) {
        contentLabel_->setPosition(getAdjustedContentLabelPosition());
    }
}

void MyDialog::show() {
    layOut();
    popIn();
    enableButtons(true);
}

void MyDialog::hide() {
    setVisible(false);
    enableButtons(false);
}

void MyDialog::enableButtons(bool enabled) {
    for (MyButton* button : buttons_) {
        button->setInvisableAndUntouchable(!enabled);
    }
}

}  // namespace game
