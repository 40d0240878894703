#pragma once

#include "objects/HelloBoard.h"
#include "stage/BaseStageLayer.h"
#include "widgets/TypeWriterTTF.h"

namespace game {

struct GreetingBoard {
    std::string textKey;
    Vec2 leftTop;
    /// Empty for none.
    std::string emoji;
    HelloBoard::EmojiPosi emojiPlace = HelloBoard::EmojiPosi::TopLeft;
    /// The width in tiles.
    float columns = 8;
    HAlign align = HAlign::Center;
    int z = 10;
};

/// The sign with a word of doubtful advice at the start of a stage.
HelloBoard* addGreetingBoard(Node& layer, const GreetingBoard& board);

/// The arrow-shaped board on which "GO!" is typed. It is hidden until it starts.
class GoBoard : public Panel {
public:
    /// It vanishes `linger` seconds after the last typing.
    static GoBoard* addTo(BaseStageLayer& layer, const Placement& where, float linger);

    GoBoard(BaseStageLayer& layer, float linger);
    bool init() override;

    /// Another word in place of "GO!", typed in the same time. The board grows to the right to hold it.
    void setWord(const std::string& word);
    /// The first board of an attempt types its word twice, any later one once.
    void start();

private:
    void addWord(const std::string& word, float fontSize);
    void type();
    void typingFinished();

    BaseStageLayer& layer_;
    float linger_;
    TypeWriterTTF* word_ = nullptr;
};

}  // namespace game
