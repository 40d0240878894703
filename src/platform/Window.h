#pragma once

#include "platform/MessageBox.h"
#include "platform/Owned.h"
#include "platform/SdlRenderer.h"

namespace platform {

/// The game's window. It may be resized freely: the screen keeps its shape, with bars beside it.
class Window : public engine::DisplayPort {
public:
    /// Throws std::runtime_error when there is no display.
    explicit Window(MessageBox& messageBox);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    /// Throws std::runtime_error when the display refuses.
    engine::Size openView(const std::string& title, engine::Size designSize) override;
    float windowScale() const override;
    /// Throws engine::DamagedInstallation in place of answering null, as no scene can be built without its
    /// pictures.
    std::unique_ptr<engine::Image> loadImage(const std::string& path) override;
    void prepare(const engine::Image& image) override;
    void present(const engine::DrawList& frame) override;

    bool hasView() const { return renderer_.has_value(); }
    /// In the units of mouse events, which on a dense display are larger than pixels.
    engine::Size size() const;

private:
    MessageBox& messageBox_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    std::optional<SdlRenderer> renderer_;
    engine::Size screen_;
};

}  // namespace platform
