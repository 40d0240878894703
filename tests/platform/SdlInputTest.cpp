/*
 * Feeds made-up SDL events to the input and compares what the game hears, in order, with one line
 * of text. The fixture is both the scene's listener and the application, so touches, keys and
 * changes between background and foreground are noted in the same list. Taking the events empties
 * that list, so each check sees what came after the last one. Window points become screen points
 * by taking off the bar, halving, and turning y upside down.
 */
#include "platform/PangoText.h"
#include "platform/SdlInput.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

/// The screen of 800 by 480 points fills a window at twice that size, but for bars of 200 at its sides.
class WindowInput : public support::EngineTest, public Application {
protected:
    // Has to be set before a window is opened, so that no real display is needed.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    WindowInput() {
        window.openView("Test", {2000, 960});
        scene->listenToTouches({.began =
                                    [this](const Touch& touch) {
                                        noteTouch("down", touch);
                                        return true;
                                    },
                                .moved = [this](const Touch& touch) { noteTouch("move", touch); },
                                .ended = [this](const Touch& touch) { noteTouch("up", touch); }});
        scene->listenToKeys({.pressed = [this](Key key) { note(key == Key::Back ? "back" : "key")(); },
                             .released = [this](Key) { note("release")(); }});
    }

    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { note("background")(); }
    void applicationWillEnterForeground() override { note("foreground")(); }

    // Rounded to whole points, so the expected texts do not hang on small float errors.
    void noteTouch(const std::string& what, const Touch& touch) {
        note(what + "(" + std::to_string(std::lround(touch.location.x)) + "," +
             std::to_string(std::lround(touch.location.y)) + ")")();
    }

    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        input.handle({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void finger(Uint32 type, SDL_FingerID id, float x) {
        input.handle({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5f}});
    }
    void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        input.handle({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}});
    }
    void wheel(Sint32 x, Sint32 y, float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        input.handle({.wheel = {.type = SDL_MOUSEWHEEL,
                                .direction = direction,
                                .preciseY = notches,
                                .mouseX = x,
                                .mouseY = y}});
    }
    void windowEvent(Uint8 what) { input.handle({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    platform::PangoText text;
    platform::MessageBox box{text};
    platform::Window window{box};
    // Comes last, as it is given the window and the box; the window in turn is given the box, and
    // the box the text.
    platform::SdlInput input{director(), *this, window, box};
};

TEST_F(WindowInput, TheLeftButtonIsAFingerThatNeverTouchesTheBars) {
    // Pressed on the left bar, which ends at 200, so neither this press nor its release is heard.
    // The right button is not heard either.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    mouse(SDL_MOUSEBUTTONUP, 300, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT);
    EXPECT_EQ(takeEvents(), "");
    // x is (300 - 200) / 2 = 50 and y is 480 - 100 / 2 = 430.
    mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
    input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = 400, .y = 960}});
    // Would be (895, 500), but a touch that has begun is held to the screen's edge at (800, 480).
    mouse(SDL_MOUSEBUTTONUP, 1990, -40);
    EXPECT_EQ(takeEvents(), "down(50,430) move(100,0) up(800,480)");
}

TEST_F(WindowInput, TheWheelTurnsWhereTheMousePointsButNeverUnderTheBox) {
    scene->listenToTouches({.wheeled = [this](Vec2 location, Vec2 notches) {
        noteTouch("wheel" + std::to_string(std::lround(notches.y)), {.location = location});
        return true;
    }});
    wheel(300, 100, 1);
    // A flipped wheel reports the opposite sign, so -2 arrives as 2.
    wheel(1000, 480, -2.0f, SDL_MOUSEWHEEL_FLIPPED);
    // Over the bar, so not heard; the last turn is not heard because the box is open.
    wheel(100, 100, 1);
    box.show("Hello", "Title", "[ OK ]");
    wheel(300, 100, 1);
    EXPECT_EQ(takeEvents(), "wheel1(50,430) wheel2(400,240) background");
}

TEST_F(WindowInput, FingersAreToldApart) {
    // Cut to 32 bits this would be 0, the same as the first finger.
    const SDL_FingerID second = SDL_FingerID{1} << 32;
    // 0.2 of 2000 is 400 in the window, which is 100 on the screen.
    finger(SDL_FINGERDOWN, 0, 0.2f);
    finger(SDL_FINGERDOWN, second, 0.5f);
    finger(SDL_FINGERUP, 0, 0.2f);
    // This finger has already been lifted, so its motion is dropped.
    finger(SDL_FINGERMOTION, 0, 0.3f);
    finger(SDL_FINGERMOTION, second, 0.6f);
    EXPECT_EQ(takeEvents(), "down(100,240) down(400,240) up(100,240) move(500,240)");
}

TEST_F(WindowInput, MinimisingLetsGoOfEverythingAndIsTheBackground) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    mouse(SDL_MOUSEBUTTONDOWN, 200, 960);
    // The game gets the ends of the touch and the key before it goes to the background, as the
    // real ones may never arrive.
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    // Both events tell of the return, but the game hears of it once.
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // A repeat is no new press, even though the key was let go for the game.
    key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    EXPECT_EQ(takeEvents(), "back down(0,0) up(0,0) release background foreground");
}

TEST_F(WindowInput, ThePressThatClosesAMessageBoxNeverReachesTheGame) {
    key(SDL_KEYDOWN, SDLK_LEFT);
    box.show("Hello", "Title", "[ OK ]");
    // The game has already heard this key's release, so the real one must not be heard again.
    key(SDL_KEYUP, SDLK_LEFT);
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYUP, SDLK_SPACE);
    EXPECT_FALSE(box.isOpen());
    box.show("Hello", "Title", "[ OK ]");
    mouse(SDL_MOUSEBUTTONDOWN, 1000, 480);
    mouse(SDL_MOUSEBUTTONUP, 1000, 480);
    EXPECT_FALSE(box.isOpen());
    // The held key is let go as the box comes up, and the game stands still while it is open.
    EXPECT_EQ(takeEvents(), "key release background foreground background foreground");
}

// As when what a key or a touch sets off fails to save: the box comes up before the listeners behind have
// heard the event, and they must hear its end after it, or they would stay pressed.
TEST_F(WindowInput, WhatIsHeldIsLetGoOnceTheEventThatBroughtUpTheBoxHasBeenHeardByAll) {
    const auto failToSave = [this] { box.show("Your progress could not be saved.", "Title", "[ OK ]"); };
    // Hears events before the scene does, so the box is already open when the scene gets the same
    // event.
    Node* front = scene->addChild(create<Node>());
    front->listenToKeys({.pressed = [&](Key) { failToSave(); }});
    front->listenToTouches({.began = [&](const Touch&) {
        failToSave();
        return true;
    }});
    // The box opens inside this press: background is noted first, then the scene's key, and only
    // then the release.
    key(SDL_KEYDOWN, SDLK_LEFT);
    // Closes the box, and the game hears nothing of it but foreground.
    key(SDL_KEYDOWN, SDLK_SPACE);
    EXPECT_EQ(takeEvents(), "background key release foreground");
    mouse(SDL_MOUSEBUTTONDOWN, 1000, 480);
    // No foreground follows, so lifting the press that brought up the box does not close it.
    mouse(SDL_MOUSEBUTTONUP, 1000, 480);
    EXPECT_EQ(takeEvents(), "background down(400,240) up(400,240)");
}

}  // namespace
