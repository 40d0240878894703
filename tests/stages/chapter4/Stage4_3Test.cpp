/*
 * Leafs through the diary of stage 4-3, where turning a page forward brings a new day with an
 * income, and turning back far enough leads to page 0 and its confession. The fixture opens the
 * stage, so a test starts before day 1 and turnPages(4) reaches day 4. From there the tests go
 * back, since day 3 does not yet allow it. Money is read from the counter on the screen and not
 * from the game's state.
 */
#include <set>

#include "stage/StageMap.h"
#include "support/GameTest.h"
#include "walkthroughs/Stage4_2.h"
#include "walkthroughs/Stage4_3.h"

namespace support {
namespace {

using namespace stage4_3;
using engine::Vec2;
using stage4_2::turnPage;

class Stage4_3 : public GameTest {
protected:
    Stage4_3() { player.openStage(4, 3); }

    /// Backwards if negative.
    void turnPages(int count) {
        // A count of zero turns nothing; otherwise the sign picks the direction and the size the
        // number of turns.
        for (int turn = 0; turn < std::abs(count); ++turn) {
            (count > 0 ? turnPage : turnPageBack)(player);
        }
    }

    bool isOnDay(int day) { return player.seesTextOf("STAGE4_3_PAGE_R_LEFT", day); }

    int balance() {
        // The counter is recognised by its text, which starts with a dollar sign and a space.
        const engine::Node* counter = frontMostSeen([](engine::Node& node) {
            const auto* label = dynamic_cast<engine::Label*>(&node);
            return label && label->getString().starts_with("$ ");
        });
        // Dropping the first two characters turns "$ 150" into 150. With no counter in sight the
        // balance is 0.
        return counter ? std::stoi(static_cast<const engine::Label*>(counter)->getString().substr(2)) : 0;
    }
};

TEST_F(Stage4_3, HonestWorkNeverPaysForTheMap) {
    std::set<int> balances;
    std::set<int> incomes;
    for (int day = 1; day <= 200; ++day) {
        const int before = balance();
        turnPage(player);
        // The income is worked out from the counter, then compared with what the page itself
        // claims.
        const int income = balance() - before;
        EXPECT_TRUE(player.seesTextOf("STAGE4_3_PAGE_R_INCOME", engine::formatText("%d $", income)));
        player.checkTexts();
        balances.insert(balance());
        incomes.insert(income);
    }
    EXPECT_GE(*balances.begin(), 0);
    // The sets are sorted, so their ends are the lowest and the highest balance of the 200 days.
    EXPECT_EQ(*balances.rbegin(), 190);
    // Equality asks for more than no other income: each of the three must also have occurred.
    EXPECT_EQ(incomes, (std::set{-40, 20, 30}));
}

TEST_F(Stage4_3, TheFirstDayNeverLeadsIntoDebt) {
    // One visit could miss an unlucky first day, so the stage is opened afresh twenty times.
    for (int visit = 0; visit < 20; ++visit) {
        turnPage(player);
        EXPECT_GT(balance(), 0);
        player.open([] { game::StageMap::gotoStage(4, 3); });
    }
}

TEST_F(Stage4_3, TheFirstWageIsSeenThoughTheCounterIsStillAboveTheScreen) {
    player.tapTextOf("NEXT_PAGE");
    player.wait(0.2f);
    // The format writes the sign too, so 30 is looked for as +30.
    EXPECT_TRUE(player.seesText(engine::formatText("%+d", balance())));
}

TEST_F(Stage4_3, OnlyALongSwipeFromTheLeftPageTurnsBackAndNotBeforeDayFour) {
    turnPages(3);
    turnPages(-1);
    // On day 3 the turn back must have no effect.
    EXPECT_TRUE(isOnDay(3));

    turnPages(1);
    // Four swipes that must fail on day 4: one of only 155 units, one to the left, one that starts
    // on the right page, and one too low on the screen.
    for (const auto& [from, to] : {std::pair<Vec2, Vec2>{{200, 240}, {355, 240}},
                                   {{380, 240}, {120, 240}},
                                   {{420, 240}, {700, 240}},
                                   {{200, 40}, {500, 40}}}) {
        player.swipe(from, to);
        EXPECT_TRUE(isOnDay(4)) << from.x << " to " << to.x;
    }
    // 356 - 200 = 156, one unit more than the first swipe above, turns the leaf.
    player.swipe({200, 240}, {356, 240});
    player.wait(0.7f);
    EXPECT_TRUE(isOnDay(3));
}

TEST_F(Stage4_3, ADayIsPaidOnceAndProtestsOnce) {
    turnPages(4);
    const int earnings = balance();
    // The days go 4, 3, 4, 3, so day 3 is reached three times in all, yet there is one protest and
    // no further pay.
    for (const int count : {-1, 1, -1}) {
        turnPages(count);
    }
    EXPECT_EQ(balance(), earnings);
    EXPECT_EQ(nodesWhere(withText(player.textOf("STAGE4_3_PAGE_R_ANGRY_3"))).size(), 1U);
}

TEST_F(Stage4_3, TheDiaryConfessesBeforeTheLastLeafRustles) {
    turnPages(4);
    turnPages(-3);
    // Day 1 is open now; forgetting the sounds leaves just those of the leaf that leads to page 0.
    player.forgetSounds();
    turnPages(-1);
    EXPECT_EQ(player.heardAmong({"Audio_misc_4.mp3", "Audio_menu_show.mp3"}),
              (std::vector<std::string>{"Audio_misc_4.mp3", "Audio_menu_show.mp3"}));
    EXPECT_TRUE(earned("ViolenceBeliever"));
}

TEST_F(Stage4_3, TwoFingersTurnOnlyOneLeaf) {
    turnPages(4);
    turnPages(-3);
    for (const int finger : {0, 1}) {
        player.fingerDown(finger, {200, 240});
        player.slideFinger(finger, {450, 240});
    }
    // Both fingers stay down until both slides are done, so the second swipe falls into the turn
    // that the first began.
    player.fingerUp(0);
    player.fingerUp(1);
    player.waitForTextOf("STAGE4_3_PAGE_0_LEFT");
}

TEST_F(Stage4_3, TheConfessionEndsTheLeafingAndCanBeHurried) {
    turnPages(4);
    turnPages(-4);
    turnPages(1);
    // On page 0 after the confession has begun, turning forward must no longer lead to day 1.
    EXPECT_FALSE(isOnDay(1));

    player.tap(Vec2{20, 20});
    EXPECT_TRUE(player.seesTextOf("STAGE4_3_PAGE_0_RIGHT_2"));
    EXPECT_FALSE(player.seesTextOf("STAGE4_3_MAP_GET"));

    player.tap(Vec2{20, 20});
    player.tap(Vec2{20, 20});
    // Two taps in a row must not hand out the map twice.
    EXPECT_EQ(player.countPictures("Stage4_get_map.png"), 1);
    player.waitForWin();
}

}  // namespace
}  // namespace support
