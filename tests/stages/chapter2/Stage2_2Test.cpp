/*
 * Plays stage 2-2 from the village arch through the talk of the raid to the duel with the knight,
 * and on into the chase that follows a flight. reachDuel() starts from a freshly opened stage and
 * flee() continues from there. A failure at the duel or later restarts at the duel, so after a
 * restart the tests choose a command at once, whereas after a win they open the stage again and
 * walk the whole way.
 */
#include "support/StageChecks.h"
#include "support/TalkSteps.h"
#include "walkthroughs/Stage2_2.h"
#include "widgets/TalkBox.h"

namespace support {
namespace {

using namespace stage2_2;

class Stage2_2 : public GameTest {
protected:
    void reachDuel() {
        passVillageArch(player);
        talkUntilKnightsDuel(player);
    }

    // The hero cannot be steered at once: tests that move him wait until the pad is enabled.
    void flee() {
        reachDuel();
        player.tapTextOf("ITEM_ESCAPE");
    }
};

TEST_F(Stage2_2, TrapsSpring) {
    // Each trap has a name, the steps that lead into it and the picture of what kills the hero.
    // The steps open no stage themselves, since its number is handed over together with the list.
    const std::vector<Trap> traps{
        {"walking under the arch", [this] { player.hold(Pad::Right); }, "Arch_hor_saw_bottom.png"},
        {"stepping on the fallen bar",
         [this] {
             player.stopAt(604);
             player.jump();
             player.runTo(675);
             player.stop();
         },
         "Arch_hor_saw_top.png"},
        {"jumping over the arch",
         [this] {
             player.runTo(540);
             player.jump();
         },
         "Arch_hor_saw_top.png"},
        {"waiting for the knight", [this] { flee(); }, "DC_4.png"},
        {"fleeing under the arch",
         [this] {
             flee();
             player.runTo(800);
         },
         "Arch_hor_saw_bottom.png"},
        {"jumping over the knight",
         [this] {
             flee();
             const engine::Node& knight = player.waitForPicture("DC_1.png");
             // Timed by distance and not by seconds: the hero jumps when the knight, coming from
             // the right, is less than 130 points away.
             player.waitUntil([&] { return knight.getPositionX() < player.heroX() + 130; },
                              "the knight to near");
             player.jump();
         },
         "Saw.png"},
    };
    expectTrapsToKill(player, {2, 2}, traps);
}

TEST_F(Stage2_2, EveryLineOfTheVillageHasItsStep) {
    player.openStage(2, 2);
    // Recording has to start before the play. The nine steps occur once each, but not in numerical
    // order.
    const auto steps = recordTalkSteps(player);
    playStage2_2(player);
    EXPECT_EQ(*steps, (std::vector{1, 2, 3, 4, 5, 9, 7, 6, 8}));
}

TEST_F(Stage2_2, BubblesHangTwentyPointsOverTheHeads) {
    player.openStage(2, 2);
    passVillageArch(player);
    player.runIntoCutscene();
    // Measures from the top of the figure to the bottom of the bubble whose line has ended: a head
    // at 180 and a bubble starting at 200 give 20. Without such a bubble it returns -1, which
    // fails the comparison.
    const auto bubbleOver = [&](const engine::Node& figure) {
        player.waitUntil([&] { return player.canGoOn(); }, "the end of the line");
        for (const game::TalkBox* box : player.findAll<game::TalkBox>()) {
            if (box->canGoOn()) {
                return box->getWorldBoundingBox().y - figure.getWorldBoundingBox().maxY();
            }
        }
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(bubbleOver(player.findPicture("NPC_lady_1.png")), 20);
    player.goOn();
    EXPECT_FLOAT_EQ(bubbleOver(player.hero()), 20);
}

TEST_F(Stage2_2, BrickIsNoStepUpToTheArch) {
    player.beginStage(2, 2);
    player.runTo(300);
    player.jumpTo(432);
    EXPECT_TRUE(player.heard("Audio_brick_broken.mp3"));
    // The hero is back down at 120 after the jump, for the brick breaks instead of carrying him.
    EXPECT_NEAR(player.heroFeet(), 120, 2);
}

TEST_F(Stage2_2, FightingLosesAndRestartsAtTheDuel) {
    player.openStage(2, 2);
    reachDuel();
    const float duelX = player.heroX();
    player.tapTextOf("ITEM_ATTACK");
    player.waitForText("HP: -1");
    player.checkTexts();
    player.waitForText("HP: -65536");
    EXPECT_NEAR(player.heroX(), duelX, 1);

    player.restart();
    // The short limit makes sure that the commands are there almost at once, without the talk of
    // the raid.
    player.waitForTextOf("ITEM_DEFENSE", 0.5f);
    EXPECT_NEAR(player.heroX(), duelX, 1);
    EXPECT_FALSE(player.pad().isVisible());
    EXPECT_TRUE(player.seesPicture("NPC_lady_fall_2.png"));
    EXPECT_FALSE(player.seesText("Lv.60"));
    player.tapTextOf("ITEM_DEFENSE");
    player.waitForText("HP: -65536", 3);

    player.restart();
    // A third attempt that starts at the duel can still lead the knight to the arch, so the
    // earlier defeats spoil nothing.
    lureKnightOntoArch(player);
}

TEST_F(Stage2_2, KnightSitsUpInHisSaddleWhenTheHeroDiesAfterHim) {
    player.openStage(2, 2);
    flee();
    player.waitUntil([&] { return player.pad().isEnabled(); }, "the chase to begin");
    player.stopAt(752);
    player.wait(0.6f);
    player.jumpTo(570);
    player.waitForPicture("DC_dead.png");
    player.hold(Pad::Right);
    // The knight is already dead here. The hero then dies too, and that failure must bring back
    // the picture of the living knight.
    player.jump();  // onto the bar
    player.waitForFail();
    EXPECT_TRUE(player.seesPicture("DC_4.png"));
    EXPECT_FALSE(player.seesPicture("DC_dead.png"));
}

// Wherever the hero waits right of the arch, the chase comes to an end: the knight dies on the bar and the
// stage is won, or the attempt fails and starts again at the duel. Just right of the bar the knight comes
// down on it and on the hero at once: the hero has lost, and nothing of the knight's death follows. A little
// further right the knight may clip the raised bar's end and ride through the arch.
TEST_F(Stage2_2, EveryWaitRightOfTheArchEndsTheChase) {
    player.openStage(2, 2);
    reachDuel();
    const float duelX = player.heroX();
    // Tries waiting places 2 points apart, from the bar up to where the duel took place.
    for (float x = 734; x < duelX; x += 2) {
        SCOPED_TRACE(x);
        // Sounds of an earlier round that was won would otherwise count against a round in which
        // the hero dies.
        player.forgetSounds();
        player.tapTextOf("ITEM_ESCAPE");
        player.waitUntil([&] { return player.pad().isEnabled(); }, "the chase to begin");
        player.stopAt(x);
        player.waitUntil([&] { return player.hasFailed() || player.canGoOn(); }, "the chase to end", 10);
        if (player.hasFailed()) {
            EXPECT_FALSE(player.seesPicture("DC_dead.png"));
            EXPECT_FALSE(player.heard("Audio_dc_die.mp3"));
            player.restart();
            player.waitForTextOf("ITEM_ESCAPE");
        } else {
            player.goOnAfter("STAGE2_2_DC_DEAD");
            player.waitForWin();
            player.openStage(2, 2);
            // A win leaves no duel to restart at, so the next place is reached from the beginning
            // of the stage.
            reachDuel();
        }
    }
}

TEST_F(Stage2_2, AttackOrderedInMidAirArrivesAndTheAnswerFitsANarrowScreen) {
    // Set before the stage opens, so that it is laid out for the narrow width.
    player.device().width = 640;
    player.openStage(2, 2);
    passVillageArch(player);
    player.runIntoCutscene();
    player.talkUntil([&] { return player.pad().isEnabled(); }, "the raid to end");
    player.runTo(1140);
    player.jump();
    player.tapTextOf("ITEM_ATTACK");
    // Makes sure that the order was really given in the air; after a landing the rest would prove
    // nothing about it.
    ASSERT_FALSE(player.isGrounded());
    player.waitForText("HP: -1");
    EXPECT_GE(player.waitForText("HP: -65536").getWorldBoundingBox().x, 0);
}

}  // namespace
}  // namespace support
