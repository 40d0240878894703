/*
 * Builds a book with a code lock and handles the input of the code. Paper scrips on the book give
 * away digits when they are tapped or pulled out, and one of them shows the order. The pad's
 * buttons append to inputDigits_, refreshScreen copies that to the screen's labels, and check
 * judges the code once it is as long as CODE. A wrong code ends in gotoFail, while the right one
 * plays an unlocking animation and hands over to showBomb. Nearly everything is a child of book_
 * and uses its coordinates, so addCover must run first.
 */
#include "stages/chapter4/Stage4_1Layer.h"

#include <array>

#include "app/Animation.h"

namespace game {

REGISTER_SCENE(Stage4_1Scene);

namespace {

// Each digit can also be counted on the cover: square keys, creases, triangular corners, dots on the spine.
constexpr int SQUARE_NUMBER = 9;
constexpr int CREVICE_NUMBER = 6;
constexpr int TRIANGLE_NUMBER = 4;
// This digit and the crevice digit are also part of picture names on the cover, so a new value
// needs a matching picture.
constexpr int MIDDLE_NUMBER = 3;
/// From the largest to the smallest, as the function scrip shows.
constexpr std::array CODE{SQUARE_NUMBER, CREVICE_NUMBER, TRIANGLE_NUMBER, MIDDLE_NUMBER};

/// The middle of the cover, which lies right of the spine.
constexpr float COVER_X = 206;
// Above the other children of the book, which use 1 or, for the side scrips, -1.
constexpr int Z_SCREEN = 11;
constexpr int STICKER_TAG = 1;

// Covers the place where a digit will appear. The tag is how reveal finds the sticker again.
GameObject* addSticker(GameObject* scrip, Vec2 position) {
    scrip->setNeedSyncChildOpacity(false);
    GameObject* sticker = addTo(scrip, GameObject::create("Stage4_script_cute.png"), centered(position), 1);
    sticker->setTag(STICKER_TAG);
    return sticker;
}

// Fades the sticker out while the digit fades in at the same place, both within one second. The
// scrip must have come through addSticker, because the tagged child is used without a check for
// null.
void reveal(GameObject* scrip, int digit) {
    Node* sticker = scrip->getChildByTag(STICKER_TAG);
    sticker->runAction(fadeOut(1));
    auto* label = MyLabelTTF::create(std::to_string(digit), {.size = 16});
    fadeInFromNothing(addTo(scrip, label, centered(sticker->getPosition()), 1), 1);
    playSound("Audio_unlock.mp3");
}

}  // namespace

void Stage4_1Layer::initStageWithoutPhysics() {
    addCover();
    addCreviceScrip();
    addSideScrips();
    addScreen();
    addPad();
    for (const std::string& picture : {formatText("Stage4_book_middle_%d.png", MIDDLE_NUMBER),
                                       formatText("Stage4_book_crevice_%d.png", CREVICE_NUMBER)}) {
        addTo(book_, GameObject::create(picture), centered(book_->getCenter()), 1);
    }
}

void Stage4_1Layer::addCover() {
    book_ = addScenery("Stage4_book.png", centered(screenCenter()), 2);
    addTo(book_, MyLabelTTF::create(localized("STAGE4_1_BOOK_TITLE"), {.size = 28}), centered(COVER_X, 379),
          1);
    addTo(book_, MyLabelTTF::create(localized("STAGE4_1_PRESS_NAME"), {.size = 12}), centered(COVER_X, 91),
          1);
    // Loaded ahead for showPageTurning, which plays these four pictures when the book opens.
    for (int frame = 1; frame <= 4; ++frame) {
        resources().preload(formatText("Stage4_book_anim_%d.png", frame));
    }
}

// Each scrip keeps its once-only mark in its own `triggered`, rather than by name in the layer's table.
void Stage4_1Layer::addCreviceScrip() {
    auto* scrip = addTo(book_, GameObject::create("Stage4_book_scrip_crevice.png"), centered(155, 30), 1);
    addSticker(scrip, {20, 26})->setScale(0.8f);
    scrip->listenToTouches({.began = [scrip](const Touch& touch) {
        // The order of the two tests matters: a touch beside the scrip ends the condition early
        // and leaves `triggered` unset. Only the first touch on the scrip sets it, and later ones
        // are refused, so the digit is revealed once.
        if (!CooUtil::isNodeContainsTouch(scrip, touch) || std::exchange(scrip->triggered, true)) {
            return false;
        }
        reveal(scrip, CREVICE_NUMBER);
        return true;
    }});
}

void Stage4_1Layer::addSideScrips() {
    // This scrip gets no sticker, since it reveals no digit but lowers the marks on the screen.
    addSideScrip("Stage4_scrip_func_dec.png", 406, [this] { showOrder(); });
    addDigitScrip("Stage4_scrip_dot.png", 254, MIDDLE_NUMBER);
    addDigitScrip("Stage4_scrip_triangle.png", 194, TRIANGLE_NUMBER);
    addDigitScrip("Stage4_scrip_square.png", 134, SQUARE_NUMBER);
}

void Stage4_1Layer::addDigitScrip(const std::string& picture, float screenY, int digit) {
    addSticker(addSideScrip(picture, screenY, [digit](GameObject* scrip) { reveal(scrip, digit); }),
               {48, 20});
}

GameObject* Stage4_1Layer::addSideScrip(const std::string& picture, float screenY,
                                        const Callback<GameObject*>& pulled) {
    GameObject* scrip = GameObject::create(picture);
    // At rest 38 of the scrip stick out, and fully pulled 9 are still tucked in. With a book 400
    // wide and a scrip 120 wide, the middle moves from 378 to 451: the right edge rests at 438,
    // and the left edge ends at 391. The scrip must be at least 47 wide, or rest would exceed
    // reach and std::clamp would have no valid range.
    const float rest = book_->myGetWidth() + 38 - scrip->myGetWidth() / 2;
    const float reach = book_->myGetWidth() - 9 + scrip->myGetWidth() / 2;
    // The negative order draws the scrip behind the book, which hides the part not yet pulled out.
    addTo(book_, scrip, centered(rest, screenY - book_->getMinY()), -1);

    // Captures by copy, because the handler outlives this call and the `pulled` it was given.
    const auto pull = [=](const Touch& touch) {
        const float x = scrip->getPositionX() + touch.delta().x;
        // Tests the position before clamping, since the clamped one can never exceed reach. The
        // scrip has to be dragged slightly past its end to count as pulled, and `triggered` keeps
        // a second pull from counting.
        if (x > reach && !std::exchange(scrip->triggered, true)) {
            pulled(scrip);
        }
        scrip->setPositionX(std::clamp(x, rest, reach));
    };
    scrip->listenToTouches({.swallows = true, .began = claimTouchesOn(scrip), .moved = pull});
    return scrip;
}

// The marks on the screen form a falling staircase.
void Stage4_1Layer::showOrder() {
    // The heights become 53, 43, 33 and 23 from left to right, matching the falling order of the
    // digits in CODE.
    float y = 53;
    for (GameObject* mark : screenMarks_) {
        mark->runAction(moveTo(0.3f, {mark->getPositionX(), y}));
        y -= 10;
    }
}

void Stage4_1Layer::addScreen() {
    screen_ = addTo(book_, GameObject::create("Stage4_screen.png"), centered(COVER_X, 306), Z_SCREEN);
    screen_->setNeedSyncChildOpacity(false);
    const LabelStyle digitStyle{.size = 35, .font = FIGURE_FONT, .dimensions = {35, 45}};
    // Each place's mark and digit are made together, not all marks and then all digits: the same look.
    for (const float x : {29.0f, 67.0f, 105.0f, 143.0f}) {
        // One mark and one label per digit of CODE. Both lists run from left to right, which
        // refreshScreen and showOrder rely on.
        screenMarks_.push_back(
            addTo(screen_, GameObject::create("Stage4_screen_cute.png"), centered(x, 40), 1));
        digitLabels_.push_back(addTo(screen_, MyLabelTTF::create(" ", digitStyle), centered(x, 38), 1));
    }
}

void Stage4_1Layer::addPad() {
    int digit = 0;
    // Rows run from top to bottom and columns from left to right, so the button at x 206, y 189 is
    // 5. There is no zero, so CODE may only use 1 to 9.
    for (const float y : {234.0f, 189.0f, 144.0f}) {
        for (const float x : {157.0f, 206.0f, 255.0f}) {
            ++digit;
            const ButtonStyle style{
                .picture = "Stage4_btn.png", .title = std::to_string(digit), .fontSize = 20};
            addTo(book_, MyButton::create(style, [this, digit] { numberBtnClicked(digit); }), centered(x, y),
                  1);
        }
    }
}

void Stage4_1Layer::numberBtnClicked(int digit) {
    // Input is switched off with the last digit, so clicks during the animations that follow add
    // nothing.
    if (inputEnabled_) {
        inputDigits_.push_back(digit);
        refreshScreen();
        check();
    }
}

void Stage4_1Layer::refreshScreen() {
    for (std::size_t i = 0; i < digitLabels_.size(); ++i) {
        // Places without a digit show a blank, so clearing inputDigits_ and calling this empties
        // the screen.
        digitLabels_[i]->setString(i < inputDigits_.size() ? std::to_string(inputDigits_[i]) : " ");
    }
}

void Stage4_1Layer::check() {
    if (inputDigits_.size() < CODE.size()) {
        return;
    }
    inputEnabled_ = false;
    if (std::ranges::equal(inputDigits_, CODE)) {
        inputRight();
    } else {
        inputWrong();
    }
}

void Stage4_1Layer::inputRight() {
    inputDigits_.clear();
    refreshScreen();
    // Lies above the marks and digits of the screen, which use order 1. The bomb comes only after
    // the lock has faded out.
    auto* lock =
        addTo(screen_, GameObject::create("Stage4_screen_lock_1.png"), centered(screen_->getCenter()), 2);
    lock->runAction(sequence(animate(numberedFrames("Stage4_screen_lock_%d.png", 1, 3), 0.3f), fadeOut(0.5f),
                             call([this] { showBomb(); })));
    playSound("Audio_unlock.mp3");
    reportAchievement("MathMaster");
}

void Stage4_1Layer::inputWrong() {
    playSound("Audio_error.mp3");
    GameObject* error = GameObject::create("Stage4_screen_error.png");
    // The error is a sibling of the screen inside the book, so the screen's position can be used
    // as it is, with one order higher to cover it.
    addTo(book_, error, centered(screen_->getPosition()), Z_SCREEN + 1)->setScale(0.8f);
    const auto fail = [this] {
        inputDigits_.clear();
        refreshScreen();
        gotoFail();
    };
    error->runAction(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 0.8f), delay(1), vanish(), call(fail)));
}

}  // namespace game
