#pragma once

#include "widgets/MyButton.h"

namespace game {

/// The back button and the hint button in a stage's top corners.
class OptionLayer : public Layer {
public:
    OptionLayer();

    MyButton* getBackBtn() const { return backBtn_; }
    MyButton* getPromptBtn() const { return promptBtn_; }
    void setBackClickedCallback(MyButton::Handler clicked) { backBtn_->setClickedFunc(std::move(clicked)); }
    void setPromptClickedCallback(MyButton::Handler clicked) { promptClickedFunc_ = std::move(clicked); }
    /// Builds the hint button anew: its callback stays, but not what was done to its looks.
    void setPromptBtnText(const std::string& text);

private:
    void initBackBtn();
    void initPromptBtn(const std::string& text);

    MyButton* backBtn_ = nullptr;
    MyButton* promptBtn_ = nullptr;
    MyButton::Handler promptClickedFunc_;
};

}  // namespace game
