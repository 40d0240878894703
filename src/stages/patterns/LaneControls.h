#pragma once

#include "widgets/MyButton.h"

namespace game {

enum class LaneTool { None, Flower, Gun, Pig, Shovel };

/// What stays fixed on the screen in a lane defence: the four tool buttons, and the gold that pays for them.
class LaneControls : public Layer {
public:
    /// `hello` is the remark beside the pig.
    explicit LaneControls(const std::string& hello);

    LaneTool getSelectedTool() const { return selectedTool_; }
    /// Pays for the chosen tool and puts it down.
    void spendSelectedTool();
    void addMoney(int amount);

    /// A button has chosen its tool, or dropped it.
    Callback<> toolChangedFunc;

private:
    MyButton* addToolBtn(LaneTool tool, const std::string& picture);
    void initPig(const std::string& hello);
    void initMoneyBtn();
    void funcBtnClicked(LaneTool tool);
    void restoreBtnState();
    void refreshBtnEnableState();

    std::map<LaneTool, MyButton*> toolBtns_;
    MyButton* moneyBtn_ = nullptr;
    LaneTool selectedTool_ = LaneTool::None;
    int money_ = 100;
};

}  // namespace game
