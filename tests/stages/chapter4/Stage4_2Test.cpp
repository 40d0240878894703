/*
 * Checks the book of stage 4-2: how a page looks while its leaf is turning, and that each wrong
 * suspect is crossed out while the stage can still be won afterwards.
 */
#include "support/GameTest.h"
#include "walkthroughs/Stage4_2.h"

namespace support {
namespace {

using namespace stage4_2;
using Stage4_2 = GameTest;

TEST_F(Stage4_2, ATurningLeafHidesTheNewPageAndTakesNoSecondTap) {
    player.openStage(4, 2);
    player.tapTextOf("NEXT_PAGE");
    player.tapTextOf("NEXT_PAGE");
    // Halfway through the turn the old left page still shows, while both right pages are hidden.
    EXPECT_TRUE(player.seesTextOf("STAGE4_2_PAGE_0_LEFT"));
    EXPECT_FALSE(player.seesTextOf("STAGE4_2_PAGE_0_RIGHT"));
    EXPECT_FALSE(player.seesTextOf("STAGE4_2_PAGE_1_RIGHT"));

    player.wait(0.7f);
    EXPECT_FALSE(player.seesTextOf("STAGE4_2_PAGE_0_LEFT"));
    EXPECT_TRUE(player.seesTextOf("STAGE4_2_PAGE_1_LEFT"));
    // Had the second tap counted, the book would not rest on page 1.
    EXPECT_FALSE(player.seesTextOf("NEXT_PAGE"));
}

TEST_F(Stage4_2, EverySuspectIsCrossedOutAndVellCanStillBeNamed) {
    player.openStage(4, 2);
    player.openHints();
    player.closeHints();
    for (const char* suspect : {"A.The monster", "B.The knight", "C.The lady", "D.A slime"}) {
        SCOPED_TRACE(suspect);
        turnPage(player);
        // The place is noted before the choice, to compare the height of the cross with it.
        const engine::Vec2 name = player.placeOf(player.waitForText(suspect));
        player.tap(name);
        player.tapPicture("Toggle_in.png");  // a chosen box stays chosen
        player.tapTextOf("SURE");
        EXPECT_NEAR(player.placeOf(player.waitForPicture("RedCross.png")).y, name.y, 2);
        player.restart();
    }
    playStage4_2(player);
}

}  // namespace
}  // namespace support
