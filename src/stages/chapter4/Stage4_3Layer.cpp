/*
 * Runs a diary whose pages from 1 on are days, each changing a balance that cannot reach the price
 * of the map. Setting up a day rolls an event from the current balance, pays it and writes the
 * entry. Reaching day 4 unlocks swiping back, and each earlier day leafed back to then gets its
 * angry remark. Back at page 0 a confession replaces the sales pitch, turning forward stops
 * working, and tapping through the confession hands over the map and wins the stage.
 */
#include "stages/chapter4/Stage4_3Layer.h"

#include "app/Animation.h"
#include "stages/patterns/Gifts.h"
#include "stages/patterns/GoOnMarker.h"
#include "widgets/HangingButton.h"

namespace game {

REGISTER_SCENE(Stage4_3Scene);

namespace {

constexpr int MAP_PRICE = 200;
/// Once this day has been opened, pages can be swiped back. The days before it protest.
constexpr int FIRST_DAY_TO_TURN_BACK = 4;
constexpr Rect LEFT_PAGE{33, 83, 293, 331};
/// In points, to the right.
constexpr float BACK_SWIPE = 155;

// What can happen on a day, numbered as its texts are. The events before GOOD_JOB are odd jobs.
constexpr int GOOD_JOB = 4;
constexpr int MISHAP = 5;

int incomeOf(int event) {
    if (event == MISHAP) {
        return -40;
    }
    return event == GOOD_JOB ? 30 : 20;
}

/// The dice are loaded: the balance never falls below 0 and never reaches the price.
int rollEvent(int money) {
    // At 20 a mishap would leave -20, so a job is rolled instead and the balance becomes 40 or 50.
    // At 180 even an odd job would reach 200, so the day turns into a mishap and leaves 140.
    // Neither replacement can break the other bound: jobs are forced only below 40, mishaps only
    // from 170 up.
    const int event = MiscUtil::getRandom(1, MISHAP);
    const int balance = money + incomeOf(event);
    if (balance < 0) {
        return MiscUtil::getRandom(1, GOOD_JOB);
    }
    return balance >= MAP_PRICE ? MISHAP : event;
}

MyLabelTTF* createNote(const std::string& captionKey, const std::string& valueKey) {
    return MyLabelTTF::create(formatText("%s: %s", localized(captionKey), localized(valueKey)), {.size = 14});
}

}  // namespace

void Stage4_3Layer::initStageWithoutPhysics() {
    PagedBookLayer::initStageWithoutPhysics();
    initTouch();
}

void Stage4_3Layer::initPageN(int n) {
    if (n == 0) {
        initPage0();
    } else {
        initDay(n);
    }
}

void Stage4_3Layer::nextPageClicked() {
    // Keeps the reader on page 0 once the confession has begun.
    if (diaryRewritten_) {
        return;
    }
    // The page is turned before it is checked, so swiping unlocks on arrival at day 4. The flag is
    // never cleared, so it holds on the earlier days too.
    PagedBookLayer::nextPageClicked();
    if (getCurPage() == FIRST_DAY_TO_TURN_BACK) {
        swipeBackEnabled_ = true;
    }
}

void Stage4_3Layer::initPage0() {
    salesPitch_ = addPageTexts(0, "STAGE4_3_PAGE").right;
    addTo(leftPage(0), GameObject::create("Stage4_map_and_money.png"), centered(211, 136), 1);
}

void Stage4_3Layer::initDay(int day) {
    // The counter appears with the first day, and must exist before addMoney() uses it and its
    // cost label.
    if (!moneyBtn_) {
        initMoneyBtn();
    }
    addTo(leftPage(day), MyLabelTTF::create(localized("STAGE4_3_PAGE_R_LEFT", day), {.size = 30}),
          centered(LEFT_TEXT_CENTER), Z_TEXT);
    // Roll first, pay second: rollEvent() has to judge the balance as it was before this day's
    // income.
    const int event = rollEvent(money_);
    addMoney(incomeOf(event));
    addDayEntry(day, event, *addDayHeading(day, event));
}

GameObject* Stage4_3Layer::addDayHeading(int day, int event) {
    Layer* page = rightPage(day);
    const int look = event == MISHAP ? MiscUtil::getRandom(1, 2) : MiscUtil::getRandom(4, 6);
    auto* face =
        addTo(page, GameObject::create(formatText("Emoji_hero_%d.png", look)), centered(383, 349), 1);

    auto* weather =
        createNote("WEATHER", formatText("STAGE4_3_PAGE_R_WEATHER_%d", MiscUtil::getRandom(1, 3)));
    addTo(page, weather, leftBottom(face->getMaxX() + 5, face->getMinY() + 3), 1);
    auto* mood = createNote("MOOD", formatText("STAGE4_3_PAGE_R_MOOD_%d", event));
    // The mood starts 22 points after the weather's right edge, so the weather has to be placed
    // first, and a longer translation pushes the mood along.
    addTo(page, mood, leftMiddle(weather->getMaxX() + 22, weather->getMidY()), 1);
    return face;
}

void Stage4_3Layer::addDayEntry(int day, int event, const GameObject& face) {
    TalkBox2* entry = TalkBox2::createBelow(localized(formatText("STAGE4_3_PAGE_R_LABEL_%d", event)), 200);
    addTo(rightPage(day), entry, leftTop(face.getMinX(), face.getMinY() - 5), 1);
    if (day < FIRST_DAY_TO_TURN_BACK) {
        // Only days 1 to 3 are owed a remark; addSentenceWhenBack() later hangs it under this
        // bubble.
        unansweredEntries_[day] = entry;
    }

    const std::string income = localized("STAGE4_3_PAGE_R_INCOME", formatText("%d $", incomeOf(event)));
    addTo(rightPage(day), MyLabelTTF::create(income, {.size = 18}), leftMiddle(face.getMinX(), 125), 1);
}

void Stage4_3Layer::initMoneyBtn() {
    const float left = getParentScene()->getOptionLayer()->getBackBtn()->getMaxX() + 10;
    moneyBtn_ = HangingButton::create({.title = "$ 0", .width = 145});
    dropIn(addTo(this, moneyBtn_, leftTop(left, visibleSize().height + 1), 14));
    moneyCostLbl_ = addChild(MyLabelTTF::create("", {.size = 24, .color = RED}), 6);
}

void Stage4_3Layer::addMoney(int amount) {
    // It would go beside the counter where it is, but on the first day that is still above the screen.
    const float y = visibleSize().height + 1 - moneyBtn_->myGetHeight() / 2 - 6;
    moneyCostLbl_->setString(formatText("%+d", amount));
    place(moneyCostLbl_, leftMiddle(moneyBtn_->getMaxX() + 12, y));
    driftAway(moneyCostLbl_, 1);
    playSound("Audio_money_paid.mp3");
    money_ += amount;
    moneyBtn_->setTitleText(formatText("$ %d", money_));
}

void Stage4_3Layer::initTouch() {
    const auto grabsLeftPage = [this](const Touch& touch) {
        return swipeBackEnabled_ && canFlipBack() &&
               LEFT_PAGE.contains(getBook()->convertToNodeSpace(touch.location));
    };
    // Another finger may have turned a page in the meantime.
    const auto letGo = [this](const Touch& touch) {
        if (touch.travel().x > BACK_SWIPE && canFlipBack()) {
            flipBack();
        }
    };
    getBook()->listenToTouches({.swallows = true, .began = grabsLeftPage, .ended = letGo});
}

void Stage4_3Layer::turnedBackTo(int page) {
    if (page == 0) {
        reorderPage0();
        reportAchievement("ViolenceBeliever");
    } else {
        addSentenceWhenBack(page);
    }
}

void Stage4_3Layer::addSentenceWhenBack(int day) {
    if (!unansweredEntries_.contains(day)) {
        return;
    }
    // Extracting the entry settles the debt, so coming to the same day twice adds no second
    // remark. The check above matters, because an absent key would give an empty node without a
    // mapped value.
    const TalkBox2* entry = unansweredEntries_.extract(day).mapped();
    auto* remark =
        MyLabelTTF::create(localized(formatText("STAGE4_3_PAGE_R_ANGRY_%d", day)),
                           {.size = 14, .color = RED, .dimensions = {180, 0}, .hAlign = HAlign::Left});
    addTo(rightPage(day), remark, leftTop(entry->getMinX() + 10, entry->getMinY() - 5), 1);
}

void Stage4_3Layer::reorderPage0() {
    diaryRewritten_ = true;
    salesPitch_->setVisible(false);
    auto* confession = TypeWriterTTF::create(localized("STAGE4_3_PAGE_0_RIGHT_2"), pageTextStyle(RED));
    addTo(rightPage(0), confession, centered(RIGHT_TEXT_CENTER), 1);
    confession->setFinishedFunc([this] { confessionComplete_ = true; });
    confession->show(0.1f);

    goOnMarker_ = create<GoOnMarker>([this, confession] { confessionTapped(*confession); });
    addTo(rightPage(0), goOnMarker_, centered(553, 126), 101);
}

void Stage4_3Layer::confessionTapped(TypeWriterTTF& confession) {
    // A tap during the typing shows the rest of the text at once; a tap after the finish callback
    // has run hands over the map.
    if (confessionComplete_) {
        showGetMapMessageBox();
    } else {
        confession.showAll();
        goOnMarker_->triggered = false;  // it waits for one more tap
    }
}

void Stage4_3Layer::showGetMapMessageBox() {
    Node* dialog = showGift(*this, "STAGE4_3_MAP_GET", "Stage4_get_map.png");
    delayRun(2.5f, [this, dialog] {
        dialog->removeFromParent();
        gotoWin();
    });
}

}  // namespace game
