/*
 * Plays the three duels of chapter 1: the fatal commands of the first two, the skip button, and
 * the question of the third with its answers, finger and gun. Tests on PrologueEverywhere run once
 * for each device of EVERY_DEVICE, those on Prologue once. The helpers build on each other:
 * openLastQuestion() talks until the question stands, refuseAndDie() answers it and waits for the
 * failure, and restart() returns straight to the question, so that it can be answered again
 * without the talk.
 */
#include <sstream>

#include "frontend/StartupScene.h"
#include "stages/chapter1/Stage1_1Layer.h"
#include "stages/chapter1/Stage1_2Layer.h"
#include "stages/chapter1/Stage1_3Layer.h"
#include "stages/patterns/GoodEnding.h"
#include "support/Devices.h"
#include "support/GameTest.h"
#include "walkthroughs/Prologue.h"
#include "walkthroughs/Splash.h"

namespace support {
namespace {

using engine::Key;

class Prologue : public GameTest {
protected:
    void openLastQuestion() {
        player.openStage(1, 3);
        talkUntilAskedToSurrender(player);
    }

    // Expects the question to be standing. It leaves the attempt failed, so a caller who wants to
    // answer again restarts first.
    void refuseAndDie(const std::string& answer) {
        player.tapTextOf(answer);
        player.goOnAfter("STAGE1_3_HERO_2");
        player.goOnAfter("STAGE1_3_MONSTER_3");
        player.waitForFail();
    }

    bool seesFinger() { return player.seesPicture("Finger.png"); }
};

class PrologueEverywhere : public Prologue, public testing::WithParamInterface<Device> {
protected:
    // Runs before the test body, so the device is set before anything is launched or opened.
    PrologueEverywhere() {
        player.device() = GetParam();
        player.keepCheckingTexts();
    }
};

INSTANTIATE_TEST_SUITE_P(, PrologueEverywhere, testing::ValuesIn(EVERY_DEVICE),
                         testing::PrintToStringParamName());

TEST_P(PrologueEverywhere, FirstLaunchLeadsThroughAllThreeDuels) {
    launchThroughSplash(player);
    ASSERT_TRUE(player.isIn<game::Stage1_1Scene>());
    EXPECT_EQ(player.music(), "Audio_bgm_duel.mp3");
    playStage1_1(player);
    EXPECT_EQ(player.progress(), std::pair(1, 2));
    playStage1_2(player);
    playStage1_3(player);

    EXPECT_EQ(player.progress(), std::pair(2, 1));
    // The commands of the first two duels are fatal, yet those deaths are not counted as failures.
    EXPECT_EQ(player.stored(game::Saved::failureCount), 0);
    EXPECT_TRUE(player.stored(game::Saved::lastDuelButtonPressed));
    player.waitUntil([&] { return earned("NotSkip"); }, "the reward for sitting through it");
}

TEST_P(PrologueEverywhere, SurrenderIsTheGoodEndingOnceItIsOffered) {
    player.openStage(1, 3);
    // Set by hand, so that no earlier play is needed for the offer. The refusal and the restart
    // that follow show that it outlasts a failed attempt.
    game::GoodEnding::get().s_canShowGoodEnd = true;
    talkUntilAskedToSurrender(player);
    refuseAndDie("NO");
    player.restart();
    playStage1_3ToGoodEnding(player);

    EXPECT_TRUE(earned("EndingGood"));
    EXPECT_TRUE(player.heard("Audio_bgm_end.mp3"));
}

TEST_P(PrologueEverywhere, QuestionStandsInTheMiddleAndTheBulletCrossesNoWordOfIt) {
    openLastQuestion();
    player.tapPicture("Hero_dual.png");
    player.tapTextOf("FIRE");
    EXPECT_FLOAT_EQ(player.find<game::MyDialog>().getWorldBoundingBox().middle().y, 240);

    const engine::Rect bullet = player.findPicture("Stage1_bullet.png").getWorldBoundingBox();
    const auto& question = dynamic_cast<const engine::Label&>(player.waitForTextOf("STAGE1_3_IF_SURRENDER"));
    const engine::Rect text = question.getWorldBoundingBox();
    // Splits the question as displayed into its lines, keeping the blank ones, to find which of
    // them lie at the height of the bullet.
    std::vector<std::string> lines;
    std::istringstream reader(question.getString());
    for (std::string line; std::getline(reader, line);) {
        lines.push_back(line);
    }
    const float lineHeight = text.height / static_cast<float>(lines.size());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const float top = text.maxY() - lineHeight * static_cast<float>(line);
        if (top > bullet.y && top - lineHeight < bullet.maxY()) {
            EXPECT_EQ(lines[line], "") << "in the line of fire";
        }
    }
    player.wait(0.4f);
    player.screenshot(testing::PrintToString(GetParam()) + "-1_3-shot");
}

TEST_P(PrologueEverywhere, SkipAsksFirst) {
    player.openStage(1, 2);
    player.tapTextOf("SKIP_PRE_STAGE");
    // A second tap must not stack a second dialog: a single CANCEL has to clear the question away.
    player.tapTextOf("SKIP_PRE_STAGE");
    player.wait(1);
    player.tapTextOf("CANCEL");
    EXPECT_FALSE(player.seesTextOf("SKIP_PRE_STAGE_CONTENT"));
    player.pressKey(Key::Back);
    ASSERT_TRUE(player.isIn<game::Stage1_2Scene>());

    player.tapTextOf("SKIP_PRE_STAGE");
    player.tapTextOf("SKIP");
    player.waitForScene<game::StartupScene>();
    // The reward for sitting through the prologue may come with a delay, so its absence is only
    // checked after a long wait.
    player.wait(10);
    EXPECT_FALSE(earned("NotSkip"));
}

TEST_F(Prologue, EveryCommandOfAFairDuelIsFatalButNoFailure) {
    struct Case {
        int stage;
        const char* command;
        const char* effect;
        const char* damage;
    };
    for (const auto& [stage, command, effect, damage] : {
             Case{1, "ITEM_ATTACK", "HP: -1", "HP: -65536"},
             Case{1, "ITEM_DEFENSE", "Pot lid: DEF +1", "HP: -65536"},
             Case{2, "ITEM_ATTACK", "Miss~", "HP: -2147483647"},
             Case{2, "ITEM_DEFENSE", "Pot lid: DEF +1", "HP: -2147483647"},
         }) {
        SCOPED_TRACE(testing::Message() << "1-" << stage << " " << command);
        player.openStage(1, stage);
        chooseInDuel(player, command);
        // The commands are gone once one has been chosen, so a duel takes only one.
        EXPECT_FALSE(player.seesTextOf("ITEM_ATTACK"));
        player.waitForText(effect);
        player.waitForText(damage);
        player.waitForText("100%");
        player.tapTextOf("SKIP_PRE_STAGE");
        EXPECT_FALSE(player.seesTextOf("SKIP_PRE_STAGE_CONTENT")) << "the button is under the black page";
        EXPECT_FALSE(player.hasFailed());
        // The cases share one player, so this also covers the deaths of the cases before.
        EXPECT_EQ(player.stored(game::Saved::failureCount), 0);
    }
}

TEST_F(Prologue, BothAnswersRefuseAndTheFingerHelpsOnTwoRestartsOnly) {
    openLastQuestion();
    EXPECT_FALSE(player.seesTextOf("YES"));
    EXPECT_FALSE(seesFinger());
    // The finger shows after the first and second restart and not after the third. NOT_YES stands
    // where a plain YES might be expected, and it is a refusal like NO.
    for (const auto& [answer, helped] : {std::pair{"NOT_YES", true}, {"NO", true}, {"NO", false}}) {
        refuseAndDie(answer);
        player.restart();
        EXPECT_TRUE(player.seesTextOf("STAGE1_3_IF_SURRENDER")) << "a restart skips the talk";
        EXPECT_EQ(seesFinger(), helped);
    }
    playStage1_3(player);
    // Unlike the deaths in the first two duels, the three refusals count.
    EXPECT_EQ(player.stored(game::Saved::failureCount), 3);
}

TEST_F(Prologue, HintButtonHasOneFingerTapTheHero) {
    player.openStage(1, 3);
    // Two lines into the talk the hint button is not there yet; it comes with the question.
    player.goOn(2);
    EXPECT_FALSE(player.seesTextOf("RROMPT"));
    talkUntilAskedToSurrender(player);
    // The double tap must bring one finger, not two. The second round also shows that the first
    // finger has gone after 1.6 seconds and that the button works again.
    for (int showing = 0; showing < 2; ++showing) {
        player.tapTextOf("RROMPT");
        player.tapTextOf("RROMPT");
        ASSERT_EQ(player.countPictures("Finger.png"), 1);
        const engine::Vec2 tip = player.findPicture("Finger.png").getPosition();
        EXPECT_TRUE(player.findPicture("Hero_dual.png").getWorldBoundingBox().contains(tip));
        player.wait(1.6f);
    }
    // The button shows the finger in place of a hint dialog, so no such layer may exist.
    EXPECT_EQ(player.scene<game::Stage1_3Scene>().getPromptLayer(), nullptr);
}

TEST_F(Prologue, GunIsOnlyToBeHadWhileTheQuestionStands) {
    player.openStage(1, 3);
    player.waitForTextOf("STAGE1_3_MONSTER_1");
    player.tapPicture("Hero_dual.png");
    EXPECT_FALSE(player.seesPicture("Hero_gun.png"));

    talkUntilAskedToSurrender(player);
    // A touch that began on the hero while the question stood is released after the answer, and
    // must not bring the gun any more.
    player.fingerDown(1, player.placeOf(player.findPicture("Hero_dual.png")));
    player.tapTextOf("NO");
    player.fingerUp(1);
    player.tapPicture("Hero_dual.png");
    EXPECT_FALSE(player.seesPicture("Hero_gun.png"));
}

TEST_F(Prologue, AnAnswerForfeitsTheShotAndAShotTheAnswer) {
    openLastQuestion();
    player.tapPicture("Hero_dual.png");
    player.tapPicture("Hero_dual.png");
    // Tapping the hero twice draws only one gun.
    EXPECT_EQ(player.countPictures("Hero_gun.png"), 1);
    refuseAndDie("NO");
    EXPECT_FALSE(player.seesTextOf("FIRE"));

    player.restart();
    EXPECT_FALSE(player.seesPicture("Hero_gun.png"));
    player.tapPicture("Hero_dual.png");
    player.tapTextOf("FIRE");
    // After the first shot, neither another shot nor an answer may take effect: one bullet flies,
    // and no talk follows.
    player.tapTextOf("FIRE");
    player.tapTextOf("NO");
    EXPECT_EQ(player.countPictures("Stage1_bullet.png"), 1);
    player.waitForText("HP: -1000");
    EXPECT_FALSE(player.canGoOn());
    EXPECT_FALSE(player.seesTextOf("STAGE1_3_IF_SURRENDER"));
}

}  // namespace
}  // namespace support
