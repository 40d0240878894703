#include "platform/Window.h"

#include <stdexcept>
#include <string_view>

#include "platform/PixelImage.h"

namespace platform {

using engine::Size;

namespace {

/// Without a display SDL settles for a driver that shows nothing, which only counts if the user chose it.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    return (driver != "offscreen" && driver != "dummy") || (chosen && *chosen != '\0');
}

SDL_Point scaled(Size size, float scale) {
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

SDL_Point openingSize(Size designSize) {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    for (const float scale : {2.0f, 1.5f}) {
        if (const SDL_Point size = scaled(designSize, scale); size.x <= desktop.w && size.y <= desktop.h) {
            return size;
        }
    }
    return scaled(designSize, 1);
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Window::Window(MessageBox& messageBox) : messageBox_(messageBox) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
    // An input method would keep the space and return keys for itself.
    SDL_StopTextInput();
}

Window::~Window() {
    renderer_.reset();
    window_.reset();
    SDL_Quit();
}

Size Window::openView(const std::string& title, Size designSize) {
    const SDL_Point size = openingSize(designSize);
    // Hidden at first, because choosing a renderer may replace the window.
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Renderer* renderer = window_ ? createRenderer(window_.get()) : nullptr;
    if (!renderer) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    renderer_.emplace(renderer);
    const SDL_Point smallest = scaled(designSize, 0.5f);
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
    SDL_ShowWindow(window_.get());
    screen_ = designSize;
    return screen_;
}

float Window::windowScale() const {
    return renderer_ ? renderer_->viewportFor(screen_).scale() : 1;
}

std::unique_ptr<engine::Image> Window::loadImage(const std::string& path) {
    auto image = PixelImage::fromPng(path);
    // The port may answer null, and the game would play on with holes in it; but a picture that the game
    // ships is missing only from a broken installation, so the desktop ends the game and says which.
    if (!image) {
        throw engine::DamagedInstallation(path);
    }
    return image;
}

void Window::prepare(const engine::Image& image) {
    if (renderer_) {
        renderer_->prepare(static_cast<const PixelImage&>(image));
    }
}

void Window::present(const engine::DrawList& frame) {
    if (messageBox_.isOpen()) {
        engine::DrawList covered = frame;
        messageBox_.drawOver(covered, windowScale());
        renderer_->draw(covered);
    } else {
        renderer_->draw(frame);
    }
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace platform
