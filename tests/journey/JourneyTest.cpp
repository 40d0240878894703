// The whole game in one sitting, by touches and keys alone. With TUMBLEROOT_SHOTS set it also leaves a
// screenshot of every few seconds in build/shots/.

#include "app/AchievementManager.h"
#include "frontend/BlueErrorScene.h"
#include "support/Devices.h"
#include "support/GameTest.h"
#include "walkthroughs/AllStages.h"
#include "walkthroughs/FrontEnd.h"
#include "walkthroughs/Prologue.h"
#include "walkthroughs/Splash.h"
#include "walkthroughs/StageEnd.h"
#include "walkthroughs/StrangePlace.h"

namespace support {
namespace {

constexpr int FRAMES_BETWEEN_DRAWINGS = 20;
// A multiple of the drawing interval, 9 times 20, so that a shot is taken in a frame that has just
// been drawn.
constexpr int FRAMES_BETWEEN_SHOTS = 180;

// Plays one game from the first launch to the last achievement with a single driver. Progress is
// carried from leg to leg, so their order in the test matters.
class Journey : public testing::TestWithParam<Device> {
protected:
    void keepLooking() {
        const bool shoots = std::getenv("TUMBLEROOT_SHOTS") != nullptr;
        player.keepCheckingTexts();
        // The lambda is mutable because it keeps the frame count itself. It reads place through
        // this at the moment of the shot, so a file is named after the leg being played then.
        player.afterEachFrame([this, shoots, frame = 0]() mutable {
            if (++frame % FRAMES_BETWEEN_DRAWINGS == 0) {
                engine::Director::get().draw();
            }
            if (shoots && frame % FRAMES_BETWEEN_SHOTS == 0) {
                const std::string device = testing::PrintToString(GetParam());
                player.screenshot(engine::formatText("journey-%s-%06d-%s", device, frame, place));
            }
        });
    }

    void playTheStages() {
        for (const StageWalkthrough& stage : allStages()) {
            place = stage.name();
            SCOPED_TRACE(place);
            if (place == "2-1") {
                earnSpeakerCrusher(player);
                playOn(player);
                meetVellAndHisCat();
            }
            stage.playForAchievements(player);
            if (stage.chapter > 1) {
                travelOn();
            }
        }
    }

    void travelOn() {
        // Holds the won scene, so that it can still be asked whether it runs after the next screen
        // has replaced it.
        const engine::RefPtr<engine::Scene> won = &player.scene<engine::Scene>();
        player.goToNext();
        player.waitUntil([&] { return !won->isRunning(); }, "the next screen");
        passWorldMap(player);
    }

    void meetVellAndHisCat() {
        earnLidpeeker(player);
        player.openHints();
        player.payForHints();
        player.closeHints();
    }

    void breakVellAndStartOver() {
        place = "bad-ending";
        playStageEnd_1(player);
        playStageEnd_2(player);
        finishBadEnding(player, true);
        place = "good-ending";
        playStage1_3ToGoodEnding(player);
    }

    // Wrong answers are the quickest way to fail a hundred times.
    void visitTheStrangePlace() {
        place = "strange-place";
        openStrangePlace(player);
        // Goes round until both are earned; one alone is not enough. The quiz is answered only
        // afterwards, in the stage as the last restart left it.
        while (!player.earned("DeathChampion") || !player.earned("IQNegetive")) {
            player.wait(0.5f);
            player.tapTextOf("OK");
            player.restart();
        }
        answerQuiz(player);
        likeVell(player, 16);
        dislikeVell(player, 8);
        player.waitForScene<game::BlueErrorScene>();
        player.wait(3);
        // This leg ends on the blue screen, so a new launch leads back into the game for the next
        // one.
        launchThroughSplash(player);
    }

    void playTheModes() {
        place = "modes";
        openStageSelect(player);
        // The stage select is opened just once, so each mode has to end where the next can be
        // chosen.
        chooseMode(player, "SIMPLE_MODE");
        playSimpleMode(player);
        chooseMode(player, "HARD_MODE");
        playHardMode(player);
        chooseMode(player, "RICH_MODE");
        playRichMode(player);
    }

    void forgiveVell() {
        place = "normal-ending";
        chooseFinalStage(player);
        playStageEnd_2(player);
        answerVell(player, true);
        finishNormalEnding(player);
    }

    Driver player{GetParam()};
    std::string place = "splash";
};

TEST_P(Journey, LeadsFromTheFirstLaunchToAllFortyAchievements) {
    keepLooking();
    launchThroughSplash(player);
    playTheStages();
    breakVellAndStartOver();
    visitTheStrangePlace();
    playTheModes();
    forgiveVell();

    // Checked with EXPECT, so that one run names each achievement still lacking.
    for (const std::string& id : game::AchievementManager::getAllAchivementID()) {
        EXPECT_TRUE(player.earned(id)) << id;
    }
    openAchievements(player);
    player.waitForText("40/40");
}

// Each language is paired with one width, which makes three journeys and not nine.
INSTANTIATE_TEST_SUITE_P(, Journey,
                         testing::Values(Device{Locale::English, 800}, Device{Locale::SimplifiedChinese, 640},
                                         Device{Locale::TraditionalChinese, 1040}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace support
