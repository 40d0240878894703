/*
 * Checks the puzzle of stage 4-1: scrips are pulled from a book, a code releases a bomb, the bomb
 * has to be disposed of, and a swipe then opens the book. The fixture opens the stage before each
 * test body, and the tests that loop call restart to get a fresh attempt. Sounds are counted to
 * prove how often something happened, so loops that expect a fixed count forget the earlier sounds
 * first.
 */
#include "support/GameTest.h"
#include "walkthroughs/Stage4_1.h"

namespace support {
namespace {

using namespace stage4_1;
using engine::Vec2;

class Stage4_1 : public GameTest {
protected:
    Stage4_1() { player.openStage(4, 1); }

    /// Returns where it lies.
    Vec2 releaseBomb() {
        typeCode(player, "9643");
        return player.placeOf(player.waitForPicture("Stage4_screen_bomb.png"));
    }

    std::vector<float> markHeights() {
        std::vector<float> heights;
        for (const engine::Node* mark : player.findPictures("Stage4_screen_cute.png")) {
            // Rounding allows the heights to be compared exactly with whole numbers.
            heights.push_back(std::round(mark->getPositionY()));
        }
        return heights;
    }
};

TEST_F(Stage4_1, AScripTellsOnlyWhenFullyOutAndOnlyOnce) {
    const engine::Node& scrip = player.findPicture("Stage4_scrip_dot.png");
    const Vec2 rest = player.placeOf(scrip);
    player.drag(rest, rest + Vec2{40, 30});
    // Neither drag brings the scrip fully out, so it must return to exactly where it lay, without
    // the unlock sound.
    player.drag(rest + Vec2{40, 0}, rest - Vec2{100, 0});
    EXPECT_EQ(player.placeOf(scrip), rest);
    EXPECT_FALSE(player.heard("Audio_unlock.mp3"));

    for (int round = 0; round < 2; ++round) {
        pullScrip(player, "Stage4_scrip_dot.png");
        player.tapPicture("Stage4_book_scrip_crevice.png");
    }
    EXPECT_EQ(player.timesHeard("Audio_unlock.mp3"), 2);
    EXPECT_EQ(scrip.getWorldBoundingBox().x,
              player.findPicture("Stage4_book.png").getBoundingBox().maxX() - 9);
}

TEST_F(Stage4_1, AWrongCodeCannotBeMendedAndTheRestartForgetsTheClues) {
    pullScrip(player, "Stage4_scrip_func_dec.png");
    typeCode(player, "3469");
    // The right code after a wrong one must change nothing: one error sound, and still a failure.
    typeCode(player, "9643");
    player.waitForFail();
    EXPECT_EQ(player.timesHeard("Audio_error.mp3"), 1);
    EXPECT_FALSE(earned("MathMaster"));
    // The wrong code leaves the marks in steps of 10; after the restart they are level at 40.
    EXPECT_EQ(markHeights(), (std::vector<float>{53, 43, 33, 23}));

    player.restart();
    EXPECT_EQ(markHeights(), (std::vector<float>{40, 40, 40, 40}));
    playStage4_1(player);
}

TEST_F(Stage4_1, TheBombTakesTheBookWithItUnlessLetGoElsewhere) {
    // The finger stays down after the slide, so a blunder can go on with the same touch.
    const auto carryOff = [&](Vec2 bomb) {
        player.fingerDown(0, bomb);
        player.slideFinger(0, bomb - Vec2{300, 0}, 0.3f);
    };
    // A map runs these in alphabetical order of their names, not as written here, so none may rely
    // on another having gone before.
    const std::map<std::string, std::function<void(Vec2)>> blunders{
        {"tapping it", [&](Vec2 bomb) { player.tap(bomb); }},
        {"swiping at the cover",
         [&](Vec2 bomb) {
             // The swipe passes over the place of the bomb, from 150 to its right to 150 to its
             // left.
             player.swipe(bomb + Vec2{150, 0}, bomb - Vec2{150, 0});
         }},
        {"bringing it back",
         [&](Vec2 bomb) {
             carryOff(bomb);
             // From 300 to the left the finger returns to 100 from where the bomb lay, and lifting
             // it there counts as bringing it back.
             player.slideFinger(0, bomb - Vec2{100, 0}, 0.3f);
             player.fingerUp(0);
         }},
        {"holding on to it", [&](Vec2 bomb) {
             carryOff(bomb);
             player.wait(5.5f);
             player.fingerUp(0);
         }}};
    for (const auto& [name, blunder] : blunders) {
        SCOPED_TRACE(name);
        player.forgetSounds();
        blunder(releaseBomb());
        player.waitForFail();
        EXPECT_TRUE(player.seesPicture("Stage4_explosion.png"));
        EXPECT_EQ(player.timesHeard("Audio_bomb.mp3"), 1);
        player.restart();
    }
}

TEST_F(Stage4_1, TheFuseLastsFiveTicksAndTheFingerLiesOnlyOnce) {
    for (const bool firstAttempt : {true, false}) {
        player.forgetSounds();
        releaseBomb();
        // The finger appears in the first attempt and must stay away after the restart.
        EXPECT_EQ(player.happensWithin(1, [&] { return player.seesPicture("Finger.png"); }), firstAttempt);
        player.waitForFail();
        EXPECT_EQ(player.timesHeard("Audio_bomb_tick.mp3"), 5);
        player.restart();
    }
}

TEST_F(Stage4_1, OnlyALongSwipeToTheLeftOpensTheDefusedBook) {
    releaseBomb();
    disposeOfBomb(player);
    player.swipe({300, 60}, {600, 60});
    player.swipe({500, 60}, {350, 60});
    // Neither swipe may count: the first goes right, the second goes left by only 150. The eight
    // seconds also show that the bomb no longer goes off.
    EXPECT_FALSE(player.happensWithin(8, [&] { return player.hasWon() || player.hasFailed(); }));
    // One unit more, 500 - 349 = 151, is enough.
    player.swipe({500, 60}, {349, 60});
    player.waitForWin();
}

}  // namespace
}  // namespace support
