/*
 * Draws a text from an image that is rendered only when it is needed. A change to the text spec
 * drops the image, and draw() makes a new one once the label is on the screen, or when the window
 * scale has changed. Layout is in points and the image in pixels, so draw() divides by the scale.
 */
#include "engine/Label.h"

#include <cmath>

#include "engine/Director.h"

namespace engine {

namespace {

std::string resolveFont(const std::string& font) {
    if (!font.ends_with(".ttf")) {
        return font.empty() ? DEFAULT_FONT : font;
    }
    if (!resources().exists(font)) {
        resources().reportUnusable(font);
        return DEFAULT_FONT;
    }
    return resources().pathOf(font);
}

/// Shifts a transform so that `point` lands on a corner of the window's pixels, which keeps glyphs crisp.
Transform snapped(Transform toScreen, Vec2 point, float scale) {
    const Vec2 pixel = toScreen.apply(point) * scale;
    // At scale 2, x 10.3 falls on pixel 20.6; rounding to 21 moves the offset by 0.4 / 2 = 0.2
    // points.
    toScreen.offset = toScreen.offset + (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / scale;
    return toScreen;
}

}  // namespace

Label::Label(std::string text, const LabelStyle& style)
    : spec_{std::move(text), resolveFont(style.font), style.size, style.dimensions.width, style.hAlign},
      fixedHeight_(style.dimensions.height),
      vAlign_(style.vAlign) {
    setAnchorPoint({0.5f, 0.5f});
    setColor(style.color);
    layOut();
}

void Label::setString(const std::string& text) {
    if (text != spec_.text) {
        spec_.text = text;
        layOut();
    }
}

void Label::setFontSize(float size) {
    spec_.fontSize = size;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    spec_.wrapWidth = dimensions.width;
    fixedHeight_ = dimensions.height;
    layOut();
}

// The content size stays as it is; the image must go because the horizontal alignment is part of
// the spec it was rendered from.
void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    spec_.align = horizontal;
    vAlign_ = vertical;
    image_.reset();
}

Size Label::getTextSize() const {
    return spec_.text.empty() ? Size{} : Director::get().ports().text.measure(spec_);
}

Rect Label::getTextArea() const {
    const Size text = getTextSize();
    const float spare = getContentSize().width - text.width;
    const float indent = spec_.align == HAlign::Center ? spare / 2 : spare;
    return Rect::of({spec_.align == HAlign::Left ? 0 : indent, textTop(text.height) - text.height}, text);
}

void Label::layOut() {
    image_.reset();
    // With both sides fixed, the measured size would go unused, so measuring is skipped.
    const Size text = spec_.wrapWidth > 0 && fixedHeight_ > 0 ? Size{} : getTextSize();
    setContentSize(
        {spec_.wrapWidth > 0 ? spec_.wrapWidth : text.width, fixedHeight_ > 0 ? fixedHeight_ : text.height});
}

// The height of the text's upper edge above the label's bottom. In a fixed box of 100, a text of
// 40 gets 100 for Top, 40 for Bottom and 70 for Center.
float Label::textTop(float textHeight) const {
    const float height = getContentSize().height;
    if (fixedHeight_ <= 0 || vAlign_ == VAlign::Top) {
        return height;
    }
    return vAlign_ == VAlign::Bottom ? textHeight : (height + textHeight) / 2;
}

void Label::draw(DrawList& frame, const Transform& toScreen) {
    if (spec_.text.empty() || getOpacity() == 0 ||
        !toScreen.apply(Rect::of({}, getContentSize())).intersects(frame.screen())) {
        return;
    }
    const Ports& ports = Director::get().ports();
    if (const float scale = ports.display.windowScale(); !image_ || imageScale_ != scale) {
        image_ = ports.text.render(spec_, scale);
        imageScale_ = scale;
    }
    if (!image_) {
        return;
    }
    const float margin = TextPort::MARGIN_PIXELS / imageScale_;
    const Size size{image_->pixelSize().width / imageScale_, image_->pixelSize().height / imageScale_};
    // The margin is left out of the alignment and then lies outside the text: image height 22,
    // margin 1 and box height 20 give y = 20 + 1 - 22 = -1.
    const Vec2 corner{-margin, textTop(size.height - 2 * margin) + margin - size.height};
    frame.addQuad(snapped(toScreen, corner, imageScale_), Rect::of(corner, size), getColor(), image_.get(),
                  {0, 0, 1, 1});
}

}  // namespace engine
