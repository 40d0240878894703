#pragma once

#include <map>

#include "engine/Ports.h"

namespace platform {

/// Shapes, wraps and paints text. A text is always laid out in points and only painted at the window's
/// scale, so its size and its line breaks are the same in every window.
class PangoText : public engine::TextPort {
public:
    engine::Size measure(const engine::TextSpec& text) override;
    std::unique_ptr<engine::Image> render(const engine::TextSpec& text, float scale) override;

    /// How many of the text's characters no font can draw.
    static int countMissingGlyphs(const engine::TextSpec& text);

private:
    std::map<engine::TextSpec, engine::Size> sizes_;
};

}  // namespace platform
