#pragma once

#include <map>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Director.h"
#include "platform/Window.h"

namespace platform {

/// Turns SDL's events into the engine's touches and keys, and into the life of the application. The game
/// stands still while its window is minimised or the message box covers it, as in the background.
class SdlInput {
public:
    SdlInput(engine::Director& director, engine::Application& application, const Window& window,
             MessageBox& messageBox);
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    void handle(const SDL_Event& event);

private:
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    void setMinimised(bool minimised);
    void closeMessageBox();
    void standStillOrPlay();
    void beginTouch(int id, engine::Vec2 inWindow);
    /// A pointer that has left the screen stays on its edge.
    engine::Vec2 onScreen(engine::Vec2 inWindow) const;
    engine::Vec2 toPoints(engine::Vec2 inWindow) const;

    engine::Director& director_;
    engine::Application& application_;
    const Window& window_;
    MessageBox& messageBox_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> touchIds_;
    int lastTouchId_ = 0;
    bool minimised_ = false;
    bool standingStill_ = false;
};

}  // namespace platform
