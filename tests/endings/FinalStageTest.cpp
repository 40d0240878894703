/*
 * Plays the last stage from its interlude to each of its endings, with walkthrough helpers for the
 * long stretches and single touches where the exact moment or place matters. The way is fixed: the
 * key, the castle, the talk with the king, the fight menu, then Vell put together from five pieces
 * in the hint dialog and slapped. Each helper starts where the one before it ends. The tests
 * branch off along this way to try traps, early taps and wrong choices, and the last three play it
 * through to the endings.
 */
#include "endings/StageEnd_1Scene.h"
#include "endings/StageEnd_2Scene.h"
#include "frontend/StartupScene.h"
#include "stage/StageMap.h"
#include "stages/patterns/GoodEnding.h"
#include "support/StageChecks.h"
#include "support/TalkSteps.h"
#include "walkthroughs/Prologue.h"
#include "walkthroughs/StageEnd.h"
#include "walkthroughs/StrangePlace.h"
#include "widgets/TalkBox.h"

namespace support {
namespace {

using engine::Vec2;

// Holds the ways to reach a given point of the stage and the look-ups that several tests share.
class FinalStage : public GameTest {
protected:
    void open() {
        player.open(game::StageMap::gotoEndContentStage);
        player.waitForTransition();
    }

    void reachFight() {
        open();
        // The order matters: the castle door holds without the key, and the talk that ends in the
        // fight menu takes place inside.
        fetchCastleKey(player);
        enterCastle(player);
        hearTheTruth(player);
    }

    /// From the interlude on, with an eye on every text as soon as it is typed.
    void playToTheLastSlap(Locale locale, float width, bool likesVell) {
        player.device().locale = locale;
        player.device().width = width;
        player.setProgress(10, 1);
        // This detour decides what can happen after the last slap: with it Vell begs and waits for
        // an answer, without it Vell breaks unasked.
        if (likesVell) {
            player.open(game::StageMap::gotoStrangePlaceStage);
            answerQuiz(player);
            likeVell(player, 6);
        }
        // The frame count lives in the lambda, hence mutable. Texts are checked at every 60th
        // frame, and also at each frame in which the talk can go on, when a line stands there in
        // full.
        player.afterEachFrame([this, frame = 0]() mutable {
            if (++frame % 60 == 0 || player.canGoOn()) {
                player.checkTexts();
            }
        });
        // 9-3 is the last of the numbered stages, so the next one is the interlude.
        player.open([] { game::StageMap::gotoNextStageWithCurrentIndex(9, 3); });
        playStageEnd_1(player);
        playStageEnd_2(player);
    }

    using Filters = std::vector<engine::Filter>;
    /// Of every sprite of these pictures.
    Filters filtersOf(const std::vector<std::string>& pictures) {
        Filters filters;
        // A picture used by two sprites gives two entries and one that is not shown gives none, so
        // comparing with a list of fixed length checks the number of sprites too.
        for (const std::string& picture : pictures) {
            for (const engine::Node* node : player.findPictures(picture)) {
                // The cast to a reference throws if the node is no sprite, and the test fails
                // instead of passing over it.
                filters.push_back(dynamic_cast<const engine::Sprite&>(*node).getFilter());
            }
        }
        return filters;
    }
    static std::vector<std::string> numbered(const std::string& pattern, int count) {
        std::vector<std::string> names;
        for (int number = 1; number <= count; ++number) {
            names.push_back(engine::formatText(pattern, number));
        }
        return names;
    }

    // The key's sprite stays in the scene when it is taken and is merely hidden, so the hero has
    // it when it can't be seen.
    bool hasKey() { return !player.findPicture("Key_40x41.png").isVisible(); }
    Vec2 placeOf(const std::string& picture) { return player.placeOf(player.waitForPicture(picture)); }

    /// Under the slime's ledge and up onto it, at x.
    void climbLedge(float takeOffX, float x) {
        player.stopAt(takeOffX);
        player.climbTo(x, 270);
        // A failed ASSERT leaves only this helper; the calling test runs on, with the failure
        // recorded.
        ASSERT_NEAR(player.heroFeet(), 288, 2);
    }
};

TEST_F(FinalStage, ItsPixelArtIsDrawnSharpAndTheStatuesSmooth) {
    using enum engine::Filter;
    player.open(game::StageMap::gotoEndStage);
    EXPECT_EQ(filtersOf(numbered("Vell_%d.png", 5)), Filters(5, Smooth));

    reachFight();
    // Two pictures, but four sprites between them.
    EXPECT_EQ(filtersOf({"BrickFrame.png", "StageEnd_screen_frame.png"}), Filters(4, Sharp));
    EXPECT_EQ(filtersOf(numbered("StageEnd_joint_%d.png", 4)), Filters(4, Sharp));
    reassembleVell(player);
    EXPECT_EQ(filtersOf(numbered("Prompt_vell_slice_%d.png", 5)), Filters(5, Sharp));
}

TEST_F(FinalStage, InterludeTakesATapOnlyAfterItsLine) {
    player.open(game::StageMap::gotoEndStage);
    player.wait(6.9f);
    // By 6.9 seconds the sound has been heard five times, yet the hero's bubble appears only
    // within the next 0.3 seconds.
    EXPECT_EQ(player.timesHeard("Audio_shit_show.mp3"), 5);
    EXPECT_FALSE(player.seesPicture("Emoji_hero_6.png"));
    player.wait(0.3f);
    EXPECT_TRUE(player.seesPicture("Emoji_hero_6.png"));
    // The line has just begun to be typed, so neither the tap nor the Back key may skip it.
    player.tap(engine::screenCenter());
    player.pressKey(engine::Key::Back);
    EXPECT_TRUE(player.isIn<game::StageEnd_1Scene>());
    playStageEnd_1(player);
}

TEST_F(FinalStage, InterludeGoesOnWithSpaceAsEveryTalk) {
    player.open(game::StageMap::gotoEndStage);
    player.waitForTextOf("STAGE_END_1_PLAYER_1");
    // Long enough for the line to be typed to its end; before that the key would not count.
    player.wait(10);
    player.pressKey(engine::Key::Space);
    player.waitForScene<game::StageEnd_2Scene>(1);
}

TEST(TheFinalStage, CanBeCrossedWithSlowHands) {
    // The driver comes from withSlowHands(), so this test does without the fixture and its open().
    withSlowHands([](Driver& player) {
        player.open(game::StageMap::gotoEndContentStage);
        fetchCastleKey(player);
        enterCastle(player);
        player.waitForTextOf("STAGE_END_2_PLAYER_T_1");
    });
}

TEST_F(FinalStage, ObviousWaysToTheKeyAreDeadly) {
    const std::vector<Trap> traps{
        {"jumping onto the brick",
         [this] {
             // From 288 he jumps on the spot, walks back to 240 and jumps again, and turns right
             // only in the air, once his feet have reached 264.
             player.stopAt(288);
             player.jumpTo(288);
             player.stopAt(240);
             player.jump();
             player.riseTo(264);
             player.hold(Pad::Right);
             player.wait(0.25f);
             player.stop();
         },
         "BadFlower_1.png"},
        {"hopping left along the ledge",
         [this] {
             climbLedge(690, 660);
             // The jump is held together with the direction, so he hops off the spot and doesn't
             // just walk over the edge.
             player.hold(Pad::Action);
             player.hold(Pad::Left);
         },
         "Slime_1.png"},
        {"hopping right off the ledge",
         [this] {
             climbLedge(690, 660);
             player.hold(Pad::Action);
             player.hold(Pad::Right);
         },
         "Cloud_2_bad.png"},
    };
    for (const Trap& trap : traps) {
        // Names the trap in the message of any check that fails in this round.
        SCOPED_TRACE(trap.name);
        open();
        trap.blunder();
        // Both must hold at once: a death without the expected picture in the scene does not count
        // as this trap's.
        player.waitUntil([&] { return !player.findPictures(trap.killer).empty() && player.isDead(); },
                         "the trap");
        EXPECT_GT(player.heroFeet(), 120);
        EXPECT_FALSE(hasKey());
        player.restart();
        player.waitForTextOf("STAGE_END_2_GOGO");
        // Before the castle a restart leads back to the stage's start at 192, unlike in the fight,
        // which is resumed where it began.
        EXPECT_NEAR(player.heroX(), 192, 1);
    }
}

TEST_F(FinalStage, NeitherTheLowTreeNorTheLedgeReachesTheKeyAndTheDoorHolds) {
    open();
    player.jumpTo(192);
    player.stopAt(228);
    // Shows that he really stands on the low tree; otherwise the jump from it would prove nothing
    // about the key.
    ASSERT_NEAR(player.heroFeet(), 216, 2);
    player.jumpTo(420);
    climbLedge(508, 524);
    player.jumpTo(400);
    EXPECT_FALSE(hasKey());

    player.stopAt(700);
    player.jumpTo(815);
    player.hold(Pad::Right);
    player.wait(1);
    // A second of walking right would take him past 840 if the door gave way.
    EXPECT_LT(player.heroX(), 840);
    EXPECT_TRUE(player.heard("Audio_error.mp3"));
    player.hold(Pad::Action);  // onto the roof, and on against the wall
    player.wait(5);
    EXPECT_LT(player.heroX(), 960);
}

TEST_F(FinalStage, TreeBreaksOnceWhenPulledTooFar) {
    open();
    // The finger pulls 210 points up, from 190 to 400, within 0.2 seconds. The break must be heard
    // once, however long the pull goes on after it.
    player.drag(player.onScreen({150, 190}), player.onScreen({150, 400}), 0.2f);
    player.wait(0.5f);
    EXPECT_EQ(player.timesHeard("Audio_brick_broken.mp3"), 1);
    EXPECT_FALSE(player.seesPicture("TreeTiny_tall_2.png"));
}

// The king's lines are counted from 1, the hero's from 11, in the order in which they were written.
TEST_F(FinalStage, EachLineOfTheTruthCarriesItsStepInItsBubblesTag) {
    open();
    fetchCastleKey(player);
    enterCastle(player);
    // The recording has to start before the talk does. The list fills while the talk runs, and is
    // read at the end.
    const auto steps = recordTalkSteps(player);
    player.talkUntil([&] { return player.seesTextOf("ITEM_USE_GOOD"); }, "the fight menu");
    // All 17 steps occur once. The king's 1 to 10 and the hero's 11 to 17 each rise, and their
    // mixture shows who answers when: 1, 2, 11 is the hero's first line after the king's second.
    EXPECT_EQ(*steps, (std::vector{1, 2, 11, 3, 12, 4, 13, 5, 6, 7, 8, 14, 9, 15, 10, 16, 17}));
}

TEST_F(FinalStage, StoryWaitsBehindTheHintDialog) {
    open();
    fetchCastleKey(player);
    enterCastle(player);
    player.openHints();
    // Ten seconds would be ample for the story to move him on if the open dialog did not hold it.
    player.wait(10);
    EXPECT_LT(player.heroX(), 1120);
    player.closeHints();
    player.waitForTextOf("STAGE_END_2_PLAYER_T_2");
}

TEST_F(FinalStage, ThrowingAndSurrenderingBothRestartAtTheFight) {
    reachFight();
    const Vec2 king = placeOf("King_side_idle.png");
    const auto expectRestartAtTheFight = [&] {
        player.waitForFail();
        // The sounds of the first run are dropped, so that the checks below hear only whether the
        // talk is played again after the restart.
        player.forgetSounds();
        player.restart();
        player.wait(1);
        EXPECT_TRUE(player.seesTextOf("ITEM_USE_GOOD"));
        EXPECT_NEAR(placeOf("King_side_idle.png").x, king.x, 1);
        EXPECT_TRUE(player.seesPicture("Player_idle.png"));
        EXPECT_FALSE(player.pad().isEnabled());
        EXPECT_FALSE(player.heard("Audio_holy.mp3") || player.heard("Audio_go.mp3"));
        EXPECT_EQ(player.music(), "Audio_bgm_the_survival.mp3");
    };

    player.tapTextOf("ITEM_USE_GOOD");
    player.tapPicture("Vell_4.png");
    // This tap comes while the first piece is on its way and must be ignored: the banner speaks of
    // piece 4, and there is one yell.
    player.tapPicture("Vell_2.png");
    player.waitForText(player.textOf("STAGE_END_2_BANNER_1", 4));
    player.waitForText("HP: -65536");
    EXPECT_EQ(player.timesHeard("Audio_yell.mp3"), 1);
    player.wait(0.5f);
    EXPECT_NEAR(placeOf("King_attack_2.png").x, king.x, 1);  // back where he stood, still striking
    expectRestartAtTheFight();

    player.tapTextOf("ITEM_SURRENDER");
    expectRestartAtTheFight();
    // After two restarts the fight must still be one that can be won.
    reassembleVell(player);
}

TEST_F(FinalStage, PiecesMoveOnlyInTheOpenDialogAndReturnUnlessTheyReachVell) {
    reachFight();
    player.tapTextOf("ITEM_USE_GOOD");
    for (int piece = 1; piece <= 5; ++piece) {
        // Tags count from 0, pictures from 1: Vell_1.png carries tag 0 and Vell_5.png tag 4.
        EXPECT_EQ(game::stageTagOf(&player.findPicture(engine::formatText("Vell_%d.png", piece))), piece - 1);
    }
    const Vec2 slot = placeOf("Vell_1.png");
    // Pulls the finger to the left of the slot by the first number and expects the piece to have
    // followed by the second.
    const auto expectAfterPull = [&](float pull, float followed) {
        player.slideFinger(0, slot + Vec2{-pull, 0}, 0.1f);
        EXPECT_NEAR(placeOf("Vell_1.png").x, slot.x - followed, 0.1f);
    };

    player.fingerDown(0, slot);
    expectAfterPull(150, 0);
    player.fingerUp(0);

    player.openHints();
    player.fingerDown(0, slot);
    // A pull of 90 is too short to loosen the piece, one of 150 does it. Once loose it stays with
    // the finger, even back at 60, where it would not have moved before.
    expectAfterPull(90, 0);
    expectAfterPull(150, 150);
    expectAfterPull(60, 60);
    player.fingerUp(0);
    EXPECT_EQ(placeOf("Vell_1.png"), slot);
}

// The bar reaches a little into the open dialog, over the lowest strip of its button.
TEST_F(FinalStage, ATapOnTheOpenDialogsButtonClosesItAndThrowsNothing) {
    reachFight();
    player.tapTextOf("ITEM_USE_GOOD");
    player.openHints();
    const engine::Node& back = *player.waitForTextOf("BACK_TITLE").getParent();
    const engine::Node& piece = player.findPicture("Vell_3.png");
    // Two points above the button's lower edge, straight in the middle.
    const Vec2 lowestStrip = player.placeOf(back) - Vec2{0, back.getContentSize().height / 2 - 2};
    // These two make sure that the point also lies within reach of piece 3, up to 10 points above
    // its picture. If it did not, the test would pass without trying anything.
    ASSERT_LT(lowestStrip.y, player.placeOf(piece).y + piece.getContentSize().height / 2 + 10);
    ASSERT_NEAR(lowestStrip.x, player.placeOf(piece).x, piece.getContentSize().width / 2);

    player.tap(lowestStrip);
    // Time enough for a piece thrown by mistake to show itself.
    player.wait(3);
    EXPECT_FALSE(player.seesPicture("Prompt_cat.png"));
    EXPECT_TRUE(player.seesPicture("Vell_3.png"));
    EXPECT_FALSE(player.heard("Audio_yell.mp3"));
    EXPECT_FALSE(player.isDead());
}

// The pieces reach up over the dialog's lower edge; what lies inside the open dialog is its own.
TEST_F(FinalStage, TheOpenDialogKeepsItsLowerStripFromThePiecesWhichStillAnswerBelowIt) {
    reachFight();
    player.tapTextOf("ITEM_USE_GOOD");
    player.openHints();
    const engine::Rect dialog = player.findPicture("BoxFrame.png").getWorldBoundingBox();
    const engine::Node& back = *player.waitForTextOf("BACK_TITLE").getParent();
    const Vec2 first = placeOf("Vell_1.png");
    const Vec2 third = placeOf("Vell_3.png");
    const Vec2 fifth = placeOf("Vell_5.png");
    // The sounds of opening the menu and the dialog would otherwise be taken for a click caused by
    // the taps below.
    player.forgetSounds();
    for (const Vec2 point :
         {player.placeOf(back) - Vec2{0, back.getContentSize().height / 2 + 3},
          Vec2{first.x - 50, dialog.y + 1}, Vec2{fifth.x + 50, dialog.y + 18}, Vec2{third.x, dialog.y + 1}}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        player.tap(point);
        EXPECT_TRUE(player.seesTextOf("BACK_TITLE"));
        EXPECT_FALSE(player.heard("Audio_menu_btn_click.mp3"));
    }
    player.closeHints();
    player.wait(3);
    EXPECT_FALSE(player.heard("Audio_yell.mp3"));
    EXPECT_FALSE(player.isDead());

    player.openHints();
    // Five points below the dialog the bar answers again, even while the dialog is open. The throw
    // is then seen through after closing it.
    player.tap({third.x, dialog.y - 5});
    EXPECT_FALSE(player.seesPicture("Vell_3.png"));
    player.closeHints();
    player.waitForText(player.textOf("STAGE_END_2_BANNER_1", 3));
    player.waitForFail();
}

TEST_F(FinalStage, PiecesCanBePlacedStraightFromTheHintPictures) {
    player.setCoins(100);
    reachFight();
    player.tapTextOf("ITEM_USE_GOOD");
    player.openHints();
    const Vec2 face = placeOf("Prompt_vell.png");
    player.payForHints();
    for (int piece = 1; piece <= 5; ++piece) {
        // All five are dropped on the same spot, the middle of the picture, and not each on a
        // place of its own.
        player.drag(placeOf(engine::formatText("Vell_%d.png", piece)), face);
    }
    slapWholeVell(player);
}

TEST_F(FinalStage, ASlapCountsOnlyOnceItsLineHasBeenSaid) {
    reachFight();
    reassembleVell(player);
    player.forgetSounds();
    const Vec2 face = placeOf("Prompt_vell_slice_all.png");
    // A stroke of 60 points to the right and 60 down, across the middle of the face.
    const auto slap = [&] { player.swipe(face - Vec2{30, -30}, face + Vec2{30, -30}); };
    slap();
    EXPECT_FALSE(player.heard("Audio_slap.mp3"));
    player.waitForTextOf("STAGE_END_PROMPT_1");
    player.wait(0.2f);
    slap();
    // The second slap follows before the next line has been said, so it isn't counted.
    slap();
    EXPECT_EQ(player.timesHeard("Audio_slap.mp3"), 1);
    player.waitForTextOf("STAGE_END_PROMPT_2");
}

TEST_F(FinalStage, TheDialogBreaksVellWithSixSlapsOfItsOwnOneASecond) {
    reachFight();
    reassembleVell(player);
    slapWholeVell(player);
    // The player's own slaps are forgotten, so that those given by the dialog are counted from 1.
    player.forgetSounds();
    player.waitUntil([&] { return player.heard("Audio_slap.mp3"); }, "the first slap");
    // Half a second after the first slap the checks fall midway between two slaps, and a small
    // delay can't change the count.
    player.wait(0.5f);
    for (int slaps = 1; slaps <= 6; ++slaps) {
        EXPECT_EQ(player.timesHeard("Audio_slap.mp3"), slaps);
        // Only the first four slaps have a picture of their own to look for.
        EXPECT_TRUE(slaps > 4 ||
                    player.seesPicture(engine::formatText("Prompt_vell_slice_blood_%d.png", slaps)));
        EXPECT_EQ(player.heard("Audio_glass.mp3"), slaps == 6);
        player.wait(1);
    }
    // One more second has passed since the sixth slap, and no seventh has come.
    EXPECT_EQ(player.timesHeard("Audio_slap.mp3"), 6);
}

TEST_F(FinalStage, VellCannotBegWithoutTheHintDialog) {
    open();
    // Called directly, with no dialog open to beg in: the call must leave no sound and no text
    // behind.
    player.scene<game::StageEnd_2Scene>().vellBegging();
    player.wait(1);
    EXPECT_FALSE(player.heard("Audio_vell_cry.mp3"));
    EXPECT_FALSE(player.seesTextOf("STAGE_END_2_BEGGING"));
}

TEST_F(FinalStage, WithoutAFriendVellBreaksAndTheWayBackLeadsToTheGoodEnding) {
    // The three tests of the endings each take another language and another screen width, so the
    // text checks along the way cover the long talks in all of them.
    playToTheLastSlap(Locale::English, 800, false);
    // Reaching the last slap is not enough to open the good ending. That takes the yes at the end
    // of the bad one, after which stage 1-3 leads there.
    EXPECT_FALSE(game::GoodEnding::get().s_canShowGoodEnd);
    finishBadEnding(player, true);
    EXPECT_FALSE(player.heard("Audio_vell_cry.mp3"));
    EXPECT_TRUE(earned("EndingBad"));
    playStage1_3ToGoodEnding(player);
    EXPECT_TRUE(earned("EndingGood"));
}

TEST_F(FinalStage, ForgivingLeadsToTheNormalEnding) {
    playToTheLastSlap(Locale::SimplifiedChinese, 640, true);
    answerVell(player, true);
    finishNormalEnding(player);
    EXPECT_TRUE(earned("EndingNormal"));
    EXPECT_FALSE(earned("EndingBad"));
    player.waitForScene<game::StartupScene>();
}

TEST_F(FinalStage, RefusingLeadsToTheBadEndingWhoseNoOffersNothing) {
    playToTheLastSlap(Locale::TraditionalChinese, 1040, true);
    answerVell(player, false);
    player.tapTextOf("YES");  // too late
    EXPECT_FALSE(player.seesTextOf("STAGE_END_2_BEGGING"));
    finishBadEnding(player, false);
    EXPECT_TRUE(earned("EndingBad"));
    EXPECT_FALSE(earned("EndingNormal"));
    player.waitForScene<game::StartupScene>();
    // The offer was declined, so the way to the good ending stays closed.
    EXPECT_FALSE(game::GoodEnding::get().s_canShowGoodEnd);
}

}  // namespace
}  // namespace support
