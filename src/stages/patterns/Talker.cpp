#include "stages/patterns/Talker.h"

namespace game {
namespace {

TalkBox::AnchorType lowerCornerOn(Side side) {
    return side == Side::Left ? TalkBox::AnchorType::LeftBottom : TalkBox::AnchorType::RightBottom;
}

}  // namespace

TalkBox* Talker::prepare(const Line& line, StageTag step) {
    if (!box_) {
        createBox();
    }
    box_->setContent(localized(line.textKey), line.width, line.align);
    box_->setEmojiFile(line.emoji);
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
    if (said == talk.end() || std::next(said) == talk.end()) {
        return;
    }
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
