#pragma once

#include "objects/GameObject.h"
#include "widgets/MyLabelTTF.h"
#include "widgets/Panel.h"

namespace game {

/// A sign board with a text and, if wanted, a face on its edge. The object itself is only a point, from which
/// the panel extends to the right and up, unless the panel is given another anchor.
class HelloBoard : public GameObject {
public:
    enum class EmojiPosi { TopLeft = 1, TopMiddle, TopRight, BottomLeft, BottomMiddle, BottomRight };

    explicit HelloBoard(Size size);
    bool init() override;

    static HelloBoard* create(float width, float height) {
        return engine::create<HelloBoard>(Size{width, height});
    }
    static HelloBoard* createT(float columns, float rows) { return create(columns * TILE, rows * TILE); }

    /// The board grows taller if the text needs it.
    void setContent(const std::string& text, HAlign hAlign, VAlign vAlign, float fontSize);
    /// After the text, which fixes the board's size.
    void setEmoji(const std::string& picture, EmojiPosi where);

    Panel* getScale9Sprite() const { return scale9Sprite_; }
    MyLabelTTF* getContentLabel() const { return contentLabel_; }

private:
    Size boardSize_;
    Panel* scale9Sprite_ = nullptr;
    MyLabelTTF* contentLabel_ = nullptr;
    GameObject* emojiSprite_ = nullptr;
};

}  // namespace game
