/*
 * Orders names in stage 2-1, where the money reads "$ 1,000.000" and buys the cheapest name, at $
 * 1,000,000, only once its dot has become a comma. orderCheapestName() places the order that is
 * refused, and playStage2_1() wins. After a refusal the tests restart before ordering again, and
 * the help shown grows with these failures. Other tests follow the way out of the stage, including
 * a next stage that cannot be loaded.
 */
#include "frontend/AchievementScene.h"
#include "frontend/StartupScene.h"
#include "stages/chapter2/Stage2_1Layer.h"
#include "support/Devices.h"
#include "support/StageChecks.h"
#include "walkthroughs/Stage2_1.h"

namespace support {
namespace {

using namespace stage2_1;
using Stage2_1 = GameTest;

TEST(Stage2_1Everywhere, CheapestNameIsAffordableOnceTheDotIsAComma) {
    onEveryDevice([](Driver& player) {
        player.openStage(2, 1);
        orderCheapestName(player);
        player.checkTexts();
        // Winning after a failed order shows that the restart makes the stage playable again.
        player.restart();
        playStage2_1(player);
        EXPECT_TRUE(player.earned("GoodTaste"));
        EXPECT_EQ(player.progress(), std::pair(2, 2));

        player.goToNext();
        player.waitForTextOf("STAGE2_1_OVER_2");
        player.checkTexts();
        EXPECT_TRUE(player.seesText("100%"));
        EXPECT_FALSE(player.seesTextOf("RROMPT"));
        // The stage must be left without any further tap, within 2 seconds.
        player.waitUntil([&] { return !player.isIn<game::Stage2_1Scene>(); }, "the next stage", 2);
    });
}

TEST(Stage2_1Wide, MoneyFitsItsTitleAndTheMessagesStandOffItsEdges) {
    for (const Locale locale : {Locale::English, Locale::SimplifiedChinese}) {
        Driver player({.locale = locale, .width = 1040});
        player.openStage(2, 1);
        const engine::Node& title = player.waitForText("$ 1,000.000");
        const engine::Rect money = title.getParent()->getWorldBoundingBox();
        // The frame follows the width of its title, with 15 points to spare.
        EXPECT_FLOAT_EQ(money.width, title.getContentSize().width + 15);
        orderCheapestName(player);
        EXPECT_FLOAT_EQ(player.waitForTextOf("MONEY_NOT_ENOUGH").getWorldBoundingBox().x, money.maxX() + 12);
        player.restart();
        orderCheapestName(player);
        // From the second failure on, the tip hangs to the right of the money, so the message
        // changes to the left side, at the same distance of 12.
        EXPECT_FLOAT_EQ(player.waitForTextOf("MONEY_NOT_ENOUGH").getWorldBoundingBox().maxX(), money.x - 12);
        EXPECT_FLOAT_EQ(player.findPicture("Stage2_tip.png").getWorldBoundingBox().x, money.maxX() + 11);
        player.screenshot(testing::PrintToString(player.device()) + "-2_1-tip");
    }
}

TEST_F(Stage2_1, EveryOtherOrderIsRefused) {
    struct Case {
        const char* item;
        int tapsOnMoney;
    };
    player.openStage(2, 1);
    // One tap on the money makes it $ 1,000,000, still too little for the names at 3,500,000 and
    // 5,000,000. Two taps leave even the cheapest name out of reach, since the second undoes the
    // first.
    for (const auto& [item, tapsOnMoney] :
         {Case{"Dragonsbane ($ 8,000,000)", 0}, Case{"Sir Dashing ($ 5,000,000)", 1},
          Case{"Kevin ($ 3,500,000)", 1}, Case{"Tumbleroot ($ 1,000,000)", 2}}) {
        SCOPED_TRACE(item);
        // The place is looked up before tapping because the text changes with the tap and could
        // not be found by it again.
        const engine::Vec2 money = player.placeOf(player.waitForText("$ 1,000.000"));
        for (int tap = 0; tap < tapsOnMoney; ++tap) {
            player.tap(money);
        }
        player.wait(0.5f);
        player.tapText(item);
        player.tapTextOf("OK");
        EXPECT_TRUE(player.seesTextOf("MONEY_NOT_ENOUGH"));
        player.restart();
    }
    EXPECT_FALSE(earned("GoodTaste"));
}

// The epilogue's white page takes every touch, so the stage may not stay behind a next stage that does not
// open.
TEST_F(Stage2_1, ANextStageThatDoesNotOpenLeavesForTheTitleScreen) {
    player.openStage(2, 1);
    // Broken content under the path of the next stage's map makes its loading fail. The error is
    // announced before the stage is won, so that it counts as expected when it occurs.
    player.platform().storage.files[engine::resources().pathOf("TMX_2_2.tmx")] = "<map";
    player.expectError("malformed resource: TMX_2_2.tmx");
    playStage2_1(player);
    player.goToNext();
    player.waitForScene<game::StartupScene>(15);
    // Opening another scene from the title screen shows that touches reach it and are no longer
    // taken by the white page.
    player.tapTextOf("ACHIEVEMENT_TITLE");
    player.waitForScene<game::AchievementScene>();
}

TEST_F(Stage2_1, AnOrderCannotBeMendedAfterwards) {
    player.openStage(2, 1);
    orderCheapestName(player);
    // The money is mended and the order confirmed again, but the order already placed decides the
    // attempt.
    player.tapText("$ 1,000.000");
    player.tapTextOf("OK");
    player.waitForFail();
    EXPECT_FALSE(earned("GoodTaste"));
}

TEST_F(Stage2_1, HelpGrowsWithTheFailures) {
    struct Failure {
        bool tip;
        bool fingerAfterRestart;
    };
    player.openStage(2, 1);
    // The tip appears from the second failure on. The finger shows only after the third restart
    // and is gone again after the fourth.
    for (const Failure expected : {Failure{false, false}, {true, false}, {true, true}, {true, false}}) {
        orderCheapestName(player);
        EXPECT_EQ(player.seesPicture("Stage2_tip.png"), expected.tip);
        player.restart();
        EXPECT_EQ(player.seesPicture("Finger.png"), expected.fingerAfterRestart);
        player.wait(2);
    }
    player.openHints();
    EXPECT_EQ(player.slapForHints(), 5);
    player.waitForPicture("PromptImage_2_1.png");
}

}  // namespace
}  // namespace support
