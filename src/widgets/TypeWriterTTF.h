#pragma once

#include "widgets/MyLabelTTF.h"

namespace game {

/// The time between typed characters: a Chinese character says more, so other languages type faster.
float typingInterval(float chineseInterval);

/// A label that reveals its text a character at a time. It has its final size from the start.
class TypeWriterTTF : public MyLabelTTF {
public:
    TypeWriterTTF(const std::string& text, const LabelStyle& style);

    static TypeWriterTTF* create(const std::string& text, const LabelStyle& style);

    /// The text for the next show.
    void setContent(std::string content) { content_ = std::move(content); }
    int getContentCount() const;
    /// Called one tick of the typing after the last character.
    void setFinishedFunc(Callback<> finished) { finishedFunc_ = std::move(finished); }

    /// Types from the start. A pause above 0 is made after every empty line.
    void show(float interval, float blankLinePause = -1);
    void showAll();

private:
    void startTyping(float interval);
    void stopTyping();
    void typeNext(float interval);

    std::string content_;
    int shownCount_ = 0;
    Callback<> finishedFunc_;
    float blankLinePause_ = -1;
};

}  // namespace game
