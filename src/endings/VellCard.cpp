/*
 * Builds a portrait card with a like and a dislike button. A like adds a saved point and changes
 * the portrait; from the fourth on it also shows a heart and looks for a milestone, which reports
 * news through relationshipGrewFunc and raises a saved flag. Dislikes shift their button about
 * until the eighth calls StageMap::gotoBlueError(). The points are saved, but the two counters
 * that trigger all this start at zero with every new card.
 */
#include "endings/VellCard.h"

#include "app/Animation.h"
#include "app/Saved.h"
#include "stage/BaseStageLayer.h"
#include "stage/StageMap.h"

namespace game {

namespace {

constexpr int LIKES_TO_FALL_IN_LOVE = 4;
constexpr int DISLIKES_TO_CRASH = 8;

// The news and the saved flag that belong to one exact number of likes. The flag is held by
// reference, so the constexpr table below needs flags with static storage.
struct Milestone {
    int likes;
    const char* newsKey;
    float seconds;
    const SavedFlag& flag;
};

constexpr std::array<Milestone, 3> MILESTONES{{
    {6, "STRANGE_PLACE_RELATIONSHIP_GROW", 5, Saved::relationshipGrewOnce},
    {10, "STRANGE_PLACE_RELATIONSHIP_GROW_2", 8, Saved::relationshipGrewTwice},
    {16, "STRANGE_PLACE_RELATIONSHIP_GROW_3", 8, Saved::relationshipGrewThrice},
}};

}  // namespace

bool VellCard::init() {
    if (!GameObject::init()) {
        return false;
    }
    // Made before the texts, since addTexts() lines the score's caption up with the picture's
    // lower edge.
    vell_ = addTo(this, GameObject::create("StrangePlace_vell_1.png"), centered(168, 279), 1);
    addTexts();
    addThumb(getCenter().x - 70, 1, [this] { like(); });
    disLikeBtn_ = addThumb(getCenter().x + 70, -1, [this] { dislike(); });
    disLikeBtn_->setClickSound("");
    return true;
}

void VellCard::addTexts() {
    constexpr float SCORE_X = 353;
    const auto add = [this](const std::string& text, const LabelStyle& style, const Placement& where) {
        return addTo(this, MyLabelTTF::create(text, style), where, 1);
    };
    add(localized("STRANGE_PLACE_TITLE"), {.size = 20}, middleBottom(getCenter().x, myGetHeight() - 58));
    add(localized("STRANGE_PLACE_DESC_END"), {.size = 18, .dimensions = {328, 0}},
        middleTop(getCenter().x, 195));
    const MyLabelTTF* caption =
        add(localized("STRANGE_PLACE_HANDSOME_POINT"), {.size = 14}, middleBottom(SCORE_X, vell_->getMinY()));
    handSomePoint_ = add(std::to_string(Saved::handsomePoints.get()), {.size = 50, .font = FIGURE_FONT},
                         middleBottom(SCORE_X, caption->getMaxY() + 20));
}

// A scaleY of -1 turns the thumb upside down, so one picture serves both buttons.
MyButton* VellCard::addThumb(float x, float scaleY, MyButton::Handler clicked) {
    auto* button = MyButton::create({.picture = "MyDialog_btn.png",
                                     .capInsets = PLAIN_BUTTON_INSETS,
                                     .size = {100, 50},
                                     .zoomsWhenPressed = true},
                                    std::move(clicked));
    addTo(button, GameObject::create("Like.png"), centered(button->getCenter()))->setScaleY(scaleY);
    // Its thumb takes the button's opacity, so that a faded button never shows a thumb in full.
    button->setNeedSyncChildOpacity(true);
    return addTo(this, button, centered(x, 70), 1);
}

void VellCard::like() {
    handSomePoint_->setString(std::to_string(Saved::handsomePoints.add(1)));
    ++likeCount_;
    // The card starts on picture 1, so the first like shows picture 2. The fourth shows 5, and so
    // does every later one: for the seventh, min(7, 4) + 1 = 5.
    vell_->mySetSpriteFrame(
        formatText("StrangePlace_vell_%d.png", std::min(likeCount_, LIKES_TO_FALL_IN_LOVE) + 1));
    if (likeCount_ < LIKES_TO_FALL_IN_LOVE) {
        playSound("Audio_gold.mp3");
    } else {
        showHeart();
        growRelationship();
        playSound(WIN_SOUND);
    }
    // Comes last, so that the new point and a flag raised by growRelationship() are flushed
    // together.
    settings().flush();
}

// Called from the fourth like on, which is early enough because the table starts at 6. The match
// is exact, so likes 7 to 9 find nothing and each milestone is met once per card.
// relationshipGrewFunc must be set by then.
void VellCard::growRelationship() {
    const auto* milestone = std::ranges::find(MILESTONES, likeCount_, &Milestone::likes);
    if (milestone != MILESTONES.end()) {
        playSound("Audio_shit_fly.mp3");
        relationshipGrewFunc(localized(milestone->newsKey), milestone->seconds);
        milestone->flag.set(true);
    }
}

// Odd counts push the button 130 points to the right and even ones bring it back, so it swaps
// between two places instead of drifting off.
void VellCard::dislike() {
    if (++dislikeCount_ == DISLIKES_TO_CRASH) {
        playSound(FAIL_SOUND);
        StageMap::gotoBlueError();
        return;
    }
    playSound("Audio_error.mp3");
    disLikeBtn_->setPositionX(disLikeBtn_->getPositionX() + (dislikeCount_ % 2 == 1 ? 130.0f : -130.0f));
}

void VellCard::showHeart() {
    // Each call adds a separate heart, which removes itself when its frames have played, so quick
    // likes can show several at once.
    auto* heart = addTo(vell_, GameObject::create("StrangePlace_love_0.png"), leftBottom(104, 48), 1);
    heart->runAction(
        sequence(animate(numberedFrames("StrangePlace_love_%d.png", 0, 3), 0.15f), removeSelf()));
}

}  // namespace game
