/*
 * Builds a sign from a resizable panel that carries a text and a face as its children. The text
 * goes first, since it may raise the height from which a face on the top edge is placed.
 */
#include "objects/HelloBoard.h"

namespace game {

HelloBoard::HelloBoard(Size size) : GameObject("Empty.png"), boardSize_(size) {}

bool HelloBoard::init() {
    scale9Sprite_ = Panel::create("HelloBoard.png", {10, 10, 10, 10}, boardSize_);
    if (!scale9Sprite_) {
        return false;
    }
    scale9Sprite_->setAnchorPoint({0, 0});
    addChild(scale9Sprite_);
    return GameObject::init();
}

void HelloBoard::setContent(const std::string& text, HAlign hAlign, VAlign vAlign, float fontSize) {
    // A new text replaces the old one rather than being written over it.
    if (contentLabel_) {
        contentLabel_->removeFromParent();
    }
    contentLabel_ = MyLabelTTF::create("", {.size = fontSize, .hAlign = hAlign, .vAlign = vAlign});
    contentLabel_->setWrappedString(text, boardSize_.width - 26);
    // The height only grows, so a shorter text set later keeps the taller board.
    boardSize_.height = std::max(boardSize_.height, contentLabel_->myGetHeight() + 32);
    scale9Sprite_->setContentSize(boardSize_);
    addTo(scale9Sprite_, contentLabel_, centered(boardSize_.middle()), 1);
}

void HelloBoard::setEmoji(const std::string& picture, EmojiPosi where) {
    // Likewise a new face replaces the old one.
    if (emojiSprite_) {
        emojiSprite_->removeFromParent();
    }
    // BottomMiddle is 5: (5 - 1) % 3 gives column 1, half the width, and being past TopRight (3)
    // it sits at y 0.
    const auto column = static_cast<float>((static_cast<int>(where) - 1) % 3);
    const float y = where <= EmojiPosi::TopRight ? boardSize_.height : 0;
    emojiSprite_ =
        addTo(scale9Sprite_, GameObject::create(picture), centered(column * boardSize_.width / 2, y), 1);
}

}  // namespace game
