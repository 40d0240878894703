#pragma once

#include "widgets/MyButton.h"
#include "widgets/MyLabelTTF.h"

namespace game {

/// The right half of the hint dialog: the cat, the coin balance and the button that pays for the hint.
class PromptPaySide : public Layer {
public:
    /// `corner` is the top-left corner of its heading.
    explicit PromptPaySide(Vec2 corner);

    void setTouchEnabled(bool enabled);
    void refreshCoinLabel();

    Callback<> paidFunc;
    Callback<> catTouchedFunc;

protected:
    /// The coin page may have added coins.
    void onEntered() override { refreshCoinLabel(); }

private:
    float addHeading(Vec2 corner);
    void addButtons(Vec2 corner);
    void useCoinToBuyPromptBtnClicked();
    void catTouched();
    void showCatAdded();

    MyButton* currentCoinBtn_ = nullptr;
    MyButton* addCoinBtn_ = nullptr;
    MyButton* useCoinToBuyPromptBtn_ = nullptr;
    MyLabelTTF* currentCoinCountLbl_ = nullptr;
    int catAwardTapsLeft_;
};

}  // namespace game
