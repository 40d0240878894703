#pragma once

#include <map>

#include "engine/Callback.h"
#include "engine/DrawList.h"

namespace platform {

/// A plain notice over the game, which stands still behind it until the notice is closed. It is drawn here
/// because the desktop's own box would stop the frame loop and, on many systems, has no Chinese characters.
class MessageBox {
public:
    explicit MessageBox(engine::TextPort& text) : text_(text) {}

    void show(const std::string& message, const std::string& title, const std::string& button);
    void close() { open_ = false; }
    bool isOpen() const { return open_; }
    const std::string& messageText() const { return message_.text; }
    const std::string& buttonText() const { return button_.text; }
    void drawOver(engine::DrawList& frame, float scale);

    /// Told each time the box is shown, even when it was open already.
    engine::Callback<> onShown;

private:
    void drawText(engine::DrawList& frame, const engine::TextSpec& text, engine::Vec2 topLeft);

    engine::TextPort& text_;
    engine::TextSpec title_;
    engine::TextSpec message_;
    engine::TextSpec button_;
    bool open_ = false;
    std::map<engine::TextSpec, std::unique_ptr<engine::Image>> images_;
    float imageScale_ = 0;
};

}  // namespace platform
