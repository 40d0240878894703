#pragma once

#include "objects/GameObject.h"
#include "widgets/MyButton.h"
#include "widgets/MyLabelTTF.h"

namespace game {

/// Vell's portrait with his score of handsome points. Enough likes in one visit unlock things elsewhere;
/// enough dislikes crash the game.
class VellCard : public GameObject {
public:
    VellCard() : GameObject("StrangePlaceLastFrame.png") {}
    bool init() override;

    /// Told the news, and for how many seconds to show it.
    Callback<std::string, float> relationshipGrewFunc;

private:
    void addTexts();
    MyButton* addThumb(float x, float scaleY, MyButton::Handler clicked);
    void like();
    void growRelationship();
    void dislike();
    void showHeart();

    GameObject* vell_ = nullptr;
    MyLabelTTF* handSomePoint_ = nullptr;
    MyButton* disLikeBtn_ = nullptr;
    int likeCount_ = 0;
    int dislikeCount_ = 0;
};

}  // namespace game
