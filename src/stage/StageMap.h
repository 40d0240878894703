#pragma once

#include <compare>
#include <string>

namespace game {

/// A chapter (the "big" index) and a stage within it (the "small" one), both counted from 1.
struct StageIndex {
    int chapter = 0;
    int stage = 0;

    friend auto operator<=>(const StageIndex&, const StageIndex&) = default;
};

inline constexpr StageIndex AFTER_PROLOGUE{2, 1};

/// Knows how the stages follow one another and opens every screen of the game. It keeps nothing itself:
/// progress is in the settings, and a stage exists if its scene is registered.
class StageMap {
public:
    static std::string makeStageName(int chapter, int stage);
    static int getLastNonEndStageBigIndex() { return 9; }

    /// The next stage to play.
    static StageIndex getProgress();
    /// Stores and flushes it, if it is further than what is stored.
    static void raiseProgress(StageIndex next);
    /// Stores and flushes it unless what is stored is further, so an equal progress is written again.
    static void keepProgressAtLeast(StageIndex floor);
    static bool isStagePassed(int chapter, int stage) { return StageIndex{chapter, stage} < getProgress(); }
    static bool isStageTouchable(int chapter, int stage) {
        return StageIndex{chapter, stage} <= getProgress();
    }
    /// After a chapter's last stage, the first of the next chapter, whether or not that exists.
    static StageIndex getNextStageIndexWithCurrent(int chapter, int stage);

    /// By way of the world map for chapters 5 to 9.
    static void gotoStage(int chapter, int stage);
    /// Directly. Opens nothing if there is no such stage, or if it cannot be built; answers whether it opens.
    static bool gotoStageInner(int chapter, int stage);
    /// As `gotoStage`, from a screen that cannot stay once it has sent the player on, such as a won stage
    /// with its last page up or the splash: where the stage does not open, the title screen opens in its
    /// place.
    static void leaveForStage(int chapter, int stage);
    static void gotoNextStageWithCurrentIndex(int chapter, int stage);
    /// Continues from the stored progress.
    static void gotoGoOnStgage();

    static void gotoStartup(bool playEntryEffects, bool reportNotSkip);
    static void gotoStageSelect();
    static void gotoAchievementScene();
    /// Pushed over the running scene; the page pops itself.
    static void gotoMoreCoinWithDialogShow(bool showDialog);
    static void gotoBlueError();

    static void gotoEndStage();
    static void gotoEndContentStage();
    static void gotoStrangePlaceStage();
    static void gotoSimpleMode();
    static void gotoHardMode();
    static void gotoRichMode();

private:
    static void storeProgress(StageIndex next);
    static void gotoWorldMap(int chapter, int stage);
};

}  // namespace game
