/*
 * Keeps the tool buttons, the chosen tool and the money in step. A click chooses or drops a tool
 * and fires toolChangedFunc; the owner reads getSelectedTool, uses the tool, and then calls
 * spendSelectedTool, which charges for it and clears the choice. While nothing is chosen, each
 * change of the money also decides anew which buttons can be afforded.
 */
#include "stages/patterns/LaneControls.h"

#include "app/Placement.h"
#include "widgets/HangingButton.h"
#include "widgets/MyLabelTTF.h"

namespace game {

namespace {

constexpr float BUTTON_GAP = 10;
constexpr int DISABLED_OPACITY = 150;

// The pig and the shovel cost nothing, and neither does None.
int costOf(LaneTool tool) {
    switch (tool) {
        case LaneTool::Flower:
            return 30;
        case LaneTool::Gun:
            return 50;
        default:
            return 0;
    }
}

Placement rightOf(const MyButton* neighbour) {
    return leftMiddle(neighbour->getMaxX() + BUTTON_GAP, neighbour->getMidY());
}

}  // namespace

LaneControls::LaneControls(const std::string& hello) {
    MyButton* flower = place(addToolBtn(LaneTool::Flower, "StagePlant_btn_flower.png"), centered(53, 48));
    MyButton* gun = place(addToolBtn(LaneTool::Gun, "StagePlant_btn_gun.png"), rightOf(flower));
    place(addToolBtn(LaneTool::Shovel, "StagePlant_btn_shovel.png"), rightOf(gun));
    initPig(hello);
    initMoneyBtn();
}

MyButton* LaneControls::addToolBtn(LaneTool tool, const std::string& picture) {
    auto* button =
        MyButton::create({.picture = picture, .clickSound = ""}, [this, tool] { funcBtnClicked(tool); });
    button->getRenderer(Button::Look::Disabled)->setOpacity(DISABLED_OPACITY);
    toolBtns_[tool] = button;
    return addChild(button, 1);
}

void LaneControls::initPig(const std::string& hello) {
    auto* label = addTo(this, MyLabelTTF::create(hello, {.size = 18, .hAlign = HAlign::Left}),
                        rightMiddle(visibleSize().width - 15, 44));
    // The button stands left of the label, so a longer remark pushes it further left.
    place(addToolBtn(LaneTool::Pig, "StagePlant_pig.png"), rightBottom(label->getMinX() - BUTTON_GAP, 5));
}

// On the controls rather than on the scene, which a restart keeps: so the counters do not pile up.
void LaneControls::initMoneyBtn() {
    moneyBtn_ = addTo(this, HangingButton::create({.title = std::to_string(money_), .fontSize = 20}),
                      middleTop(screenCenter().x, visibleSize().height + 3));
    auto* coin = moneyBtn_->addChild(create<Sprite>("Gold.png"), 1);
    const float halfCoin = coin->getContentSize().width / 2;
    // With a half width of 20, the coin goes to x 23 and the title 17 points right of the middle.
    const Vec2 middle = moneyBtn_->getCenter() + Vec2{0, -6};
    coin->setScale(0.7f);
    coin->setPosition({halfCoin + 3, middle.y});
    moneyBtn_->getTitleRenderer()->setPosition(middle + Vec2{halfCoin - 3, 0});
}

void LaneControls::funcBtnClicked(LaneTool tool) {
    // Must be compared before restoreBtnState, which sets the choice to None; after it, a second
    // click on a tool would choose it again.
    const bool dropped = tool == selectedTool_;
    restoreBtnState();
    if (!dropped) {
        playSound(CLICK_SOUND);
        selectedTool_ = tool;
        toolBtns_.at(tool)->forceToClicked();
    }
    toolChangedFunc();
}

void LaneControls::spendSelectedTool() {
    // The price is taken first, because restoreBtnState forgets which tool was chosen.
    addMoney(-costOf(selectedTool_));
    if (selectedTool_ == LaneTool::Pig) {
        // Being free, the pig could never be shut off by its price, so its touches are turned off
        // instead.
        toolBtns_.at(LaneTool::Pig)->setTouchEnabled(false);
    }
    restoreBtnState();
}

void LaneControls::addMoney(int amount) {
    money_ += amount;
    moneyBtn_->setTitleText(std::to_string(money_));
    // While a tool is chosen the buttons are left alone; restoreBtnState catches up with the new
    // sum later.
    if (selectedTool_ == LaneTool::None) {
        refreshBtnEnableState();
    }
}

void LaneControls::restoreBtnState() {
    selectedTool_ = LaneTool::None;
    for (const auto& [tool, button] : toolBtns_) {
        button->forceToNormal();
    }
    refreshBtnEnableState();
}

void LaneControls::refreshBtnEnableState() {
    for (const auto& [tool, button] : toolBtns_) {
        // With 40 in hand the flower at 30 is enabled and the gun at 50 is not.
        button->setEnabled(money_ >= costOf(tool));
    }
}

}  // namespace game
