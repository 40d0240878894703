/*
 * Lays out a notice of three centred paragraphs and draws it over a veiled screen. Showing a
 * notice replaces the texts and drops the old pictures; drawing measures the texts, fits the panel
 * to them and renders a picture only where none is kept. Drawing does not look at open_, so asking
 * isOpen is left to the caller.
 */
#include "platform/MessageBox.h"

#include <cmath>

namespace platform {

using engine::DrawList;
using engine::Rect;
using engine::TextSpec;
using engine::Vec2;

namespace {

constexpr float TEXT_WIDTH = 400;
constexpr float PADDING = 20;
constexpr float BORDER = 2;
constexpr engine::Color VEIL{0, 0, 0, 140};

TextSpec paragraph(const std::string& text, const char* font) {
    return {text, font, 20, TEXT_WIDTH, engine::HAlign::Center};
}

void drawPanel(DrawList& frame, const Rect& panel) {
    frame.addQuad({}, frame.screen(), VEIL);
    frame.addQuad({},
                  {panel.x - BORDER, panel.y - BORDER, panel.width + 2 * BORDER, panel.height + 2 * BORDER},
                  engine::BLACK);
    // Painted last, it leaves only a rim of the black quad showing, BORDER wide.
    frame.addQuad({}, panel, engine::WHITE);
}

}  // namespace

void MessageBox::show(const std::string& message, const std::string& title, const std::string& button) {
    title_ = paragraph(title, "Courier Bold");
    message_ = paragraph(message, "Courier");
    button_ = paragraph(button, "Courier Bold");
    images_.clear();
    open_ = true;
    // Comes last, so that whoever is told finds the new texts and an open box.
    onShown();
}

void MessageBox::drawOver(DrawList& frame, float scale) {
    if (imageScale_ != scale) {
        imageScale_ = scale;
        images_.clear();
    }
    const auto paragraphs = {title_, message_, button_};
    // One padding to begin with and one after each paragraph: heights of 20, 40 and 20 make 160.
    engine::Size size{TEXT_WIDTH + 2 * PADDING, PADDING};
    for (const TextSpec& text : paragraphs) {
        size.height += text_.measure(text).height + PADDING;
    }
    const Rect panel = Rect::of(frame.screen().middle() - size.middle(), size);
    drawPanel(frame, panel);
    Vec2 topLeft{panel.x + PADDING, panel.maxY() - PADDING};
    for (const TextSpec& text : paragraphs) {
        drawText(frame, text, topLeft);
        topLeft.y -= text_.measure(text).height + PADDING;
    }
}

void MessageBox::drawText(DrawList& frame, const TextSpec& text, Vec2 topLeft) {
    // Equal paragraphs share one picture.
    auto& image = images_[text];
    if (!image) {
        image = text_.render(text, imageScale_);
    }
    constexpr float MARGIN = engine::TextPort::MARGIN_PIXELS;
    // Rounding puts the picture on whole pixels, so that filtering does not blur it. The margin
    // around the text is taken off again, and y grows upwards, so the picture's height is
    // subtracted to reach its lower edge.
    const Vec2 pixel{std::round(topLeft.x * imageScale_) - MARGIN,
                     std::round(topLeft.y * imageScale_) + MARGIN - image->pixelSize().height};
    const engine::Transform pixelsToPoints{{1 / imageScale_, 0}, {0, 1 / imageScale_}};
    frame.addQuad(pixelsToPoints, Rect::of(pixel, image->pixelSize()), engine::BLACK, image.get(),
                  {0, 0, 1, 1});
}

}  // namespace platform
