/*
 * Shows the chapters reached so far as a scrolling list of thumbnails over the castle, with the
 * joke modes at its lower end. getRowCount() governs both the height of the list and the rows put
 * into it, so the two agree. The headings and thumbnails are collected in fadingNodes_, which
 * scrollViewDidScroll() fades near the screen's edges while it stores the offset for the next
 * visit. A touch on a thumbnail also reaches the list, so drags have to be told from clicks.
 */
#include "frontend/StageSelectScene.h"

#include "app/LocalizeManager.h"
#include "app/Saved.h"
#include "frontend/CastleBackdrop.h"
#include "frontend/ScreenParts.h"
#include "widgets/HangingButton.h"
#include "widgets/MyLabelTTF.h"

namespace game {

namespace {

constexpr float TOP_MARGIN = 20;
/// Holds the joke modes.
constexpr float BOTTOM_MARGIN = 140;
constexpr float RIGHT_MARGIN = 10;
constexpr float LOGIC_WIDTH = 640;
constexpr float CASTLE_INTO_SCROLL_WIDTH = 440;
constexpr float GAP_X_SCREEN_WITH_SCREEN = 16;
constexpr float GAP_Y_TITLE_WITH_SCREEN = 18;
constexpr float GAP_Y_SCREEN_WITH_NEXT_TITLE = 25;
// Comes to 181, the distance from the top of one heading to the next.
constexpr float ROW_PITCH = 30 + GAP_Y_TITLE_WITH_SCREEN + 108 + GAP_Y_SCREEN_WITH_NEXT_TITLE;
/// What comes this close to the top or the bottom of the screen begins to fade.
constexpr float FADE_MARGIN = 30;
/// A finger that has gone this far up or down lets go of its thumbnail.
constexpr float DRAG_CANCEL_DISTANCE = 50;

/// By chapter. The last row is the final stage.
constexpr std::array STAGES_IN_ROW{3, 2, 2, 3, 3, 3, 3, 3, 3, 1};
constexpr int FINAL_ROW = STAGES_IN_ROW.size();
constexpr bool ALL_UNLOCKED = ConfigManager::IS_ALL_UNLOCK_TEST_MODE;

// Shared through the Director, so it outlives the scene. It is empty until a list has reported its
// first scroll.
struct ScrollMemory {
    std::optional<float> offset;
};

struct JokeMode {
    const char* key;
    void (*open)();
    const char* clickSound = CLICK_SOUND;
};

int getRowCount() {
    // Held to 0 to 10, so STAGES_IN_ROW.at() is not asked for a row beyond the last.
    return ALL_UNLOCKED ? FINAL_ROW : std::clamp(StageMap::getProgress().chapter, 0, FINAL_ROW);
}

float getScrollContentHeight() {
    // One row needs 20 + 140 + 181 = 341. On a higher screen the list takes the screen's height
    // instead, so that a short list still hangs from the top.
    return std::max(TOP_MARGIN + BOTTOM_MARGIN + ROW_PITCH * static_cast<float>(getRowCount()),
                    visibleSize().height);
}

bool isOffered(StageIndex index) {
    // The final row needs no test of its own, because getRowCount() includes it only when the
    // progress has come that far.
    return ALL_UNLOCKED || index.chapter == FINAL_ROW ||
           StageMap::isStageTouchable(index.chapter, index.stage);
}

std::string thumbnailOf(StageIndex index) {
    const std::string picture = index.chapter == FINAL_ROW
                                    ? "Startup_screen_end_2.png"
                                    : formatText("Startup_screen_%d_%d.png", index.chapter, index.stage);
    return resources().exists(picture) ? picture : "StageEnd_screen_frame.png";
}

std::vector<JokeMode> unlockedModes() {
    if (!ALL_UNLOCKED && !Saved::relationshipGrewTwice.get()) {
        return {};
    }
    std::vector<JokeMode> modes{{"SIMPLE_MODE", StageMap::gotoSimpleMode},
                                {"HARD_MODE", StageMap::gotoHardMode, ""}};
    // The third mode needs both flags, since without the first one the function has already
    // returned an empty list.
    if (ALL_UNLOCKED || Saved::relationshipGrewThrice.get()) {
        modes.push_back({"RICH_MODE", StageMap::gotoRichMode});
    }
    return modes;
}

MyButton* createModeButton(const JokeMode& mode) {
    MyButton* button = MyButton::create({.picture = "Common_btn.png",
                                         .capInsets = PLAIN_BUTTON_INSETS,
                                         .size = {120, 50},
                                         .title = localized(mode.key),
                                         .fontSize = 20,
                                         .zoomsWhenPressed = true,
                                         .clickSound = mode.clickSound},
                                        mode.open);
    button->adjustWidthIfNeeded();
    return button;
}

void backToTitle() {
    StageMap::gotoStartup(false, false);
}

}  // namespace

bool StageSelectScene::init() {
    const float width = visibleSize().width;
    // Once dropped on a narrow screen the margin was to stay dropped; the width never changes while we run.
    const float listLeft = width - (width < 645 ? 0 : RIGHT_MARGIN) - LOGIC_WIDTH;
    // On a screen 800 wide the list starts at 800 - 10 - 640 = 150 and the castle's right edge
    // lies at 590, behind the list, whose z is 3.
    addCastleBackdrop(this, rightBottom(listLeft + CASTLE_INTO_SCROLL_WIDTH, 0));
    initScrollView(listLeft);
    initScrollViewContent();
    initOtherModeContent();
    initBackBtn();
    // On the scene itself rather than on an empty layer of its own: the key is heard the same.
    leaveOnBackKey(this, backToTitle);
    playMusic(TITLE_MUSIC);
    return true;
}

void StageSelectScene::initScrollView(float left) {
    const Size view{LOGIC_WIDTH, visibleSize().height};
    scrollView_ =
        addTo(this, create<ScrollView>(view, ScrollView::Direction::Vertical), leftBottom(left, 0), 3);
    scrollView_->setClippingEnabled(false);
    scrollView_->getContainer()->setContentSize({LOGIC_WIDTH, getScrollContentHeight()});
    scrollView_->setDelegate(this);
    // The offset at which the list's top meets the screen's top: a list 1970 high on a screen 360
    // high gives -1610.
    const float topOfList = view.height - getScrollContentHeight();
    // The view keeps the remembered offset within the list's ends, which a new row may have moved.
    scrollView_->setContentOffset({0, Director::get().shared<ScrollMemory>().offset.value_or(topOfList)});
    slideIn(scrollView_);
    listenToTouches({.moved = [this](const Touch& touch) { onScrollTouchMoved(touch); }});
}

void StageSelectScene::initScrollViewContent() {
    float top = getScrollContentHeight() - TOP_MARGIN;
    for (int chapter = 1; chapter <= getRowCount(); ++chapter) {
        const float thumbnailTop = addHeading(chapter, top) - GAP_Y_TITLE_WITH_SCREEN;
        // Stops at the first stage that is not offered, so the stages after it in the chapter do
        // not appear either.
        for (int stage = 1; stage <= STAGES_IN_ROW.at(chapter - 1) && isOffered({chapter, stage}); ++stage) {
            addThumbnail({chapter, stage}, thumbnailTop);
        }
        top -= ROW_PITCH;
    }
}

float StageSelectScene::addHeading(int chapter, float top) {
    auto* label = MyLabelTTF::create(localized(formatText("STAGE_SELECT_TITLE_%d", chapter)), {.size = 18});
    auto* bar = create<Panel>("Startup_title_line.png", Rect{96, 21, 129, 8});
    // The text starts 99 into the bar, so a bar 109 wider than the text leaves 10 free after it.
    bar->setContentSize({label->myGetWidth() + 109, bar->myGetHeight()});
    fadingNodes_.push_back(addTo(scrollView_->getContainer(), bar, leftTop(3, top), 1));
    fadingNodes_.push_back(addTo(scrollView_->getContainer(), label, leftBottom(102, bar->getMinY() + 5), 1));
    return bar->getMinY();
}

void StageSelectScene::addThumbnail(StageIndex index, float top) {
    MyButton* button =
        MyButton::create({.picture = thumbnailOf(index)}, [this, index] { thumbnailClicked(index); });
    // The list can be dragged by its thumbnails.
    button->mySetSwallow(false);
    // Remembered from the start of the touch, so that onScrollTouchMoved() can cancel the button
    // once the touch turns into a drag.
    button->touchBeganFunc = [this](MyButton* touched) { touchedStageBtn_ = touched; };
    // Stage 1 starts at 34. With a thumbnail 180 wide, stage 2 starts at 34 + 180 + 16 = 230.
    const float left =
        34 + static_cast<float>(index.stage - 1) * (button->myGetWidth() + GAP_X_SCREEN_WITH_SCREEN);
    fadingNodes_.push_back(addTo(scrollView_->getContainer(), button, leftTop(left, top), 1));
}

void StageSelectScene::initOtherModeContent() {
    const std::vector<JokeMode> modes = unlockedModes();
    const MyButton* leftmost = nullptr;
    // Goes from the last mode to the first, because each button is placed by its right edge, 20
    // left of the one before, and widths vary with the titles. On the screen they still read in
    // the order of the list.
    for (auto mode = modes.rbegin(); mode != modes.rend(); ++mode) {
        const float right = leftmost ? leftmost->getMinX() - 20 : LOGIC_WIDTH - 30;
        leftmost = addTo(scrollView_->getContainer(), createModeButton(*mode), rightMiddle(right, 55), 1);
    }
    // Without any mode there is no button to align the caption with, and none is added.
    if (leftmost) {
        addTo(scrollView_->getContainer(), MyLabelTTF::create(localized("OTHER_MODE"), {.size = 20}),
              leftBottom(leftmost->getMinX(), leftmost->getMaxY() + 3), 1);
    }
}

void StageSelectScene::initBackBtn() {
    // At 763 the list starts at 763 - 10 - 640 = 113, which is the least room the hanging button
    // is given.
    if (visibleSize().width >= 763) {
        addChild(HangingButton::createBack(backToTitle), 4);
        return;
    }
    // There is no room beside the list for the hanging kind.
    MyButton* button = MyButton::create(
        {.picture = "Corner_rb.png", .capInsets = {0, 0, 34, 34}, .size = {50, 50}}, backToTitle);
    button->addProtectedChild(
        place(create<Sprite>("Thumb_back.png"), centered(button->getCenter() + Vec2{-4, 1})));
    addTo(this, button, leftTop(0, visibleSize().height), 4);
}

void StageSelectScene::thumbnailClicked(StageIndex index) const {
    // The same touch can scroll the list and end on a thumbnail; in that case no stage opens.
    if (scrollView_->isTouchMoved()) {
        return;
    }
    if (index.chapter == FINAL_ROW) {
        StageMap::gotoEndContentStage();
    } else {
        StageMap::gotoStage(index.chapter, index.stage);
    }
}

void StageSelectScene::onScrollTouchMoved(const Touch& touch) {
    if (touchedStageBtn_ && std::abs(touch.travel().y) > DRAG_CANCEL_DISTANCE) {
        // The pointer is cleared in the same step, so further moves of this touch do not cancel
        // the button again.
        std::exchange(touchedStageBtn_, nullptr)->forceCancel();
    }
}

void StageSelectScene::scrollViewDidScroll(ScrollView& view) {
    updateScrollContentOpacity();
    // Stored on every scroll, so nothing has to be done when the scene is left.
    Director::get().shared<ScrollMemory>().offset = view.getContentOffset().y;
}

void StageSelectScene::updateScrollContentOpacity() {
    for (Node* node : fadingNodes_) {
        const Rect box = node->getWorldBoundingBox();
        // Counts from 30 inside the screen, at whichever edge the box is closer to or further
        // past. A box 108 high whose top is 24 above the screen gives 30 + 24 = 54, so half of it
        // is left and the opacity is 127. At 108 or more it is gone, and a negative value leaves
        // it full.
        const float intoMargin = FADE_MARGIN + std::max(box.maxY() - visibleSize().height, -box.y);
        node->setOpacity(static_cast<int>(255 * std::clamp(1 - intoMargin / box.height, 0.0f, 1.0f)));
    }
}

}  // namespace game
