/*
 * Fills and places speech bubbles. A Talker creates its one bubble at the first line and refills
 * it for later ones, and sayTurnAfter finds the next line of a talk from the step of the last. For
 * bubbles that follow a figure, hangBy works out side and position anew at each call.
 */
#include "stages/patterns/Talker.h"

namespace game {
namespace {

TalkBox::AnchorType lowerCornerOn(Side side) {
    return side == Side::Left ? TalkBox::AnchorType::LeftBottom : TalkBox::AnchorType::RightBottom;
}

Side otherThan(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

Corner across(Corner corner) {
    switch (corner) {
        case Corner::TopLeft:
            return Corner::TopRight;
        case Corner::TopRight:
            return Corner::TopLeft;
        case Corner::BottomLeft:
            return Corner::BottomRight;
        case Corner::BottomRight:
            return Corner::BottomLeft;
    }
    return corner;
}

Hold mirrored(const Hold& hold) {
    // Only x changes sign: TopLeft with offset {-5, 10} becomes TopRight with {5, 10}.
    return {across(hold.corner), {-hold.offset.x, hold.offset.y}};
}

Vec2 placeOf(const Node& figure, const Hold& hold) {
    return CooUtil::getPointInCorner(&figure, hold.corner) + hold.offset;
}

/// Whether the bubble, hung at the place by its lower corner on the speaker's side, lies within the screen's
/// width.
bool fitsAcross(const TalkBox& box, Vec2 place, Side side) {
    const float width = box.myGetWidth();
    // Hung by its right corner at x 150, a bubble 200 wide starts at -50. With the parent at the
    // world's origin that is off the screen, so it does not fit.
    const float left = side == Side::Left ? place.x : place.x - width;
    const Node* parent = box.getParent();
    return parent->convertToWorldSpace({left, 0}).x >= 0 &&
           parent->convertToWorldSpace({left + width, 0}).x <= visibleSize().width;
}

}  // namespace

void hangBy(TalkBox& box, const Node& figure, const Hold& hold, Side side) {
    const Vec2 place = placeOf(figure, hold);
    const Vec2 otherPlace = placeOf(figure, mirrored(hold));
    // The bubble turns only if its own side fails and the other fits. When neither fits, it keeps
    // its own side.
    const bool turned = !fitsAcross(box, place, side) && fitsAcross(box, otherPlace, otherThan(side));
    box.turnTo(turned ? otherThan(side) : side);
    box.setPosition(turned ? otherPlace : place);
    if (box.autoBalance) {
        // This comes after setPosition, which would overwrite an earlier correction.
        box.keepBelowTop();
    }
}

TalkBox* Talker::prepare(const Line& line, StageTag step) {
    // The bubble takes the figure's position at the first line and is not moved here later. A
    // default-constructed Talker has no layer or figure, so it must be assigned a real one before
    // it speaks.
    if (!box_) {
        createBox();
    }
    box_->setContent(localized(line.textKey), line.width, line.align);
    box_->setEmojiFile(line.emoji);
    // The tag is renewed with each line, since one bubble carries all the steps in turn.
    setStageTag(box_, step);
    return box_;
}

TalkBox* Talker::say(const Line& line, StageTag step, float fadeTime) {
    prepare(line, step)->show(fadeTime);
    return box_;
}

void Talker::createBox() {
    box_ = layer_->createTalkBox({.width = bubble_.width,
                                  .side = bubble_.side,
                                  .anchor = lowerCornerOn(bubble_.side),
                                  .z = 30,
                                  .altStyle = bubble_.altStyle});
    box_->showFromBottom = true;
    box_->setPosition(CooUtil::getPointInCorner(figure_, bubble_.corner) + bubble_.offset);
}

void sayTurnAfter(std::span<const Turn> talk, int step, Talker& first, Talker& second) {
    const auto said = std::ranges::find(talk, step, [](const Turn& turn) { return turn.step.value; });
    // The test for end() must come first, as std::next may not step past it. If a step occurs
    // twice, the first one counts.
    if (said == talk.end() || std::next(said) == talk.end()) {
        return;
    }
    // Even positions belong to `first`. After the line at position 1 comes position 2, so `first`
    // speaks.
    const auto next = std::next(said);
    (std::distance(talk.begin(), next) % 2 == 0 ? first : second).say(next->line, next->step);
}

TalkBox* addCuteRemark(BaseStageLayer& layer, const CuteRemark& remark) {
    TalkBox* box = layer.addChild(TalkBox::create(200, remark.side, remark.side == Side::Left), 10);
    box->fontSize = 16;
    box->goOnEnabled = false;
    box->autoBalance = remark.keptOnScreen;
    box->setContent(localized(remark.textKey));
    box->setEmojiFile("Emoji_cute.png");
    box->setAnchorType(lowerCornerOn(remark.side));
    box->setStageLayer(&layer);
    if (remark.step) {
        setStageTag(box, *remark.step);
    }
    return box;
}

}  // namespace game
