/*
 * Runs the achievement screen: a heading with a tally, and a scrolling list that holds the cards,
 * the button for clearing records and two statistics. The back button is made first because its
 * edges fix where the heading and list go. Clearing goes through a dialog, after which the cards
 * and labels are brought up to date in place instead of the scene being rebuilt.
 */
#include "frontend/AchievementScene.h"

#include "app/AchievementManager.h"
#include "app/Animation.h"
#include "app/LocalizeManager.h"
#include "app/Saved.h"
#include "frontend/CastleBackdrop.h"
#include "frontend/ScreenParts.h"
#include "stage/StageMap.h"
#include "widgets/HangingButton.h"

namespace game {

namespace {

constexpr float SIDE_MARGIN = 50;
// Used between the columns as well as between the rows.
constexpr float CARD_GAP = 15;
constexpr int COLUMNS = 2;
/// Above the first card and below the last, where the statistics are.
constexpr float ROOM_AROUND_CARDS = 165;

void backToTitle() {
    StageMap::gotoStartup(true, false);
}

/// Narrow cards need more lines.
float getCardHeight() {
    return visibleSize().width < 700 ? 122 : 106;
}

// The number is read once, at the call, so a label must be given a new text when the saved number
// changes.
std::string statistic(const std::string& key, const SavedNumber& number) {
    return formatText("%s : %d", localized(key), number.get());
}

}  // namespace

bool AchievementScene::init() {
    // Without the logos the screen does not open, and the title screen stays.
    if (!resources().loadSheet("Achievement_logo.plist")) {
        return false;
    }
    addCastleBackdrop(this, leftBottom(-200, 0));
    HangingButton* backBtn = addChild(HangingButton::createBack(backToTitle), 4);
    dropIn(backBtn);

    const float left = backBtn->getMaxX() + SIDE_MARGIN;
    const float right = visibleSize().width - SIDE_MARGIN;
    // This height is both the lower edge of the heading and the upper edge of the list.
    const float listTop = visibleSize().height - backBtn->myGetHeight() + 2;
    initHeading(left, right, listTop);
    initList({left, 0, right - left, listTop});

    leaveOnBackKey(this, backToTitle);
    playMusic("Audio_horror_tale.mp3");
    return true;
}

void AchievementScene::initHeading(float left, float right, float bottom) {
    const float middle = (left + right) / 2;
    auto* title = MyLabelTTF::create(localized("ACHIEVEMENT_SCENE_TITLE"), {.size = 20});
    auto* bar = create<Panel>("Startup_title_line_both.png", Rect{96, 21, 121, 8});
    // The bar is sized from the finished title, so a longer translation widens it: a title 100
    // wide gives a bar of 290.
    bar->setContentSize({title->myGetWidth() + 190, bar->myGetHeight()});
    fadeInFromNothing(addTo(this, bar, middleBottom(middle, bottom), 4), 0.3f);
    fadeInFromNothing(addTo(this, title, middleBottom(middle, bottom + 5), 4), 0.3f);

    processLbl_ = addChild(MyLabelTTF::create("", {.size = 18, .font = FIGURE_FONT}), 4);
    // Anchored at its bottom right corner, so the text grows to the left when the figures get
    // longer and the right edge stays in line.
    processLbl_->setAnchorPoint({1, 0});
    processLbl_->setPosition({right - 2, bottom + 3});
    fadeInFromNothing(processLbl_, 0.3f);
    refreshProcessLbl();
}

void AchievementScene::initList(const Rect& view) {
    std::vector<std::string> ids = AchievementManager::getAllAchivementID();
    // Accomplished ones come first, and within both groups the manager's order is kept.
    std::stable_partition(ids.begin(), ids.end(), AchievementManager::isAccomplished);
    // Rounds up, so that an odd last card gets a row of its own: 7 achievements make (7 + 1) / 2 =
    // 4 rows. With cards 106 high the content is then 4 * 121 + 165 = 649 high.
    const std::size_t rows = (ids.size() + COLUMNS - 1) / COLUMNS;
    const float height = static_cast<float>(rows) * (getCardHeight() + CARD_GAP) + ROOM_AROUND_CARDS;

    auto* scrollView = addTo(this, create<ScrollView>(view.size(), ScrollView::Direction::Vertical),
                             leftBottom(view.origin()), 3);
    containerLayer_ = scrollView->getContainer();
    containerLayer_->setContentSize({view.width, height});
    // Lines up the top of the content with the top of the view, so the list opens at its first
    // card. Content 649 high in a view of 500 gets the offset -149.
    scrollView->setContentOffset({0, view.height - height});
    slideIn(scrollView);

    // The order matters: the container already has its size, which the cards and the button are
    // placed by, and the statistics are stacked on the button and need it to exist.
    addCards(ids);
    addRemoveRecordBtn();
    showOrRefreshAnalysisLbls();
}

void AchievementScene::addCards(const std::vector<std::string>& ids) {
    const Size list = containerLayer_->getContentSize();
    // The two cards and the gap between them fill the list's width: 615 gives cards 300 wide.
    const Size card{(list.width - CARD_GAP) / COLUMNS, getCardHeight()};
    for (const std::string& id : ids) {
        // The number of cards added so far is the index of the next one, so the list fills row by
        // row. The sixth card has index 5 and goes to row 2, column 1.
        const std::size_t row = cards_.size() / COLUMNS;
        const std::size_t column = cards_.size() % COLUMNS;
        const float left = static_cast<float>(column) * (card.width + CARD_GAP);
        // The first row starts 20 below the top. The rest of ROOM_AROUND_CARDS, plus the gap after
        // the last row, stays free at the bottom for the button and statistics.
        const float top = list.height - 20 - static_cast<float>(row) * (card.height + CARD_GAP);
        cards_.push_back(addTo(containerLayer_, create<AchievementCard>(id, card), leftTop(left, top), 1));
    }
}

void AchievementScene::addRemoveRecordBtn() {
    MyButton* button = MyButton::create({.picture = "Common_btn2.png",
                                         .capInsets = PLATE_INSETS,
                                         .size = {123, 45},
                                         .title = localized("ACHIEVEMENT_SCENE_CLEAR_RECORD"),
                                         .fontSize = 20},
                                        [this] { clearRecordsClicked(); });
    const auto* bin = button->addProtectedChild(
        place(GameObject::create("Thumb_recycle.png"), leftMiddle(8, button->myGetHeight() / 2)));
    button->adjustWidthIfNeeded(bin->myGetWidth() + 16);
    // Moves the title right by half the bin's width and 1 more, so that it is centred in the space
    // beside the bin: a bin 30 wide moves it by 16.
    button->getTitleRenderer()->setPosition(button->getCenter() + Vec2{bin->myGetWidth() / 2 + 1, 0});
    removeRecordBtn_ =
        addTo(containerLayer_, button, rightBottom(containerLayer_->getContentSize().width - 2, 30), 1);
}

// Counts afresh from the manager at each call, so it must be called again once records change.
void AchievementScene::refreshProcessLbl() {
    const std::vector<std::string> ids = AchievementManager::getAllAchivementID();
    const auto accomplished = std::ranges::count_if(ids, AchievementManager::isAccomplished);
    processLbl_->setString(formatText("%d/%d", static_cast<int>(accomplished), static_cast<int>(ids.size())));
}

// The labels are made on the first call and reused later, so a refresh adds no second pair. They
// are stacked upwards from the button, the second placed by the upper edge of the first, so the
// first must have its text and place before that edge is read.
void AchievementScene::showOrRefreshAnalysisLbls() {
    if (!lowestIQLbl_) {
        lowestIQLbl_ = containerLayer_->addChild(MyLabelTTF::create("", {.size = 18}), 1);
        failCountLbl_ = containerLayer_->addChild(MyLabelTTF::create("", {.size = 18}), 1);
    }
    const float right = containerLayer_->getContentSize().width - 10;
    lowestIQLbl_->setString(statistic("ACHIEVEMENT_SCENE_LOWEST_IQ", Saved::lowestIQ));
    place(lowestIQLbl_, rightMiddle(right, removeRecordBtn_->getMaxY() + 40));
    failCountLbl_->setString(statistic("ACHIEVEMENT_SCENE_FAIL_COUNT", Saved::failureCount));
    place(failCountLbl_, rightMiddle(right, lowestIQLbl_->getMaxY() + 15));
}

void AchievementScene::clearRecordsClicked() {
    // The button stays within reach while the question is up: a second tap asks again instead of
    // piling a second question on the first.
    discard(confirmation_);
    confirmation_ = MyDialog::create(400);
    confirmation_->setContent(localized("ACHIEVEMENT_SCENE_CLEAR_RECORD_DESC"));
    confirmation_->addBtns({localized("NO"), localized("YES")});
    // The buttons are numbered in the order given to addBtns: 0 is the refusal, which only closes
    // the dialog, and 1 the consent.
    confirmation_->getButton(0)->setClickedFunc([this] { discard(confirmation_); });
    confirmation_->getButton(1)->setClickedFunc([this] {
        discard(confirmation_);
        clearRecords();
    });
    addTo(this, confirmation_, centered(screenCenter()), 300)->show();
}

// The records are cleared first, because the tally and statistics are read back afterwards. The
// cards are dimmed where they stand and are not sorted again; that is done only when the list is
// built.
void AchievementScene::clearRecords() {
    AchievementManager::clearAllRecords();
    for (AchievementCard* card : cards_) {
        card->dim();
    }
    playSound("Audio_misc_4.mp3");
    refreshProcessLbl();
    showOrRefreshAnalysisLbls();
}

}  // namespace game
