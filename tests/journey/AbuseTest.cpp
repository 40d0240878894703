// The game under hands that mean no good. TUMBLEROOT_MONKEY_SEEDS=FIRST-LAST makes the monkeys' round longer,
// or repeats the one seed that went wrong.

#include <sanitizer/allocator_interface.h>

#include "stage/StageMap.h"
#include "support/GameTest.h"
#include "support/Monkey.h"
#include "walkthroughs/AllStages.h"
#include "walkthroughs/FrontEnd.h"
#include "walkthroughs/Splash.h"
#include "walkthroughs/StageEnd.h"
#include "walkthroughs/StrangePlace.h"

namespace support {
namespace {

using namespace game;

constexpr float SECONDS_A_SEED = 30;

struct Place {
    std::string name;
    std::function<void()> open;
    /// A way deeper into it, if there is one.
    std::function<void(Driver&)> walkthrough;
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << place.name;
}

std::vector<Place> allPlaces() {
    std::vector<Place> places{
        {"Title", [] { StageMap::gotoStartup(true, true); }},
        {"StageSelect", StageMap::gotoStageSelect},
        {"WorldMap", [] { StageMap::gotoStage(6, 1); }},
        {"Achievements", StageMap::gotoAchievementScene},
        {"Coins", [] { StageMap::gotoMoreCoinWithDialogShow(true); }},
        {"BlueScreen", StageMap::gotoBlueError},
        {"Graveyard", StageMap::gotoEndStage},
        {"FinalStage", StageMap::gotoEndContentStage, playStageEnd_2},
        {"StrangePlace", StageMap::gotoStrangePlaceStage, [](Driver& player) { answerQuiz(player); }},
        {"SimpleMode", StageMap::gotoSimpleMode},
        {"HardMode", StageMap::gotoHardMode},
        {"RichMode", StageMap::gotoRichMode},
    };
    for (const StageWalkthrough& each : allStages()) {
        places.push_back({formatText("Stage%d_%d", each.chapter, each.stage),
                          [&each] { StageMap::gotoStageInner(each.chapter, each.stage); }, each.play});
    }
    return places;
}

std::pair<unsigned, unsigned> seedRange() {
    std::pair<unsigned, unsigned> range{1, 3};
    if (const char* wish = std::getenv("TUMBLEROOT_MONKEY_SEEDS")) {
        char dash = 0;
        std::istringstream(wish) >> range.first >> dash >> range.second;
    }
    return range;
}

/// Follows a walkthrough for that many frames, or to its end. Returns how many it took.
int follow(const Place& place, Driver& player, int frames) {
    struct Enough {};
    const auto played = std::make_shared<int>(0);
    const auto following = std::make_shared<bool>(true);
    player.afterEachFrame([=] {
        if (*following && ++*played >= frames) {
            throw Enough{};
        }
    });
    try {
        place.walkthrough(player);
    } catch (const Enough&) {
        // In the middle of a gesture, perhaps.
        player.goToBackground();
        player.comeToForeground();
    }
    *following = false;
    return *played;
}

class Monkeys : public testing::TestWithParam<Place> {
protected:
    static void enter(Driver& player, bool likesVell) {
        player.setProgress(10, 1);
        player.store(Saved::relationshipGrewOnce, likesVell);
        player.store(Saved::relationshipGrewTwice, likesVell);
        player.setCoins(likesVell ? 200 : 0);
        player.open(GetParam().open);
    }

    static int framesOfWalkthrough() {
        Driver player;
        enter(player, false);
        return GetParam().walkthrough ? follow(GetParam(), player, std::numeric_limits<int>::max()) : 0;
    }
};

// A monkey would never get far by himself, so he takes over at some point of the walkthrough.
TEST_P(Monkeys, BreakNothing) {
    const auto length = static_cast<unsigned>(framesOfWalkthrough());
    const auto [first, last] = seedRange();
    for (unsigned seed = first; seed <= last; ++seed) {
        // Printed ahead, because a sanitizer's report ends the program on the spot.
        std::cout << "seed " << seed << std::endl;
        Driver player({static_cast<Locale>(seed % 3),
                       std::array{640.0f, 800.0f, 1040.0f}.at(seed / 3 % 3),
                       {2024, 5, 17},
                       seed});
        enter(player, seed % 2 == 0);
        if (length > 0 && seed % 4 != 1) {
            follow(GetParam(), player, static_cast<int>(std::mt19937(seed)() % (length + length / 8)));
        }
        std::cout << "frames " << Monkey(player, seed).play(SECONDS_A_SEED) << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(, Monkeys, testing::ValuesIn(allPlaces()), testing::PrintToStringParamName());

using Abuse = GameTest;

TEST_F(Abuse, FiveHundredRestartsLeaveMemoryFlat) {
    const auto drownAndRestart = [this](int times) {
        for (int attempt = 0; attempt < times; ++attempt) {
            player.hold(Pad::Right);
            player.restart();
        }
        return __sanitizer_get_current_allocated_bytes();
    };
    player.openStage(3, 1);
    // Past the hundredth failure, whose banner stays in the scene.
    drownAndRestart(110);
    player.forgetSounds();
    const std::size_t early = drownAndRestart(1);
    drownAndRestart(500);
    player.platform().audio.played = std::vector<std::string>();
    // All that may be new is the measures of 2,500 IQ figures, up to the text cache's limit.
    EXPECT_LT(drownAndRestart(1), early + 1'000'000);
}

TEST_F(Abuse, ADamagedSaveIsSetAsideAndTheGameStartsAfresh) {
    player.platform().storage.files[player.platform().storage.settingsPath()] = "<plist><dict><key>1R8";
    player.expectError("cannot read the saved game");
    launchThroughSplash(player);
    EXPECT_EQ(player.scene<BaseStageScene>().getBigIndex(), 1);
}

TEST_F(Abuse, EveryStoredNumberMayBeExtreme) {
    using Limits = std::numeric_limits<int>;
    for (const int value : {Limits::min(), -1, 0, 77, Limits::max()}) {
        for (const SavedNumber& number :
             {Saved::chapter, Saved::stage, Saved::coinsEarned, Saved::coinsSpent, Saved::dailyAwardsLeft,
              Saved::launchCount, Saved::speakerClicks, Saved::failureCount, Saved::lowestIQ,
              Saved::slapDemosLeft, Saved::handsomePoints}) {
            player.store(number, value);
        }
        launchThroughSplash(player);
        for (const Place& place : allPlaces()) {
            player.open(place.open);
            Monkey(player, 1).play(0.5f);
        }
    }
}

}  // namespace
}  // namespace support
