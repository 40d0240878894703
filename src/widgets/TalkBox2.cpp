#include "widgets/TalkBox2.h"

#include "app/Placement.h"
#include "app/StringUtil.h"

namespace game {

namespace {

/// A bubble beside its speaker, whose tail points at the speaker on the given side.
struct BesideLook {
    const char* picture;
    Rect capInsets;
    PaddingInfo padding;
    HAlign align;
};

/// The text keeps to the tail, on either side.
constexpr BesideLook BESIDE_LEFT{"TalkBox_no_emoji_left.png",
                                 {25, 38, 95, 17},
                                 {.left = 25, .right = 16, .top = 16, .bottom = 16},
                                 HAlign::Left};
constexpr BesideLook BESIDE_RIGHT{"TalkBox_no_emoji_right.png",
                                  {13, 38, 95, 17},
                                  {.left = 16, .right = 25, .top = 16, .bottom = 16},
                                  HAlign::Right};

const BesideLook& besideLookFor(Side speaker) {
    return speaker == Side::Left ? BESIDE_LEFT : BESIDE_RIGHT;
}

}  // namespace

TalkBox2* TalkBox2::create(const std::string& picture, Rect capInsets, PaddingInfo padding,
                           const std::string& text, float width, float fontSize) {
    auto* box = engine::create<TalkBox2>(picture, capInsets);
    if (!box) {
        return nullptr;
    }
    const LabelStyle style{.size = fontSize,
                           .dimensions = {width - padding.left - padding.right, 0},
                           .hAlign = HAlign::Left,
                           .vAlign = VAlign::Top};
    box->contentLabel_ = box->addChild(TypeWriterTTF::create(text, style), 1);
    box->padding_ = padding;
    box->fontSize_ = fontSize;
    box->fitAroundLabel();
    return box;
}

TalkBox2* TalkBox2::createBeside(const std::string& text, float width, float fontSize) {
    TalkBox2* box =
        create(BESIDE_LEFT.picture, BESIDE_LEFT.capInsets, BESIDE_LEFT.padding, text, width, fontSize);
    if (box) {
        box->speakerSide_ = Side::Left;
    }
    return box;
}

void TalkBox2::turnTo(Side speaker) {
    if (!speakerSide_ || *speakerSide_ == speaker) {
        return;
    }
    const BesideLook& look = besideLookFor(speaker);
    speakerSide_ = speaker;
    setPicture(look.picture);
    setCapInsets(look.capInsets);
    padding_ = look.padding;
    contentLabel_->setAlignment(look.align, VAlign::Top);
    fitAroundLabel();
}

TalkBox2* TalkBox2::createBelow(const std::string& text, float width) {
    return create("TalkBox_no_emoji_up.png", {46, 32, 62, 26},
                  {.left = 20, .right = 20, .top = 25, .bottom = 18}, text, width, 14);
}

void TalkBox2::setContent(const std::string& text) {
    const float width = contentLabel_->myGetWidth();
    contentLabel_->setContent(text);
    // Measured at the box's own size, not always at 18: a box of another size would cut its text or gape.
    contentLabel_->setDimensions({width, StringUtil::getStringHeightByWidth(text, fontSize_, width)});
    fitAroundLabel();
}

void TalkBox2::fitAroundLabel() {
    setContentSize({contentLabel_->myGetWidth() + padding_.left + padding_.right,
                    contentLabel_->myGetHeight() + padding_.top + padding_.bottom});
    place(contentLabel_, leftBottom(padding_.left, padding_.bottom));
}

void TalkBox2::show(float interval) {
    // The typewriter speeds up once more: remarks in passing are read in a hurry.
    contentLabel_->show(typingInterval(interval));
}

}  // namespace game
