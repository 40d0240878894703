#include "widgets/TypeWriterTTF.h"

#include "app/LocalizeManager.h"
#include "app/StringUtil.h"

namespace game {

namespace {

constexpr const char* TYPING = "typing";
constexpr const char* PAUSE = "pause";

}  // namespace

float typingInterval(float chineseInterval) {
    return isChinese() ? chineseInterval : 0.6f * chineseInterval;
}

TypeWriterTTF::TypeWriterTTF(const std::string& text, const LabelStyle& style)
    : MyLabelTTF(text, style), content_(text) {
    const float widest = visibleSize().width - 40;
    if (getContentSize().width > widest) {
        setDimensions({widest, 0});
    }
    setDimensions(getContentSize());
}

TypeWriterTTF* TypeWriterTTF::create(const std::string& text, const LabelStyle& style) {
    return engine::create<TypeWriterTTF>(text, style);
}

int TypeWriterTTF::getContentCount() const {
    return StringUtil::getRealLengh(content_);
}

void TypeWriterTTF::show(float interval, float blankLinePause) {
    shownCount_ = 0;
    setString("");
    if (blankLinePause > 0) {
        blankLinePause_ = blankLinePause;
    }
    stopTyping();
    startTyping(typingInterval(interval));
}

void TypeWriterTTF::showAll() {
    stopTyping();
    shownCount_ = getContentCount();
    setString(content_);
    finishedFunc_();
}

void TypeWriterTTF::startTyping(float interval) {
    schedule(TYPING, interval, [this, interval] { typeNext(interval); });
}

// A pause that is waiting goes too, or it would type on and finish a second time after showAll().
void TypeWriterTTF::stopTyping() {
    unschedule(TYPING);
    unschedule(PAUSE);
}

void TypeWriterTTF::typeNext(float interval) {
    if (shownCount_ >= getContentCount()) {
        stopTyping();
        finishedFunc_();
        return;
    }
    setString(StringUtil::getContentByLength(content_, ++shownCount_));
    if (blankLinePause_ > 0 && getString().ends_with("\n\n")) {
        stopTyping();
        // It goes on at its own interval, not at the time the last tick took: that is only the interval
        // rounded up to whole ticks, and the typing would drag a little after a pause.
        scheduleOnce(PAUSE, blankLinePause_, [this, interval] { startTyping(interval); });
    }
}

}  // namespace game
