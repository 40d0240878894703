/*
 * Puts a back button and a hint button into the top corners. The hint button is as wide as its
 * text, so a new text means a new button, while its click handler lives in the layer and outlasts
 * the exchange.
 */
#include "stage/OptionLayer.h"

#include "app/LocalizeManager.h"
#include "objects/GameObject.h"
#include "widgets/MyLabelTTF.h"

namespace game {

OptionLayer::OptionLayer() {
    initBackBtn();
    initPromptBtn(localized("RROMPT"));
}

void OptionLayer::initBackBtn() {
    backBtn_ = MyButton::create(
        {.picture = "Corner_rb.png", .capInsets = {0, 0, 34, 34}, .size = {60, 60}, .clickSound = ""});
    addTo(this, backBtn_, leftTop(0, visibleSize().height), 1);
    auto* arrow = backBtn_->addProtectedChild(create<Sprite>("Thumb_back.png"));
    arrow->setScale(0.9f);
    arrow->setPosition(backBtn_->getCenter() + Vec2{-4, 1});
}

void OptionLayer::initPromptBtn(const std::string& text) {
    constexpr float HEIGHT = 40;
    // Picture and caption are laid out first because the button takes its width from them: a
    // caption that ends at 90 makes it 110 wide.
    auto* book = place(GameObject::create("Thumb_book.png"), leftMiddle(7, HEIGHT / 2 + 2));
    auto* caption =
        place(MyLabelTTF::create(text, {.size = 18}), leftMiddle(book->getMaxX() + 3, HEIGHT / 2));

    promptBtn_ = MyButton::create(
        {.picture = "Corner_lb.png", .capInsets = {30, 1, 70, 18}, .size = {caption->getMaxX() + 20, HEIGHT}},
        [this](MyButton* button) { promptClickedFunc_(button); });
    promptBtn_->addProtectedChild(book);
    promptBtn_->addProtectedChild(caption);
    promptBtn_->touchBeganFunc = [book] { book->mySetSpriteFrame("Thumb_book_opened.png"); };
    promptBtn_->touchOverFunc = [book] { book->mySetSpriteFrame("Thumb_book.png"); };
    addTo(this, promptBtn_, rightTop(visibleSize().width + 1, visibleSize().height), 1);
}

void OptionLayer::setPromptBtnText(const std::string& text) {
    // A pointer got earlier from getPromptBtn() is out of date after this.
    promptBtn_->removeFromParent();
    initPromptBtn(text);
}

}  // namespace game
