// What the right code earns: a bomb, and for whoever gets rid of it, the open book.

#include "app/Animation.h"
#include "stages/chapter4/Stage4_1Layer.h"
#include "stages/patterns/PointingFinger.h"

namespace game {

namespace {

// The name under which the timer is scheduled and later cancelled, so both places must use the
// same one.
constexpr const char* COUNT_DOWN = "countDown";
constexpr const char* TICK_SOUND = "Audio_bomb_tick.mp3";
constexpr const char* BLAST_SOUND = "Audio_bomb.mp3";
/// In points, to the left.
constexpr float OPENING_SWIPE = 150;

}  // namespace

// Puts the bomb in the middle of the screen and makes it draggable at once, while the countdown
// waits for the half second of fading in.
void Stage4_1Layer::showBomb() {
    bomb_ = addTo(screen_, GameObject::create("Stage4_screen_bomb.png"), centered(screen_->getCenter()), 2);
    bomb_->setOpacity(0);
    bomb_->runAction(sequence(fadeIn(0.5f), call([this] { beginCountDown(); })));
    screen_->mySetSpriteFrame("Stage4_screen_raw.png");
    for (GameObject* mark : screenMarks_) {
        mark->setVisible(false);
    }
    // The whole screen takes the touch, not just the bomb, and the bomb follows the finger's
    // movement. Each release is judged, so a mere tap leaves the bomb over the book and sets it
    // off there.
    screen_->listenToTouches(
        {.began = claimTouchesOn(screen_),
         .moved = [this](const Touch& touch) { bomb_->setPosition(bomb_->getPosition() + touch.delta()); },
         .ended = [this](const Touch&) { bombReleased(); }});
    if (!std::exchange(getParentScene<Stage4_1Scene>()->fingerHintShown, true)) {
        showFingerHint();
    }
}

// Only the middle of the bomb counts: it may still overlap the book's edge and pass as outside.
void Stage4_1Layer::bombReleased() {
    if (CooUtil::isNodeContainsPoint(book_, bomb_->getWorldBoundingBox().middle())) {
        showExplosion();
    } else {
        showExplosionOutOfBook();
    }
}

// The finger recommends tapping the bomb.
void Stage4_1Layer::showFingerHint() {
    constexpr Vec2 STROKE{-30, 30};
    // Starting at the middle minus STROKE lets a movement by STROKE end on the middle. For a
    // middle of (240, 300) the finger starts at (270, 270).
    GameObject* finger = addFinger(this, screen_->getWorldBoundingBox().middle() - STROKE, 100);
    finger->setVisible(false);
    finger->runAction(sequence(delay(0.5f), appear(), tapTwiceAndLeave(STROKE, 0.3f)));
}

void Stage4_1Layer::beginCountDown() {
    countDownLbl_ = MyLabelTTF::create(std::to_string(countDownValue_), {.size = 18, .color = WHITE});
    addTo(bomb_, countDownLbl_, centered(bomb_->getCenter()), 1);
    playSound(TICK_SOUND);
    schedule(COUNT_DOWN, 1, [this] { countDown(); });
}

void Stage4_1Layer::countDown() {
    // Stops the timer one tick after any explosion, whether the bomb was dropped or ran out of
    // time. With a start of 5, the label shows 4 to 1 with a tick each, and the fifth call brings
    // the blast at 0.
    if (exploded_) {
        unschedule(COUNT_DOWN);
        return;
    }
    countDownLbl_->setString(std::to_string(--countDownValue_));
    if (countDownValue_ > 0) {
        playSound(TICK_SOUND);
    } else {
        showExplosion();
    }
}

void Stage4_1Layer::showExplosion() {
    // Shared with showExplosionOutOfBook, so whichever blast comes first decides the outcome and
    // the other does nothing.
    if (std::exchange(exploded_, true)) {
        return;
    }
    playSound(BLAST_SOUND);
    book_->setVisible(false);
    // Added to the layer rather than to the book, which has just been hidden together with its
    // children.
    GameObject* explosion = addScenery("Stage4_explosion.png", centered(screenCenter()), 1);
    explosion->runAction(sequence(scaleTo(0.3f, 1.8f), delay(1), call([this] { gotoFail(); })));
}

void Stage4_1Layer::showExplosionOutOfBook() {
    if (std::exchange(exploded_, true)) {
        return;
    }
    playSound(BLAST_SOUND);
    bomb_->setVisible(false);
    // The bomb's position is relative to the screen, so its place in the world is used for this
    // child of the layer. The swipe becomes possible after 0.3 seconds, while the blast is still
    // to be seen.
    GameObject* explosion =
        addScenery("Stage4_explosion2.png", centered(bomb_->getWorldBoundingBox().middle()), 1);
    explosion->runAction(
        sequence(scaleTo(0.3f, 1.5f), call([this] { applyPageTurningLogic(); }), delay(1), fadeOut(0.4f)));
}

void Stage4_1Layer::applyPageTurningLogic() {
    Layer* swipeArea = addChild(create<Layer>(), book_->getLocalZOrder() + 1);
    swipeArea->listenToTouches({.moved = [this](const Touch& touch) {
        // Travel to the left is negative. A swipe from x 400 to 240 gives 160 and opens the book,
        // while one to 250 gives exactly 150 and does not.
        if (-touch.travel().x > OPENING_SWIPE) {
            showPageTurning();
        }
    }});
}

void Stage4_1Layer::showPageTurning() {
    // The swipe handler calls this for each further movement beyond the limit, so only the first
    // call may start the opening.
    if (std::exchange(pageTurnShown_, true)) {
        return;
    }
    playSound("Audio_menu_show.mp3");
    book_->setVisible(false);
    GameObject* opening =
        addScenery("Stage4_book_anim_1.png", rightTop(book_->getMaxX(), visibleSize().height), 1);
    opening->runAction(sequence(
        animate(numberedFrames("Stage4_book_anim_%d.png", 1, 3), 0.3f), showPicture("Stage4_book_anim_4.png"),
        delay(0.2f), moveTo(0.5f, {screenCenter().x, opening->getPositionY()}), call([this] { gotoWin(); })));
}

}  // namespace game
