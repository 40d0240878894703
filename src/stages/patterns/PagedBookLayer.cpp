/*
 * Shows a book whose pages are built when first opened and turned by an animated leaf. Both
 * directions end in turnLeaf, which hides the current page, plays the frames and, once they are
 * through, shows it and calls pageTurned. curPage_ changes before the leaf starts, so the hooks
 * already see the new page. While turning_ is set the button is off and canFlipBack is false,
 * which keeps turns from overlapping.
 */
#include "stages/patterns/PagedBookLayer.h"

#include "app/Animation.h"
#include "widgets/HangingButton.h"

namespace game {

namespace {

constexpr const char* TURN_SOUND = "Audio_menu_show.mp3";
constexpr float FRAME_TIME = 0.15f;
constexpr int Z_LEAF = 4;

/// From right to left.
const std::vector<std::string> LEAF_FRAMES = numberedFrames("Stage4_book2_frame_%d.png", 1, 4);

}  // namespace

void PagedBookLayer::initStageWithoutPhysics() {
    nextPageBtn_ =
        HangingButton::create({.title = localized("NEXT_PAGE"), .width = 145, .clickSound = TURN_SOUND},
                              [this] { nextPageClicked(); });
    addTo(this, nextPageBtn_, middleTop(screenCenter().x, visibleSize().height + 2), 2);
    book_ = addScenery("Stage4_book2.png", centered(screenCenter()), 1);
    buildPageIfNew(0);
    for (const std::string& leaf : LEAF_FRAMES) {
        resources().preload(leaf);
    }
}

void PagedBookLayer::buildPageIfNew(int n) {
    if (!leftPages_.contains(n)) {
        // Both layers are stored before initPageN, because leftPage and rightPage use at(), which
        // throws for a page not yet in the map.
        leftPages_[n] = book_->addChild(create<Layer>(), 1);
        rightPages_[n] = book_->addChild(create<Layer>(), 1);
        initPageN(n);
    }
}

LabelStyle PagedBookLayer::pageTextStyle(Color color) {
    return {
        .size = 16, .color = color, .dimensions = {209, 249}, .hAlign = HAlign::Left, .vAlign = VAlign::Top};
}

PagedBookLayer::PageTexts PagedBookLayer::addPageTexts(int n, const std::string& keyPrefix) const {
    const auto text = [&](const char* side) {
        return MyLabelTTF::create(localized(formatText("%s_%d_%s", keyPrefix, n, side)), pageTextStyle());
    };
    return {.left = addTo(leftPage(n), text("LEFT"), centered(LEFT_TEXT_CENTER), Z_TEXT),
            .right = addTo(rightPage(n), text("RIGHT"), centered(RIGHT_TEXT_CENTER), Z_TEXT)};
}

void PagedBookLayer::nextPageClicked() {
    // From page 0 to 1, right page 0 goes at once, while left page 0 stays until the leaf has come
    // down on it.
    rightPage(curPage_)->setVisible(false);
    buildPageIfNew(++curPage_);
    turnLeaf(LEAF_FRAMES, leftPage(curPage_ - 1));
}

void PagedBookLayer::flipBack() {
    leftPage(curPage_)->setVisible(false);
    turnedBackTo(--curPage_);
    // A forward turn gets this sound from the button's clickSound.
    playSound(TURN_SOUND);
    // curPage_ is already lowered, so + 1 names the page being left.
    turnLeaf({LEAF_FRAMES.rbegin(), LEAF_FRAMES.rend()}, rightPage(curPage_ + 1));
}

void PagedBookLayer::turnLeaf(const std::vector<std::string>& frames, Layer* covered) {
    turning_ = true;
    nextPageBtn_->forceCancel();  // another finger may be resting on it
    nextPageBtn_->setTouchEnabled(false);
    showCurPage(false);

    const auto land = [this, covered] {
        covered->setVisible(false);
        showCurPage(true);
        // The turn is over before pageTurned runs, so an override may flip again or disable the
        // button.
        turning_ = false;
        nextPageBtn_->setTouchEnabled(true);
        pageTurned();
    };
    // A leaf made for each turn and dropped after it, rather than one kept hidden: it plays the same.
    GameObject* leaf = addTo(book_, GameObject::create(frames.front()), centered(book_->getCenter()), Z_LEAF);
    leaf->runAction(sequence(animate(frames, FRAME_TIME), call(land), removeSelf()));
}

void PagedBookLayer::showCurPage(bool shown) const {
    leftPage(curPage_)->setVisible(shown);
    rightPage(curPage_)->setVisible(shown);
}

}  // namespace game
