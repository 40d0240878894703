#pragma once

#include <optional>

#include "widgets/Panel.h"
#include "widgets/TalkBox.h"
#include "widgets/TypeWriterTTF.h"

namespace game {

/// Points between a bubble's edges and its text.
struct PaddingInfo {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// A bubble that types a remark and waits for nobody.
class TalkBox2 : public Panel {
public:
    using Panel::Panel;

    static TalkBox2* create(const std::string& picture, Rect capInsets, PaddingInfo padding,
                            const std::string& text, float width, float fontSize = 18);
    /// For a speaker to its left.
    static TalkBox2* createBeside(const std::string& text, float width, float fontSize = 18);
    /// In small print, for a speaker above it.
    static TalkBox2* createBelow(const std::string& text, float width);

    /// Turns a bubble made by createBeside towards a speaker on that side, its tail and text with it.
    void turnTo(Side speaker);

    void setContent(const std::string& text);
    TypeWriterTTF* getContentLabel() const { return contentLabel_; }
    void show(float interval);

private:
    void fitAroundLabel();

    TypeWriterTTF* contentLabel_ = nullptr;
    PaddingInfo padding_;
    float fontSize_ = 18;
    /// Only for a bubble beside its speaker.
    std::optional<Side> speakerSide_;
};

}  // namespace game
