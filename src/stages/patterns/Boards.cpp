/*
 * Makes the greeting sign and the board that types a short word. After start(), the word's
 * finished callback drives the board: it either types again or hides the board after a delay. The
 * count that decides this is kept on the layer, so all boards of that layer share it.
 */
#include "stages/patterns/Boards.h"

namespace game {

namespace {

constexpr const char* REPEATS_SO_FAR = "TyperCount";

}  // namespace

HelloBoard* addGreetingBoard(Node& layer, const GreetingBoard& board) {
    HelloBoard* sign = HelloBoard::createT(board.columns, 4);
    sign->setContent(localized(board.textKey), board.align, VAlign::Center, 18);
    sign->getScale9Sprite()->setAnchorPoint({0, 1});
    if (!board.emoji.empty()) {
        sign->setEmoji(board.emoji, board.emojiPlace);
    }
    return addTo(&layer, sign, centered(board.leftTop), board.z);
}

GoBoard* GoBoard::addTo(BaseStageLayer& layer, const Placement& where, float linger) {
    return game::addTo(&layer, engine::create<GoBoard>(layer, linger), where, 10);
}

GoBoard::GoBoard(BaseStageLayer& layer, float linger)
    : Panel("HelloBoard2.png", {33, 12, 71, 50}), layer_(layer), linger_(linger) {}

bool GoBoard::init() {
    if (!Panel::init()) {
        return false;
    }
    addWord("GO!", 55);
    word_->setPosition(getCenter() - Vec2{12, 0});
    setVisible(false);
    return true;
}

void GoBoard::setWord(const std::string& word) {
    // The corner is noted before the resize and restored at the end, so that the board grows to
    // the right only. It never shrinks: a board 100 wide becomes 130 for a word of 90, but stays
    // at 100 for one of 40.
    const Vec2 corner = getOrigin();
    discard(word_);
    addWord(word, 50);
    setContentSize({std::max(myGetWidth(), word_->myGetWidth() + 40), myGetHeight()});
    word_->setPosition(getCenter() - Vec2{14, 0});
    place(this, leftBottom(corner));
}

void GoBoard::addWord(const std::string& word, float fontSize) {
    word_ = addChild(TypeWriterTTF::create(word, {.size = fontSize, .hAlign = HAlign::Left}), 1);
    // Set for each new word, since the callback belongs to the word that setWord() discards.
    word_->setFinishedFunc([this] { typingFinished(); });
}

void GoBoard::start() {
    setVisible(true);
    type();
}

void GoBoard::type() {
    // Shares 0.9 seconds among the characters, 0.3 for each of the three in "GO!". The minimum of
    // 1 avoids a division by zero for an empty word.
    word_->show(0.9f / static_cast<float>(std::max(word_->getContentCount(), 1)));
    playSound("Audio_go.mp3");
}

void GoBoard::typingFinished() {
    if (layer_.getInt(REPEATS_SO_FAR) == 0) {
        layer_.setInt(REPEATS_SO_FAR, 1);
        type();
    } else {
        // On the layer's clock, which in the final stage stops while the hint dialog is open.
        layer_.delayRun(linger_, [this] { setVisible(false); });
    }
}

}  // namespace game
