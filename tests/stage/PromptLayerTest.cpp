/*
 * Plays through the hint dialog of the practice stage: slaps at Vell, the pages that coins pay
 * for, the cat, the demonstrating hand and the fit of the texts. Each test calls open() first, so
 * that the curtain is out of the way, and then openHints(). Where a test opens the stage more than
 * once, stored values such as coins and the demonstrations left carry over from one opening to the
 * next, and that is what it checks.
 */
#include "stage/PracticeStage.h"
#include "stage/PromptLayer.h"
#include "support/TextFaults.h"

namespace support {
namespace {

using namespace game;

using Hints = PracticeStage;

TEST_F(Hints, OnlyDiagonalSwipesNearVellAreSlaps) {
    open();
    player.openHints();
    const Rect vell = scene().getPromptLayer()->getVell()->getWorldBoundingBox();
    // Both diagonal swipes end short of the rectangle: from 90 left of it, 60 of travel ends 30
    // away and is no slap; from 70 left it ends 10 away and counts.
    for (const auto& [start, travel, slaps] : {std::tuple{vell.middle(), Vec2{200, 10}, 0},
                                               std::tuple{vell.origin() - Vec2{90, 0}, Vec2{60, 60}, 0},
                                               std::tuple{vell.origin() - Vec2{70, 0}, Vec2{60, 60}, 1}}) {
        player.swipe(start, start + travel);
        EXPECT_EQ(player.timesHeard("Audio_slap.mp3"), slaps);
    }
    // The practice stage asks for 3 slaps and one was counted above, so 2 remain. Afterwards the
    // count left reads 3, not 0.
    EXPECT_EQ(player.slapForHints(), 2);
    EXPECT_TRUE(earned("Prompt"));
    EXPECT_TRUE(player.seesTextOf("PROMPT_COUNT_LEFT", 3));
}

TEST_F(Hints, CoinsOpenAsManyPagesAsThereArePictures) {
    player.setCoins(100);
    open();
    player.openHints();
    player.payForHints();
    EXPECT_EQ(player.coins(), 0);
    const auto arrows = player.findAll<MyButton>();
    // Among the buttons found, the one mirrored to a horizontal scale of -1 leads forward.
    const auto next = std::ranges::find(arrows, -1.0f, &MyButton::getScaleX);
    // The third tap comes on the last page and must stay there instead of wrapping round.
    for (const char* page : {"2/3", "3/3", "3/3"}) {
        player.tap(**next);
        EXPECT_TRUE(player.seesText(page));
    }
    player.wait(1);
    EXPECT_NEAR(player.placeOf(player.findPicture("Vell_3.png")).x, 397.5, 0.1);
}

TEST_F(Hints, TheCatPaysOnceEverAndTwentyTapsAreAnAchievement) {
    // The first ten taps bring the 100 coins and the twenty of the second opening add nothing. The
    // achievement is still missing when the dialog opens again, so ten taps do not earn it.
    for (const int taps : {10, 20}) {
        open();
        player.openHints();
        EXPECT_FALSE(earned("Lidpeeker"));
        for (int tap = 0; tap < taps; ++tap) {
            player.tapPicture("Prompt_cat.png");
        }
        EXPECT_EQ(player.coins(), 100);
    }
    EXPECT_TRUE(earned("Lidpeeker"));
}

TEST_F(Hints, TheSlapIsDemonstratedOnlyTheFirstFewTimes) {
    // With one demonstration left, the first opening uses it up and the second must show no
    // finger.
    player.store(Saved::slapDemosLeft, 1);
    for (const bool demonstrated : {true, false}) {
        open();
        player.openHints();
        EXPECT_EQ(player.happensWithin(2, [this] { return player.seesPicture("Finger.png"); }), demonstrated);
    }
}

// The hand sweeps from the developer's top corners down over him: it must leave the heading above him, the
// count beside him and the caption under him readable where each stroke begins and where it comes to rest.
TEST_F(Hints, TheDemonstratingHandLeavesTheTextsAroundTheDeveloperClearAtBothEndsOfEachStroke) {
    for (const Locale locale : {Locale::English, Locale::SimplifiedChinese, Locale::TraditionalChinese}) {
        player.device().locale = locale;
        // Stored anew for each language, since a demonstration uses up the one that is left.
        player.store(Saved::slapDemosLeft, 1);
        player.launch();
        // Empty settings replace the 3 slaps that open() passes by default; the count then reads
        // 255, as looked up below.
        open({}, {});
        player.openHints();
        const std::vector<std::string> texts{player.textOf("PROMPT_WAY_1"),
                                             player.textOf("PROMPT_COUNT_LEFT", 255),
                                             player.textOf("PROMPT_DEVELOPER")};
        std::vector<std::pair<Rect, Rect>> strokes;
        // Samples the hand frame by frame. Within a stroke its top only sinks, so a top higher
        // than in the frame before begins a new stroke: tops of 300, 280, 300 make two. Starting
        // from 0 lets the first frame open the first stroke, and waiting up to 2 seconds bridges
        // the pause between strokes.
        for (float lastTop = 0; player.happensWithin(2, [this] { return player.seesPicture("Finger.png"); });
             player.waitFrames(1)) {
            const Rect hand = *seenArea(player.findPicture("Finger.png"));
            if (hand.maxY() > lastTop) {
                strokes.emplace_back(hand, hand);
            }
            // Overwritten each frame, so that it ends as the place where the stroke came to rest.
            strokes.back().second = hand;
            lastTop = hand.maxY();
        }
        // Without this, a hand that was never seen would leave the loops below nothing to check.
        ASSERT_EQ(strokes.size(), 2U);
        for (const auto& [begins, rests] : strokes) {
            for (const Rect& hand : {begins, rests}) {
                for (const std::string& text : texts) {
                    const Rect ink =
                        inkOnScreen(dynamic_cast<const engine::Label&>(player.waitForText(text)));
                    EXPECT_FALSE(hand.intersects(ink)) << text;
                }
            }
        }
    }
}

TEST_F(Hints, TheDialogFitsItsTextsInEveryLanguage) {
    for (const Locale locale : {Locale::English, Locale::SimplifiedChinese, Locale::TraditionalChinese}) {
        player.device().locale = locale;
        player.launch();
        open({}, {});
        player.openHints();
        player.checkTexts();
        player.wait(0.7f);
        for (int slap = 0; slap < 12; ++slap) {
            player.slap();
            player.checkTexts();
        }
    }
}

}  // namespace
}  // namespace support
