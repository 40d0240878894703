/*
 * Fights through the three rounds of stage 8-1: air slimes behind a curtain, mice, and the king
 * with his blood bar. A restart resumes the furthest round, so restartInRound plays up to a round,
 * dies there and begins it afresh. The king can then be shot, slapped, or have his bar dragged,
 * and the tests tell these apart by sounds, bar segments and the outcome.
 */
#include "support/StageChecks.h"
#include "walkthroughs/Stage8_1.h"

namespace support {
namespace {

using namespace stage8_1;
using game::Side;

class Stage8_1 : public GameTest {
protected:
    /// Plays up to the second or third round, is shot there, and starts it anew with the curtain parted.
    void restartInRound(int round) {
        player.restart();  // the curtain is the first trap
        swipeCurtainOpen(player);
        dodgeVolley(player);
        shootAirSlimes(player);
        // The third round is reached by firing the cat in the second. Any other number stops at
        // the second round.
        if (round == 3) {
            dodgeVolley(player);
            takeCat(player);
            fireCat(player);
        }
        player.stopAt(510);
        player.restart();
        // Sound counts in the tests begin with the resumed round; shots from the way there would
        // spoil them.
        player.forgetSounds();
        swipeCurtainOpen(player);
    }

    void meetKingSlime() {
        player.openStage(8, 1);
        restartInRound(3);
        waitForKingSlime(player);
    }

    // Counts nodes that can really be seen, since findPictures may also return hidden ones, such
    // as emptied segments of the bar.
    long countSeen(const std::string& picture) const {
        return std::ranges::count_if(player.findPictures(picture), [](auto* node) { return isSeen(*node); });
    }

    long segments() const { return countSeen("BloodIndicator_item.png"); }
};

TEST_F(Stage8_1, TrapsSpring) {
    const std::vector<Trap> traps{
        {"waiting for the curtain", [] {}, "AirSlime_1.png"},
        {"standing under the mice", [this] { restartInRound(2); }, "MouseSlime_1.png"},
        {"standing under the king",
         [this] {
             restartInRound(3);
             player.stopAt(510);
         },
         "Stage8_shit.png"},
        {"shooting the king empty",
         [this] {
             restartInRound(3);
             waitForKingSlime(player);
             // The number is the segment to drag the bar to: 0 empties it without harm, -2 goes
             // too far and blows up, and 18 still gives the full 16.
             dragBloodBar(player, 1);
             slapKingSlime(player, Side::Left);
             player.stopAt(kingSlime(player).getPositionX());
             player.hold(Pad::Action);
         },
         "Stage4_explosion.png"},
        {"dragging his bar too far",
         [this] {
             restartInRound(3);
             waitForKingSlime(player);
             dragBloodBar(player, -2);
         },
         "Stage4_explosion.png"},
    };
    expectTrapsToKill(player, {8, 1}, traps);
}

TEST_F(Stage8_1, MiceReturnTheTripleShotOntoThePadAndThenTakeAim) {
    player.openStage(8, 1);
    restartInRound(2);
    dodgeVolley(player);
    player.stopAt(544);
    fireOnce(player);
    player.surviveUntil([&] { return player.timesHeard("Audio_bomb.mp3") == 3; }, "three buttons to blow up");
    for (const char* button : {"Thumb_dpad_left.png", "Thumb_dpad_right.png", "Thumb_dpad_fire_3.png"}) {
        EXPECT_FALSE(player.seesPicture(button)) << button;
    }
    EXPECT_EQ(countSeen("MouseSlime_1.png"), 18);
    for (const engine::Node* mouse : player.findPictures("MouseSlime_1.png")) {
        // The remainder brings full turns to zero, so 360 counts as upright and 359.5 becomes
        // -0.5. A plain comparison would fail for a mouse that has turned right round.
        EXPECT_NEAR(std::remainder(mouse->getRotation(), 360.0f), 0, 1);
    }

    player.hold(Pad::Right);
    player.waitForFail();
    // Right was held until the end, yet he has hardly moved from 544: with its buttons blown up
    // the pad no longer steers him.
    EXPECT_NEAR(player.heroX(), 544, 6);
}

TEST_F(Stage8_1, RestartsResumeTheFurthestRoundAndOnlyTheSecondHasTheCat) {
    player.openStage(8, 1);
    swipeCurtainOpen(player);
    dodgeVolley(player);
    // Tried in the first round, where it must have no effect; the same call after the air slimes
    // are shot does take the cat.
    takeCat(player);
    EXPECT_FALSE(player.seesPicture("Thumb_dpad_cat.png"));
    shootAirSlimes(player);
    takeCat(player);
    EXPECT_TRUE(player.seesPicture("Thumb_dpad_cat.png"));

    player.restart();
    swipeCurtainOpen(player);
    EXPECT_TRUE(player.seesText("Round 2"));
    EXPECT_TRUE(player.seesPicture("Thumb_dpad_fire_3.png"));
    dodgeVolley(player);
    takeCat(player);
    fireCat(player);
    waitForKingSlime(player);
    // Emptying the bar beyond its end kills the hero in the third round, which is why the restart
    // below resumes there, with the bar full again.
    dragBloodBar(player, -2);

    player.restart();
    swipeCurtainOpen(player);
    EXPECT_TRUE(player.seesText("Round 3"));
    waitForKingSlime(player);
    EXPECT_EQ(segments(), 16);
    takeCat(player);
    // In the third round the plain fire button stays, as there is no cat to take.
    EXPECT_TRUE(player.seesPicture("Thumb_dpad_fire.png"));
}

TEST_F(Stage8_1, KingSweepsToAndFroAndFiresThreeEverySixthTimeOrWhenWeak) {
    meetKingSlime();
    player.stopAt(780);
    player.waitUntil([&] { return player.heard("Audio_light.mp3"); }, "a critical attack");
    // Five single shots come first and the sixth attack fires three at once, giving 5 and 3.
    EXPECT_EQ(player.timesHeard("Audio_missile.mp3"), 5);
    EXPECT_EQ(player.timesHeard("Audio_light.mp3"), 3);

    // With two segments left he is weak, and his next attack is a triple without waiting for a
    // sixth turn: 3 + 3 = 6 within 1.5 seconds.
    dragBloodBar(player, 2);
    player.wait(1.5f);
    EXPECT_EQ(player.timesHeard("Audio_light.mp3"), 6);
    EXPECT_GT(kingSlime(player).getSpeed().x, 0);
}

TEST_F(Stage8_1, KingBurstsAtTheSixtyFourthHitAndThatLoses) {
    meetKingSlime();
    slapKingSlime(player, Side::Right);
    player.stopAt(kingSlime(player).getPositionX());
    for (int hitsLeft = 64; hitsLeft > 0; --hitsLeft) {
        // A segment stands for four hits and shows while any of them is left, so the division
        // rounds up: 64 gives 16, 61 still 16, 60 gives 15 and 1 gives 1.
        ASSERT_EQ(segments(), (hitsLeft + 3) / 4);
        ASSERT_FALSE(player.isDead());
        fireOnce(player);
        // The bullet must be gone before the next shot, so that one round of the loop is one hit
        // and the count stays in step with the bar.
        player.waitUntil([&] { return !player.seesPicture("RoundBullet.png"); }, "the hit");
    }
    player.waitForFail(2);
    EXPECT_FALSE(earned("Cheater"));
}

TEST_F(Stage8_1, BarDraggedJustEmptySilencesTheKingWithoutBurstingHim) {
    meetKingSlime();
    dragBloodBar(player, 0);
    // Ten seconds of fire at an empty bar must not burst him, whereas with one segment left the
    // same fire does, as the trap above shows.
    player.hold(Pad::Action);
    player.wait(10);
    EXPECT_EQ(segments(), 0);
    EXPECT_FALSE(player.heard("Audio_missile.mp3") || player.heard("Audio_light.mp3") || player.isDead());

    player.release(Pad::Action);
    player.wait(1);
    dragBloodBar(player, 18);
    EXPECT_EQ(segments(), 16);
}

TEST_F(Stage8_1, SlapsMustBeginOnTheKingAndAlternate) {
    meetKingSlime();
    const engine::Vec2 face = kingSlime(player).getPosition();
    // This swipe ends on the king but begins 150 to his left, so it is no slap.
    player.swipe(face + engine::Vec2{-150, 0}, face);
    EXPECT_FALSE(player.heard("Audio_slap.mp3"));

    slapKingSlime(player, Side::Left);
    // The same side twice in a row does not count, so these three calls make two slaps. They
    // silence him but do not win; the next one from the left is the third that counts.
    slapKingSlime(player, Side::Left);
    slapKingSlime(player, Side::Right);
    player.wait(10);
    EXPECT_EQ(player.timesHeard("Audio_slap.mp3"), 2);
    EXPECT_FALSE(player.hasWon() || player.heard("Audio_missile.mp3"));

    slapKingSlime(player, Side::Left);
    player.waitForWin();
}

TEST_F(Stage8_1, KingWhoEntersBehindTheHintDialogStaysOnTheScreen) {
    player.openStage(8, 1);
    restartInRound(3);
    player.tapPicture("Thumb_book.png");
    // Long enough for the king to enter while the dialog is open; his top edge must still come to
    // rest at 470.
    player.wait(5);
    player.closeHints();
    player.wait(0.5f);
    EXPECT_NEAR(kingSlime(player).getMaxY(), 470, 1);
}

}  // namespace
}  // namespace support
