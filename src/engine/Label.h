#pragma once

#include "engine/Node.h"
#include "engine/Ports.h"

namespace engine {

inline constexpr const char* DEFAULT_FONT = "Courier";

struct LabelStyle {
    float size = 12;
    Color color = BLACK;
    /// A system font, or a ".ttf" file of the resources.
    std::string font = DEFAULT_FONT;
    /// The box that the text is wrapped to and aligned in. A side of 0 follows the text.
    Size dimensions;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
};

/// A text, placed by its centre. It is measured in points and drawn at the window's real resolution.
class Label : public Node {
public:
    Label(std::string text, const LabelStyle& style);

    const std::string& getString() const { return spec_.text; }
    void setString(const std::string& text);
    void setFontSize(float size);
    void setDimensions(Size dimensions);
    void setAlignment(HAlign horizontal, VAlign vertical);
    /// The room that the text itself takes, which may be less or more than the dimensions.
    Size getTextSize() const;
    /// Where that room lies in the label's space.
    Rect getTextArea() const;
    const TextSpec& getSpec() const { return spec_; }

protected:
    void draw(DrawList& frame, const Transform& toScreen) override;

private:
    void layOut();
    float textTop(float textHeight) const;

    TextSpec spec_;
    float fixedHeight_;
    VAlign vAlign_;
    std::unique_ptr<Image> image_;
    float imageScale_ = 0;
};

}  // namespace engine
