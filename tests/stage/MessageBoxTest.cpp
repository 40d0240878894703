#include "platform/PangoText.h"
#include "platform/SdlInput.h"
#include "platform/Viewport.h"
#include "stage/OptionLayer.h"
#include "stage/PracticeStage.h"

namespace support {
namespace {

using namespace game;

/// The practice stage in a desktop window, whose message box may cover it.
class BoxOverPlay : public PracticeStage, public Application {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    BoxOverPlay() { window.openView("Test", {1600, 960}); }

    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { player.goToBackground(); }
    void applicationWillEnterForeground() override { player.comeToForeground(); }

    /// As the desktop does once the game has launched.
    void openInAWindow(const Furnish& furnish = {}) {
        open(furnish);
        input.emplace(Director::get(), *this, window, box);
    }

    void click(Vec2 point) {
        const Vec2 pixel = platform::Viewport(visibleSize(), window.size()).toPixels(point);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            input->handle({.button = {.type = type,
                                      .button = SDL_BUTTON_LEFT,
                                      .x = static_cast<int>(pixel.x),
                                      .y = static_cast<int>(pixel.y)}});
            player.waitFrames(1);
        }
    }

    platform::PangoText text;
    platform::MessageBox box{text};
    platform::Window window{box};
    std::optional<platform::SdlInput> input;
};

TEST_F(BoxOverPlay, TheStageStandsStillUntilTheBoxIsClosedByATapOfItsOwn) {
    openInAWindow();
    player.runTo(300);
    player.jump();
    player.waitFrames(10);
    const float clock = layer().getElapsedTime();
    const float feet = player.heroFeet();

    box.show("Your progress could not be saved.", "Tumbleroot", "[ OK ]");
    player.wait(2);
    EXPECT_EQ(layer().getElapsedTime(), clock);
    EXPECT_EQ(player.heroFeet(), feet);
    EXPECT_EQ(player.music(), "");

    // Right on the back button, which would leave the stage.
    click(player.placeOf(*player.find<OptionLayer>().getBackBtn()));
    EXPECT_FALSE(box.isOpen());
    player.wait(1);
    EXPECT_TRUE(player.isIn<PlatformStageScene>());
    EXPECT_NEAR(layer().getElapsedTime() - clock, 1 + 2 * Director::TICK, 0.001f);
    EXPECT_NE(player.music(), "");
    player.waitUntilLanded();
}

// The progress of a win cannot be saved, and the achievement, its banner and its sound come in the same tick.
TEST_F(BoxOverPlay, NothingSoundsUnderTheBoxThatAFailedSaveBringsUp) {
    openInAWindow(addCheckpointAndGoal);
    player.platform().storage.readOnly = true;
    std::size_t heardBefore = 0;
    player.platform().system.onMessageBox = [&](const auto& message) {
        heardBefore = player.platform().audio.played.size();
        box.show(message.message, message.title, "[ OK ]");
    };
    player.expectError("cannot save the game");
    jumpThePitAndWin();
    ASSERT_TRUE(box.isOpen());
    player.wait(2);
    const std::vector<std::string> played = player.platform().audio.played;
    EXPECT_EQ(std::vector(played.begin() + heardBefore, played.end()), std::vector<std::string>{});
    EXPECT_EQ(player.music(), "");
    EXPECT_TRUE(player.platform().audio.effectsPaused) << "the cheer of the win went on under the box";

    // Out of its time, the sound is not made up for.
    click(screenCenter());
    player.wait(1);
    EXPECT_NE(player.music(), "");
    EXPECT_FALSE(player.platform().audio.effectsPaused);
    EXPECT_FALSE(player.heard("Audio_misc_4.mp3"));
}

}  // namespace
}  // namespace support
