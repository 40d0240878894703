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
    : GameObject("HelloBoard2.png"), layer_(layer), linger_(linger) {}

bool GoBoard::init() {
    if (!GameObject::init()) {
        return false;
    }
    word_ = TypeWriterTTF::create("GO!", {.size = 55, .hAlign = HAlign::Left});
    word_->setFinishedFunc([this] { typingFinished(); });
    game::addTo(this, word_, centered(getCenter() - Vec2{12, 0}), 1);
    setVisible(false);
    return true;
}

void GoBoard::start() {
    setVisible(true);
    type();
}

void GoBoard::type() {
    word_->show(0.3f);
    playSound("Audio_go.mp3");
}

void GoBoard::typingFinished() {
    if (layer_.getInt(REPEATS_SO_FAR) == 0) {
        layer_.setInt(REPEATS_SO_FAR, 1);
        type();
    } else {
        runAction(sequence(delay(linger_), vanish()));
    }
}

}  // namespace game
