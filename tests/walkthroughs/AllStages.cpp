/*
 * Holds the table of numbered stages, which pairs each with the function that plays it and the
 * achievements this earns. Where some need detours, the row adds a second function and what the
 * detours earn. Tests can loop over the table and need not know the stages one by one.
 */
#include "walkthroughs/AllStages.h"

#include "walkthroughs/Prologue.h"
#include "walkthroughs/Stage2_1.h"
#include "walkthroughs/Stage2_2.h"
#include "walkthroughs/Stage3_1.h"
#include "walkthroughs/Stage3_2.h"
#include "walkthroughs/Stage4_1.h"
#include "walkthroughs/Stage4_2.h"
#include "walkthroughs/Stage4_3.h"
#include "walkthroughs/Stage5_1.h"
#include "walkthroughs/Stage5_2.h"
#include "walkthroughs/Stage5_3.h"
#include "walkthroughs/Stage6_1.h"
#include "walkthroughs/Stage6_2.h"
#include "walkthroughs/Stage6_3.h"
#include "walkthroughs/Stage7_1.h"
#include "walkthroughs/Stage7_2.h"
#include "walkthroughs/Stage7_3.h"
#include "walkthroughs/Stage8_1.h"
#include "walkthroughs/Stage8_2.h"
#include "walkthroughs/Stage8_3.h"
#include "walkthroughs/Stage9_1.h"
#include "walkthroughs/Stage9_2.h"
#include "walkthroughs/Stage9_3.h"

namespace support {

// The table is built at the first call and the same one is returned ever after, so references to
// its rows stay good.
const std::vector<StageWalkthrough>& allStages() {
    // Values go by their place in StageWalkthrough, and those left out take its defaults. 2-2
    // fills all: play earns Escape, the detours NoHead. 4-1 stops after MathMaster, so its
    // playForAchievements is playStage4_1 and its last list is empty. In 3-1 the {} stands for an
    // empty earnedOnTheWay; without it the second function would land in the wrong place.
    static const std::vector<StageWalkthrough> stages{
        {1, 1, playStage1_1},
        {1, 2, playStage1_2},
        {1, 3, playStage1_3},
        {2, 1, playStage2_1, {"GoodTaste"}},
        {2, 2, playStage2_2, {"Escape"}, playStage2_2ForAchievements, {"NoHead"}},
        {3, 1, playStage3_1, {}, playStage3_1ForAchievements, {"TooCurios"}},
        {3, 2, playStage3_2, {}, playStage3_2ForAchievements, {"NoDoDoDie"}},
        {4, 1, playStage4_1, {"MathMaster"}},
        {4, 2, playStage4_2, {"Realist"}},
        {4, 3, playStage4_3, {"ViolenceBeliever"}},
        {5, 1, playStage5_1, {}, playStage5_1ForAchievements, {"OnlyAnAchievement"}},
        {5,
         2,
         playStage5_2,
         {"NewWorld"},
         playStage5_2ForAchievements,
         {"FlappyLover", "FlappyMaster", "FlappyMonster"}},
        {5, 3, playStage5_3, {}, playStage5_3ForAchievements, {"Bug", "KilledByTank"}},
        {6, 1, playStage6_1, {"Robber"}},
        {6, 2, playStage6_2, {}, playStage6_2ForAchievements, {"TooYoung"}},
        {6, 3, playStage6_3, {}, playStage6_3ForAchievements, {"TooImpatient"}},
        {7, 1, playStage7_1, {"SlimeKiller"}},
        {7, 2, playStage7_2, {"Miner"}},
        {7, 3, playStage7_3, {}, playStage7_3ForAchievements, {"Murderer"}},
        {8, 1, playStage8_1, {}, playStage8_1ForAchievements, {"Cheater"}},
        {8, 2, playStage8_2, {}, playStage8_2ForAchievements, {"NeverBack"}},
        {8, 3, playStage8_3, {}, playStage8_3ForAchievements, {"ColorBlind"}},
        {9, 1, playStage9_1, {}, playStage9_1ForAchievements, {"FoodLover"}},
        {9, 2, playStage9_2, {}, playStage9_2ForAchievements, {"Explorer"}},
        {9, 3, playStage9_3, {}, playStage9_3ForAchievements, {"Excavator"}},
    };
    return stages;
}

}  // namespace support
