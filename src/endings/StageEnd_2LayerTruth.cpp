// The king shows himself and explains.

#include "app/CooUtil.h"
#include "app/LocalizeManager.h"
#include "endings/StageEnd_2Layer.h"

namespace game {

namespace {

/// One line of the dialogue. Its place in the script is its bubble's stage tag.
struct DialogInfo {
    enum class Speaker { King, Hero };

    Speaker speaker;
    const char* key;
    const char* emoji;
};

using enum DialogInfo::Speaker;

constexpr auto SCRIPT = std::to_array<DialogInfo>({
    {King, "STAGE_END_2_KING_1", "Emoji_black_unknown.png"},
    {King, "STAGE_END_2_KING_2", "Emoji_black_unknown.png"},
    {Hero, "STAGE_END_2_PLAYER_1", "Emoji_hero_1.png"},
    {King, "STAGE_END_2_KING_3", "Emoji_king_5.png"},
    {Hero, "STAGE_END_2_PLAYER_2", "Emoji_hero_7.png"},
    {King, "STAGE_END_2_KING_4", "Emoji_king_2.png"},
    {Hero, "STAGE_END_2_PLAYER_3", "Emoji_hero_frown.png"},
    {King, "STAGE_END_2_KING_5", "Emoji_king_4.png"},
    {King, "STAGE_END_2_KING_6", "Emoji_king_4.png"},
    {King, "STAGE_END_2_KING_7", "Emoji_king_4.png"},
    {King, "STAGE_END_2_KING_8", "Emoji_king_4.png"},
    {Hero, "STAGE_END_2_PLAYER_4", "Emoji_hero_frown.png"},
    {King, "STAGE_END_2_KING_9", "Emoji_king_3.png"},
    {Hero, "STAGE_END_2_PLAYER_5", "Emoji_hero_7.png"},
    {King, "STAGE_END_2_KING_10", "Emoji_king_3.png"},
    {Hero, "STAGE_END_2_PLAYER_6", "Emoji_hero_3.png"},
    {Hero, "STAGE_END_2_PLAYER_7", "Emoji_hero_frown.png"},
});

/// The places in the script at which more happens than the next line.
enum Line : std::size_t { VOICE, VOICE_AGAIN, HERO_ANSWERS, LAST_LINE = SCRIPT.size() - 1 };

}  // namespace

void StageEnd_2Layer::showKing(std::optional<Vec2> position) {
    playMusic("Audio_bgm_the_survival.mp3");
    playSound("Audio_vek_laugh.mp3");
    resources().loadSheet("King.plist");
    const float viewRight = convertToNodeSpace({visibleSize().width, 0}).x;
    king_ = addScenery("King_side_idle.png",
                       position ? centered(*position) : leftBottom(viewRight + 10, GROUND_Y), Z_FRONT);
}

void StageEnd_2Layer::kingCallsOut() {
    kingTalkBox_ = createTalkBox(
        {.side = Side::Right, .anchor = TalkBox::AnchorType::RightBottom, .z = Z_FRONT, .altStyle = true});
    kingTalkBox_->setPosition(convertToNodeSpace({visibleSize().width - 5, 160}));
    say(VOICE);
}

void StageEnd_2Layer::talkBoxSaidGoOn(TalkBox* box) {
    switch (const auto said = stageTagOf<std::size_t>(box)) {
        case VOICE:
            think("STAGE_END_2_PLAYER_T_5", 150, 1, [this] { say(VOICE_AGAIN); });
            break;
        case VOICE_AGAIN:
            truthBegin();
            break;
        case LAST_LINE:
            showFightMenu();
            break;
        default:
            say(said + 1);
    }
}

Vec2 StageEnd_2Layer::viewBetweenKingAndHero() const {
    return {screenCenter().x - (king_->getPositionX() + getPlayer()->getPositionX()) / 2, 0};
}

void StageEnd_2Layer::truthBegin() {
    cameraLocked = true;
    const auto answer = call([this] {
        playerTalkBox_ = createTalkBox({.z = Z_FRONT});
        playerTalkBox_->showFromBottom = true;
        playerTalkBox_->setPosition(CooUtil::getPointInCorner(getPlayer(), Corner::TopRight));
        say(HERO_ANSWERS, 0.5f);
    });
    runAction(sequence(moveTo(0.8f, viewBetweenKingAndHero()), answer));
}

void StageEnd_2Layer::say(std::size_t line, float fadeTime) {
    const auto& [speaker, key, emoji] = SCRIPT.at(line);
    TalkBox* box = speaker == King ? kingTalkBox_ : playerTalkBox_;
    box->setContent(localized(key));
    box->setEmojiFile(emoji);
    setStageTag(box, line);
    box->show(fadeTime);
}

}  // namespace game
