// What concerns the front end as a whole, and the blue screen.

#include "frontend/BlueErrorScene.h"
#include "frontend/FrontEndTest.h"
#include "support/Devices.h"

namespace support {
namespace {

using BlueScreen = FrontEndTest;

TEST_F(BlueScreen, StopsTheMusicAndLetsNobodyOut) {
    openTitleScreen();
    player.open(StageMap::gotoBlueError);
    // A tap, the back key and a trip to the background are tried in turn. None may close the
    // screen or end the program, even ten seconds later.
    player.tap(screenCenter());
    player.pressKey(Key::Back);
    player.goToBackground();
    player.comeToForeground();
    player.wait(10);
    EXPECT_TRUE(player.isIn<BlueErrorScene>());
    EXPECT_FALSE(player.hasQuit());
    EXPECT_EQ(player.music(), "");
    EXPECT_TRUE(earned("BlueScreen"));
}

using Lists = FrontEndTest;

// A desktop player tries the wheel first. It scrolls as a drag does, over the list alone.
TEST_F(Lists, TheWheelScrollsEveryListThatADragScrolls) {
    // Progress this far fills the stage list, so there is something to scroll.
    havePlayedUpTo(10, 1);
    for (const auto& openList : {openStageSelect, openAchievements}) {
        openTitleScreen();
        openList(player);
        player.wait(0.5f);
        const ScrollView& list = player.find<ScrollView>();
        SCOPED_TRACE(sceneName());
        const float top = list.getContentOffset().y;
        const Rect box = list.getWorldBoundingBox();
        player.turnWheel(box.middle(), -3);
        // Three notches move the list by 180, or 60 a notch, and the offset grows as one goes
        // down.
        EXPECT_NEAR(list.getContentOffset().y - top, 180, 0.5f);
        // The pointer is 5 to the left of the list, so the offset has to stay where it was.
        player.turnWheel({box.x - 5, box.middle().y}, -3);
        EXPECT_NEAR(list.getContentOffset().y - top, 180, 0.5f);
        // Ten notches back would be 600, but only 180 were scrolled. The list stops exactly at its
        // top.
        player.turnWheel(box.middle(), 10);
        EXPECT_EQ(list.getContentOffset().y, top);
    }
}

class Tour : public FrontEndTest, public testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        player.device() = GetParam();
        havePlayedUpTo(10, 1);
    }

    void readScreen() {
        player.wait(0.5f);
        player.checkTexts();
    }

    void readList() {
        const ScrollView& list = player.find<ScrollView>();
        // The offset is negative while there is more below and reaches 0 at the end. The top is
        // read once after a pause, then the texts are checked again after each drag. The finger
        // moves up by 380 a time, close to the list's left edge.
        for (readScreen(); list.getContentOffset().y < 0; player.checkTexts()) {
            player.drag({list.getPositionX() + 10, 20}, {list.getPositionX() + 10, 400}, 0.05f);
        }
    }
};

TEST_P(Tour, EveryTextFits) {
    player.store(Saved::launchCount, 3);
    // These two flags bring the hard and the rich mode into the stage list, so that their texts
    // are checked as well.
    player.store(Saved::relationshipGrewTwice, true);
    player.store(Saved::relationshipGrewThrice, true);
    openTitleScreen();
    readScreen();
    waitForTitleScreen(player);
    // Each icon is paired with the text that closes what it opens; the next icon can only be
    // tapped once that is gone.
    for (const auto& [icon, close] :
         {std::pair{"Thumb_about.png", "OK"}, {"Thumb_more_game_tiny.png", "BACK"}}) {
        player.tapPicture(icon);
        readScreen();
        player.tapTextOf(close);
    }
    openStageSelect(player);
    readList();
    player.tapPicture("Thumb_back.png");

    openAchievements(player);
    readList();
    player.tapPicture("Thumb_recycle.png");
    readScreen();

    player.open([] { StageMap::gotoStage(5, 1); });
    player.waitForTextOf("STAGE_5_BEGIN_SENTENCE");
    readScreen();
    player.open([] { StageMap::gotoMoreCoinWithDialogShow(true); });
    readScreen();
    player.open(StageMap::gotoBlueError);
    readScreen();
}

TEST_P(Tour, TheSpeakerAndTheCatCanBeWornDown) {
    openTitleScreen(true);
    // The speaker is worn down on the title screen and the cat inside stage 2-1, so the order of
    // these calls matters.
    earnSpeakerCrusher(player);
    openStageSelect(player);
    chooseStage(player, 2, 1);
    earnLidpeeker(player);
    EXPECT_TRUE(earned("SpeakerCrusher"));
    EXPECT_TRUE(earned("Lidpeeker"));
    // After all the clicking the music has to end up switched on.
    EXPECT_TRUE(player.stored(Saved::musicOn));
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(EVERY_DEVICE), testing::PrintToStringParamName());

}  // namespace
}  // namespace support
