/*
 * Plays stage 3-2 through the driver and checks its traps, the writing on its bricks, the way back
 * through the pipe, the castle door and a replay. The reach helpers build on one another: each
 * begins at the start of the stage and repeats the route of the one before, so a test calls one of
 * them per attempt. They do not open the stage; that has to happen before they run. The
 * walkthrough functions supply the safe moves, and the tests leave that route where they want
 * something to go wrong.
 */
#include "app/VersionManager.h"
#include "support/StageChecks.h"
#include "support/TalkSteps.h"
#include "walkthroughs/Stage3_2.h"

namespace support {
namespace {

using namespace stage3_2;

class Stage3_2 : public GameTest {
protected:
    void reachChasm() {
        outwaitBrickFlower(player);
        crossCastlePipe(player);
    }

    void reachFerry() {
        reachChasm();
        boardSinkingPlatform(player);
        boardFerryPlatform(player);
    }

    void reachCastle() {
        reachFerry();
        rideFerryPlatform(player);
    }

    /// What is written on the bricks, from left to right.
    std::string saying() {
        // Sorting by x makes the text independent of the order in which the search finds the
        // bricks.
        std::vector<game::UnknownBrick*> bricks = player.findAll<game::UnknownBrick>();
        std::ranges::sort(bricks, {}, &engine::Node::getPositionX);
        std::string text;
        for (const game::UnknownBrick* brick : bricks) {
            // A brick without a label adds nothing, so blank bricks between the written ones leave
            // no gap in the result.
            text += brick->getLabel() ? brick->getLabel()->getString() : "";
        }
        return text;
    }

    // The second after the jump gives the knock time to take effect before the caller reads the
    // bricks.
    void knockBrickAt(float x) {
        player.stopAt(x);
        player.jump();
        player.wait(1);
    }
};

TEST_F(Stage3_2, TrapsSpring) {
    // An entry holds a name, the moves that lead to the death, and what has to cause it: a picture
    // or A_FALL.
    const std::vector<Trap> traps{
        {"jumping onto the brick",
         [this] {
             player.runTo(240);
             player.jump();
         },
         "BadFlower_1.png"},
        {"aiming at the first platform",
         [this] {
             reachChasm();
             player.stopAt(750);
             player.jump();
             player.runTo(850);
             player.stop();
         },
         A_FALL},
        {"landing on the third platform",
         [this] {
             reachChasm();
             boardSinkingPlatform(player);
             player.jump();
             player.runTo(1176);
             player.stop();
         },
         A_FALL},
        {"standing on the ferry", [this] { reachFerry(); }, A_FALL},
        {"climbing over the castle",
         [this] {
             reachCastle();
             knockBrickAt(1944);
             player.stopAt(1895);
             player.climbTo(1940, 288);
             player.stopAt(1955);
             player.jump();
         },
         "Cloud_1_bad.png"},
    };
    expectTrapsToKill(player, {3, 2}, traps);
}

TEST_F(Stage3_2, KnockedBrickBecomesARoofWithASaying) {
    // The expected saying is Chinese, so the language is set before the stage begins.
    player.device().locale = Locale::SimplifiedChinese;
    player.beginStage(3, 2);
    knockBrickAt(360);
    EXPECT_EQ(saying(), "不作死就不会死");
    EXPECT_EQ(player.countPictures("UnknownBrickOver.png"), 11);
    for (const engine::Node* brick : player.findPictures("UnknownBrickOver.png")) {
        EXPECT_EQ(dynamic_cast<const engine::Sprite&>(*brick).getFilter(), engine::Filter::Sharp);
    }
}

TEST_F(Stage3_2, PipeLeadsBackUnderAHiddenRoof) {
    player.device().locale = Locale::SimplifiedChinese;
    player.openStage(3, 2);
    outwaitBrickFlower(player);
    player.jumpTo(538);
    player.jumpTo(576);
    // The jump to 576 ends in the pipe, which puts the hero back at 144.
    EXPECT_NEAR(player.heroX(), 144, 2);
    knockBrickAt(264);
    EXPECT_EQ(saying(), "照");
    knockBrickAt(360);
    // Sorted by x, the brick that was knocked first comes fourth of the seven; without that knock
    // the fourth and fifth read differently, as in the test above.
    EXPECT_EQ(saying(), "不作死照样会死");
}

TEST_F(Stage3_2, DoorSlapsWhoeverWalksInAndTheNextAttemptStartsBeforeIt) {
    player.openStage(3, 2);
    // Recording starts before the first attempt and the list is read after the second.
    const auto steps = recordTalkSteps(player);
    reachCastle();
    player.tap(player.onScreen({2021, 220}));
    player.hold(Pad::Right);
    player.waitForPicture("Castle_2.png");
    knockAtCastleDoor(player);
    player.waitForPicture("Emoji_king_1.png");
    EXPECT_TRUE(player.isDead());
    // Death and failure are separate moments: the hero is already dead, yet the failure must hold
    // off for another 3.8 seconds.
    EXPECT_FALSE(player.happensWithin(3.8f, [this] { return player.hasFailed(); }));
    EXPECT_FALSE(player.seesTextOf("STAGE3_2_KING_1"));
    player.checkTexts();

    player.restart();
    // The restart begins at 1824, near the castle, and not at the start of the stage.
    EXPECT_NEAR(player.heroX(), 1824, 1);
    player.jump();
    player.wait(1);
    knockAtCastleDoor(player);
    player.goOn(8);
    EXPECT_NEAR(player.heroX(), 1872, 1);
    player.waitForWin();
    // After step 1, steps 2 to 5 alternate with 6 to 9. The whole list is compared, so a repeated
    // step fails as surely as a missing one.
    EXPECT_EQ(*steps, (std::vector{1, 2, 6, 3, 7, 4, 8, 5, 9}));
}

TEST_F(Stage3_2, DoorDoesNotAnswerInAReplay) {
    player.launch();
    game::VersionManager::sharedInstance().edition = game::VersionManager::Edition::Win32;
    player.openStage(3, 2);
    reachCastle();
    player.hold(Pad::Right);
    player.waitForFail();
    player.wait(0.5f);
    player.tapTextOf("REPLAY");
    // The long limit leaves the replay time to cover the way to the castle again.
    const engine::Node& castle = player.waitForPicture("Castle_1.png", 60);
    player.wait(1.5f);
    // The point is given in the castle's own coordinates, so the tap lands on the same spot of it
    // wherever the camera stands.
    player.tap(castle.convertToWorldSpace({77, 30}));
    player.wait(0.1f);
    EXPECT_FALSE(player.seesPicture("King_front_1.png"));
}

}  // namespace
}  // namespace support
