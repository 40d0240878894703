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
    for (const auto& [start, travel, slaps] : {std::tuple{vell.middle(), Vec2{200, 10}, 0},
                                               std::tuple{vell.origin() - Vec2{90, 0}, Vec2{60, 60}, 0},
                                               std::tuple{vell.origin() - Vec2{70, 0}, Vec2{60, 60}, 1}}) {
        player.swipe(start, start + travel);
        EXPECT_EQ(player.timesHeard("Audio_slap.mp3"), slaps);
    }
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
    const auto next = std::ranges::find(arrows, -1.0f, &MyButton::getScaleX);
    for (const char* page : {"2/3", "3/3", "3/3"}) {
        player.tap(**next);
        EXPECT_TRUE(player.seesText(page));
    }
    player.wait(1);
    EXPECT_NEAR(player.placeOf(player.findPicture("Vell_3.png")).x, 397.5, 0.1);
}

TEST_F(Hints, TheCatPaysOnceEverAndTwentyTapsAreAnAchievement) {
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
    player.store(Saved::slapDemosLeft, 1);
    for (const bool demonstrated : {true, false}) {
        open();
        player.openHints();
        EXPECT_EQ(player.happensWithin(2, [this] { return player.seesPicture("Finger.png"); }), demonstrated);
    }
}

TEST_F(Hints, TheDemonstratingFingerSetsOffClearOfTheHeadingAndTheCount) {
    for (const Locale locale : {Locale::English, Locale::SimplifiedChinese, Locale::TraditionalChinese}) {
        player.device().locale = locale;
        player.store(Saved::slapDemosLeft, 1);
        player.launch();
        open({}, {});
        player.openHints();
        const std::vector<std::string> texts{player.textOf("PROMPT_WAY_1"),
                                             player.textOf("PROMPT_COUNT_LEFT", 255)};
        std::vector<Rect> starts;
        for (float lastTop = 0; player.happensWithin(2, [this] { return player.seesPicture("Finger.png"); });
             player.waitFrames(1)) {
            const Rect finger = *seenArea(player.findPicture("Finger.png"));
            if (finger.maxY() > lastTop) {
                starts.push_back(finger);
            }
            lastTop = finger.maxY();
        }
        ASSERT_EQ(starts.size(), 2U);
        for (const Rect& finger : starts) {
            for (const std::string& text : texts) {
                const Rect ink = inkOnScreen(dynamic_cast<const engine::Label&>(player.waitForText(text)));
                EXPECT_FALSE(finger.intersects(ink)) << text;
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
