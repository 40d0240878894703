/*
 * Sorts SDL events into touches, keys and wheel turns for the director, and into background and
 * foreground calls for the application. Places in the window are turned into points of the visible
 * screen: a press or wheel turn outside it is dropped, while moves and releases are brought to its
 * edge. While the message box is open, a press of a known key, the left button or a finger closes
 * it and goes no further. Minimising and the box feed one shared state, so the application hears
 * only of real changes.
 */
#include "platform/SdlInput.h"

#include <utility>

namespace platform {

using engine::Key;
using engine::Vec2;

namespace {

/// Real fingers count up from here.
constexpr int MOUSE_TOUCH_ID = 0;

std::optional<Key> toKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_SPACE:
            return Key::Space;
        default:
            return std::nullopt;
    }
}

template <class MouseEvent>
Vec2 placeOf(const MouseEvent& event) {
    return {static_cast<float>(event.x), static_cast<float>(event.y)};
}

}  // namespace

SdlInput::SdlInput(engine::Director& director, engine::Application& application, const Window& window,
                   MessageBox& messageBox)
    : director_(director), application_(application), window_(window), messageBox_(messageBox) {
    // Whatever was held is let go, so that nothing goes on by itself once the box is closed.
    messageBox_.onShown = [this] {
        director_.events().focusLost();
        standStillOrPlay();
    };
}

SdlInput::~SdlInput() {
    // The callback holds this object, while the box is only borrowed and may outlive it.
    messageBox_.onShown = nullptr;
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            director_.end();
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            // Sent with or without a button held, so a move under this id can come with no touch
            // begun before it.
            director_.events().touchMoved(MOUSE_TOUCH_ID, onScreen(placeOf(event.motion)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(event.wheel);
            break;
        default:
            break;
    }
}

void SdlInput::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            director_.events().focusLost();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Held input is let go before the application is told that it enters the background.
            director_.events().focusLost();
            setMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:  // All that some desktops say when a window comes back.
            setMinimised(false);
            break;
        default:
            break;
    }
}

void SdlInput::setMinimised(bool minimised) {
    minimised_ = minimised;
    standStillOrPlay();
}

void SdlInput::closeMessageBox() {
    // The box is closed first because the state is worked out from whether it is open. If the
    // window is still minimised, the game goes on standing still.
    messageBox_.close();
    standStillOrPlay();
}

void SdlInput::standStillOrPlay() {
    const bool still = minimised_ || messageBox_.isOpen();
    // The new state is stored and compared with the old in one step. If the box opens, the window
    // is then minimised and restored, and the box is closed last, the application gets one
    // background call at the start and one foreground call at the end.
    if (still == std::exchange(standingStill_, still)) {
        return;
    }
    if (still) {
        application_.applicationDidEnterBackground();
    } else {
        application_.applicationWillEnterForeground();
    }
}

void SdlInput::handleKey(const SDL_KeyboardEvent& event) {
    const auto key = toKey(event.keysym.sym);
    // Dropping repeats also means that a key already held when the box opens does not close it at
    // once.
    if (!key || event.repeat != 0) {
        return;
    }
    // Releases pass even while the box is open. The key that closes it therefore sends a release
    // with no press before it.
    if (event.type == SDL_KEYUP) {
        director_.events().keyReleased(*key);
    } else if (messageBox_.isOpen()) {
        closeMessageBox();
    } else {
        director_.events().keyPressed(*key);
    }
}

void SdlInput::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        beginTouch(MOUSE_TOUCH_ID, placeOf(event));
    } else {
        director_.events().touchEnded(MOUSE_TOUCH_ID, onScreen(placeOf(event)));
    }
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives finger places as fractions of the window: 0.5 across a window 800 wide is 400.
    const Vec2 place{event.x * window_.size().width, event.y * window_.size().height};
    // A finger's id is told apart together with its device's, so two touch devices cannot be
    // confused.
    const std::pair finger{event.touchId, event.fingerId};
    const auto held = touchIds_.find(finger);
    if (event.type == SDL_FINGERDOWN) {
        // Ids are counted up and not reused when a finger lifts: the first finger gets 1, and the
        // next gets 2 even if the first has gone. The finger is recorded even when its press only
        // closes the box, so its moves and release still go out.
        beginTouch(touchIds_[finger] = ++lastTouchId_, place);
    } else if (held == touchIds_.end()) {
        return;
    } else if (event.type == SDL_FINGERMOTION) {
        director_.events().touchMoved(held->second, onScreen(place));
    } else {
        director_.events().touchEnded(held->second, onScreen(place));
        touchIds_.erase(held);
    }
}

// Nothing scrolls under the message box, and the wheel is not the click that closes it.
void SdlInput::handleWheel(const SDL_MouseWheelEvent& event) {
    // A flipped wheel reports both axes reversed, so a preciseY of 1 is passed on as -1.
    const float away = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    const Vec2 pointer{static_cast<float>(event.mouseX), static_cast<float>(event.mouseY)};
    // Clamping leaves a point inside the screen exactly as it was, so equality means inside, edges
    // included. On a screen 480 wide, x = 500 is clamped to 480, differs, and the turn is dropped.
    if (const Vec2 point = toPoints(pointer); !messageBox_.isOpen() && point == onScreen(pointer)) {
        director_.events().wheelTurned(point, Vec2{event.preciseX, event.preciseY} * away);
    }
}

void SdlInput::beginTouch(int id, Vec2 inWindow) {
    if (messageBox_.isOpen()) {
        closeMessageBox();
    } else if (const Vec2 point = toPoints(inWindow); point == onScreen(inWindow)) {
        director_.events().touchBegan(id, point);
    }
}

Vec2 SdlInput::onScreen(Vec2 inWindow) const {
    const Vec2 point = toPoints(inWindow);
    const auto [width, height] = director_.getVisibleSize();
    return {std::clamp(point.x, 0.0f, width), std::clamp(point.y, 0.0f, height)};
}

Vec2 SdlInput::toPoints(Vec2 inWindow) const {
    // Built anew for each call, so a resized window or a changed visible size counts from the next
    // event on.
    return Viewport(director_.getVisibleSize(), window_.size()).toPoints(inWindow);
}

}  // namespace platform
