// What is asked of every stage after the prologue, whose duels have no win overlay and no hint pictures.

#include <algorithm>

#include "stage/StageMap.h"
#include "support/StageChecks.h"
#include "walkthroughs/AllStages.h"
#include "walkthroughs/Stage8_1.h"

namespace support {

/// As "Stage5_2", so that one filter finds all the tests of a stage.
std::ostream& operator<<(std::ostream& out, const StageWalkthrough& stage) {
    // An underscore rather than the dash of name(), because GoogleTest takes only letters, digits
    // and underscores in the names of parameterized tests.
    return out << "Stage" << stage.chapter << '_' << stage.stage;
}

namespace {

using engine::formatText;

std::vector<StageWalkthrough> stagesWhere(bool (*test)(const StageWalkthrough&)) {
    std::vector<StageWalkthrough> stages;
    std::ranges::copy_if(allStages(), std::back_inserter(stages), test);
    return stages;
}

bool isPastThePrologue(const StageWalkthrough& stage) {
    return stage.chapter > 1;
}

// A stage without detours has the same function in both fields.
bool hasDetours(const StageWalkthrough& stage) {
    return stage.playForAchievements != stage.play;
}

// The stage must be one of allStages(), because the search steps one past what it finds. The next
// entry may belong to the next chapter; after the last entry, the first stage of the following
// chapter is expected, so a final 7-3 would give 8-1.
StageNumber numberAfter(const StageWalkthrough& stage) {
    const auto next = std::ranges::find(allStages(), stage.name(), &StageWalkthrough::name) + 1;
    return next == allStages().end() ? StageNumber{stage.chapter + 1, 1}
                                     : StageNumber{next->chapter, next->stage};
}

// Needs a player who has neither progress beyond this stage nor its achievements, as both are
// compared after the win.
void expectWin(Driver& player, const StageWalkthrough& stage, bool withDetours) {
    player.openStage(stage.chapter, stage.stage);
    player.checkTexts();
    (withDetours ? stage.playForAchievements : stage.play)(player);

    EXPECT_TRUE(player.hasWon());
    EXPECT_EQ(player.progress(), numberAfter(stage));
    for (const std::string& achievement : stage.earnedOnTheWay) {
        EXPECT_TRUE(player.earned(achievement)) << achievement;
    }
    // Compared with withDetours rather than just expected: a plain win must not earn these.
    for (const std::string& achievement : stage.earnedByDetours) {
        EXPECT_EQ(player.earned(achievement), withDetours) << achievement;
    }
}

/// By what has been drawn, not by what the stage says that it has.
std::vector<std::string> hintPicturesOf(const std::string& stage) {
    // A stage has either one undivided picture, such as PromptImage_2_1.png, or parts numbered
    // from 1.
    if (const std::string only = formatText("PromptImage_%s.png", stage); engine::resources().exists(only)) {
        return {only};
    }
    const auto part = [&](int page) { return formatText("PromptImage_%s_part_%d.png", stage, page); };
    std::vector<std::string> parts;
    // Stops at the first number that has no picture, so the parts must be numbered without a gap.
    for (int page = 1; engine::resources().exists(part(page)); ++page) {
        parts.push_back(part(page));
    }
    return parts;
}

void expectHintPages(Driver& player, const std::string& stage) {
    const std::vector<std::string> pictures = hintPicturesOf(stage);
    // With no pictures the loop below would check nothing and the test would pass.
    ASSERT_FALSE(pictures.empty());
    player.setCoins(100);
    player.openHints();
    player.payForHints();
    for (const std::string& picture : pictures) {
        player.wait(1);
        EXPECT_TRUE(player.seesPicture(picture)) << picture;
        // The last page has no page after it to turn to.
        if (picture != pictures.back()) {
            player.tapPicture("Thumb_move_left.png");  // the front-most is the mirrored one
        }
    }
}

using EveryStage = testing::TestWithParam<StageWalkthrough>;

TEST_P(EveryStage, CanBeWonOnEveryDevice) {
    onEveryDevice([](Driver& player) { expectWin(player, GetParam(), false); });
}

TEST_P(EveryStage, CanBeWonWithSlowHands) {
    withSlowHands([](Driver& player) { expectWin(player, GetParam(), false); });
}

TEST_P(EveryStage, ShowsAllItsHintPages) {
    Driver player;
    player.openStage(GetParam().chapter, GetParam().stage);
    // This stage needs play before its hints can be opened: first the curtain, then the volley.
    if (GetParam().name() == "8-1") {
        // Whoever just waits for this curtain is shot.
        stage8_1::swipeCurtainOpen(player);
        stage8_1::dodgeVolley(player);
    }
    expectHintPages(player, formatText("%d_%d", GetParam().chapter, GetParam().stage));
}

// The empty prefix leaves the test names starting with the suite, and the stage's printed form
// becomes their ending.
INSTANTIATE_TEST_SUITE_P(, EveryStage, testing::ValuesIn(stagesWhere(isPastThePrologue)),
                         testing::PrintToStringParamName());

TEST(TheFinalStage, ShowsAllItsHintPages) {
    Driver player;
    // Opened through the stage map instead of by chapter and number; its pictures are named after
    // "end_2".
    player.open(game::StageMap::gotoEndContentStage);
    expectHintPages(player, "end_2");
}

using Detours = testing::TestWithParam<StageWalkthrough>;

TEST_P(Detours, EarnTheOtherAchievementsWithQuickHandsOrSlow) {
    const Walkthrough play = [](Driver& player) { expectWin(player, GetParam(), true); };
    {
        // A driver of its own, gone before the slow run starts, since expectWin() must not find
        // achievements already earned.
        Driver quick;
        play(quick);
    }
    withSlowHands(play);
}

INSTANTIATE_TEST_SUITE_P(, Detours, testing::ValuesIn(stagesWhere(hasDetours)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace support
