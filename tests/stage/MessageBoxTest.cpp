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
    void openInAWindow() {
        open();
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

}  // namespace
}  // namespace support
