/*
 * Lays the pictures side by side in a horizontal scroll view that takes no touches itself, so
 * pages turn through the two buttons. A press changes currentPage_, glides the container to that
 * page and then redraws the counter and the buttons from the same index. With fewer than two
 * pictures no controls are built and their pointers stay null.
 */
#include "stage/PromptPages.h"

#include "app/Animation.h"
#include "app/MiscUtil.h"
#include "app/Placement.h"

namespace game {

namespace {

constexpr Size PAGE{505, 280};
constexpr int Z_CONTROLS = 11;

Sprite* fadingIn(const std::string& picture) {
    auto* sprite = create<Sprite>(picture);
    fadeInFromNothing(sprite, 0.8f);
    return sprite;
}

void setUsable(MyButton* button, bool usable) {
    button->setTouchEnabled(usable);
    button->setOpacity(usable ? 255 : 100);
}

}  // namespace

PromptPages::PromptPages(const std::vector<std::string>& pictures, float screenX)
    : LayerColor(WHITE, PAGE), pageCount_(static_cast<int>(pictures.size())) {
    addPictures(pictures);
    if (pageCount_ > 1) {
        addPageControls(screenX);
    }
    addCorners();
    MiscUtil::applyOverrideTouchBelow(this);
}

void PromptPages::addPictures(const std::vector<std::string>& pictures) {
    scrollLayer_ = addChild(create<ScrollView>(PAGE, ScrollView::Direction::Horizontal));
    scrollLayer_->setTouchEnabled(false);
    float left = 0;
    for (const std::string& picture : pictures) {
        addTo(scrollLayer_->getContainer(), fadingIn(picture), centered(PAGE.middle() + Vec2{left, 0}));
        left += PAGE.width;
    }
    // By now `left` has grown by one page per picture and is the total width: three pictures give
    // 3 * 505 = 1515.
    scrollLayer_->getContainer()->setContentSize({left, PAGE.height});
}

void PromptPages::addPageControls(float screenX) {
    const auto addButton = [&](bool previous, float x) {
        auto* button = MyButton::create(
            {.picture = "Thumb_move_left.png", .zoomsWhenPressed = true, .clickSound = "Audio_menu_show.mp3"},
            [this, previous] { dirClicked(previous); });
        // Keeps the button's centre at least 15 points inside the screen, with the limits
        // converted to this layer's coordinates. If screenX is 60, the left button wanted at -80
        // is put at 15 - 60 = -45, which is 15 on the screen.
        const float onScreen = std::clamp(x, 15 - screenX, visibleSize().width - 15 - screenX);
        return addTo(this, button, centered(onScreen, PAGE.height / 2), Z_CONTROLS);
    };
    percentInfo_ = addTo(this, MyLabelTTF::create("", {.size = 20}), centered(420, 14), Z_CONTROLS);
    leftBtn_ = addButton(true, -80);
    rightBtn_ = addButton(false, 587);
    rightBtn_->setScaleX(-1);
    refreshControls();
}

void PromptPages::addCorners() {
    constexpr float OUTSIDE = 10;
    for (const Vec2 spot : {Vec2{0, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{1, 0}}) {
        Sprite* corner = fadingIn("Corner.png");
        // One picture serves all four corners: the top left has scale 1 both ways, and the others
        // are mirrored across, down or both.
        corner->setScaleX(1 - 2 * spot.x);
        corner->setScaleY(2 * spot.y - 1);
        // A 0 gives -10 and a 1 gives the page's size plus 10, so across the page the corners sit
        // at -10 and 515.
        const Vec2 point{spot.x * (PAGE.width + 2 * OUTSIDE) - OUTSIDE,
                         spot.y * (PAGE.height + 2 * OUTSIDE) - OUTSIDE};
        addTo(this, corner, {point, spot});
    }
}

void PromptPages::dirClicked(bool previous) {
    currentPage_ = std::clamp(currentPage_ + (previous ? -1 : 1), 0, pageCount_ - 1);
    scrollLayer_->glideToContentOffset({-PAGE.width * static_cast<float>(currentPage_), 0});
    refreshControls();
}

void PromptPages::refreshControls() {
    percentInfo_->setString(formatText("%d/%d", currentPage_ + 1, pageCount_));
    setUsable(leftBtn_, currentPage_ > 0);
    setUsable(rightBtn_, currentPage_ < pageCount_ - 1);
}

}  // namespace game
