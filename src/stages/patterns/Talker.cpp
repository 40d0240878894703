#include "stages/patterns/Talker.h"

namespace game {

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
    using enum TalkBox::AnchorType;
    box_ = layer_->createTalkBox({.width = bubble_.width,
                                  .side = bubble_.side,
                                  .anchor = bubble_.side == Side::Left ? LeftBottom : RightBottom,
                                  .z = 30,
                                  .altStyle = bubble_.altStyle});
    box_->showFromBottom = true;
    box_->setPosition(CooUtil::getPointInCorner(figure_, bubble_.corner) + bubble_.offset);
}

}  // namespace game
