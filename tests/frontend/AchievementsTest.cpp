#include "frontend/FrontEndTest.h"

namespace support {
namespace {

class Achievements : public FrontEndTest {
protected:
    void SetUp() override {
        player.store(Saved::accomplished("RichMan"), true);
        player.store(Saved::accomplished("Bug"), true);
        player.store(Saved::failureCount, 12);
        player.store(Saved::lowestIQ, -50);
        openTitleScreen();
        openAchievements(player);
        player.wait(0.5f);
    }

    bool seesStatistics(int failures, int lowestIQ) {
        return player.seesText(
                   formatText("%s : %d", player.textOf("ACHIEVEMENT_SCENE_FAIL_COUNT"), failures)) &&
               player.seesText(formatText("%s : %d", player.textOf("ACHIEVEMENT_SCENE_LOWEST_IQ"), lowestIQ));
    }

    void answerClearing(const std::string& answer) {
        const Node& bin = player.findPicture("Thumb_recycle.png");
        scrollTo(player, bin);
        // A second tap must not leave a second question behind.
        player.tap(bin);
        player.tap(bin);
        player.wait(0.5f);
        player.tapTextOf(answer);
        EXPECT_FALSE(player.seesTextOf("ACHIEVEMENT_SCENE_CLEAR_RECORD_DESC"));
    }
};

TEST_F(Achievements, ListsTheAccomplishedFirstAndDimsTheRest) {
    EXPECT_TRUE(player.seesText("2/40"));
    const Node& first = player.waitForPicture("Bug.png", 0);
    const Node& second = player.waitForPicture("RichMan.png", 0);
    const Node& third = player.waitForPicture("NotSkip.png", 0);
    EXPECT_LT(player.placeOf(first).x, player.placeOf(second).x);
    EXPECT_LT(player.placeOf(third).y, player.placeOf(second).y);
    EXPECT_EQ(second.getOpacity(), 255);
    EXPECT_EQ(third.getOpacity(), 50);
    EXPECT_EQ(player.countPictures("Check.png"), 2);
}

TEST_F(Achievements, AreClearedOnlyOnAYes) {
    answerClearing("NO");
    EXPECT_TRUE(earned("Bug"));
    EXPECT_TRUE(seesStatistics(12, -50));

    answerClearing("YES");
    EXPECT_FALSE(earned("Bug"));
    EXPECT_TRUE(seesStatistics(0, 250));
    EXPECT_TRUE(player.seesText("0/40"));
    EXPECT_EQ(player.findPicture("Bug.png").getOpacity(), 50);
    EXPECT_TRUE(player.findPictures("Check.png").empty());
    EXPECT_EQ(player.progress(), std::pair(2, 1));
}

TEST_F(Achievements, BackButtonAndBackKeyBringTheTitleScreenWithItsEffects) {
    player.tapPicture("Thumb_back.png");
    openAchievements(player);
    player.pressKey(Key::Back);
    waitForTitleScreen(player);
    EXPECT_EQ(player.timesHeard("Audio_hody_strike.mp3"), 2);
    EXPECT_FALSE(player.hasQuit());
}

class AchievementCards : public FrontEndTest, public testing::WithParamInterface<float> {};

TEST_P(AchievementCards, HaveTheirTickInTheTopRightCornerAtEveryWidth) {
    player.device().width = GetParam();
    player.store(Saved::accomplished("Bug"), true);
    openTitleScreen();
    openAchievements(player);
    player.wait(0.5f);
    const Node& tick = player.findPicture("Check.png");
    const Rect card = tick.getParent()->getWorldBoundingBox();
    const Rect box = tick.getWorldBoundingBox();
    EXPECT_FLOAT_EQ(card.maxX() - box.maxX(), 12);
    EXPECT_FLOAT_EQ(card.maxY() - box.maxY(), 9);
}

INSTANTIATE_TEST_SUITE_P(, AchievementCards, testing::Values(640.0f, 800.0f, 1040.0f));

}  // namespace
}  // namespace support
