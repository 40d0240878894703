// The king shows himself and explains.

#include "app/CooUtil.h"
#include "app/LocalizeManager.h"
#include "endings/StageEnd_2Layer.h"

namespace game {

namespace {

/// A line's step in the script, which its bubble carries as its stage tag. The king's are counted from 1 and
/// the hero's from 11, each in the order in which they were written.
enum Step : int {
    VOICE = 1,
    VOICE_AGAIN = 2,
    LAST_KINGS_STEP = 10,
    HERO_ANSWERS = 11,
};

/// One line of the dialogue.
struct DialogInfo {
    const char* key;
    int step;
    const char* emoji;

    bool isKings() const { return step <= LAST_KINGS_STEP; }
};

constexpr auto SCRIPT = std::to_array<DialogInfo>({
    {"STAGE_END_2_KING_1", VOICE, "Emoji_black_unknown.png"},
    {"STAGE_END_2_KING_2", VOICE_AGAIN, "Emoji_black_unknown.png"},
    {"STAGE_END_2_PLAYER_1", HERO_ANSWERS, "Emoji_hero_1.png"},
    {"STAGE_END_2_KING_3", 3, "Emoji_king_5.png"},
    {"STAGE_END_2_PLAYER_2", 12, "Emoji_hero_7.png"},
    {"STAGE_END_2_KING_4", 4, "Emoji_king_2.png"},
    {"STAGE_END_2_PLAYER_3", 13, "Emoji_hero_frown.png"},
    {"STAGE_END_2_KING_5", 5, "Emoji_king_4.png"},
    {"STAGE_END_2_KING_6", 6, "Emoji_king_4.png"},
    {"STAGE_END_2_KING_7", 7, "Emoji_king_4.png"},
    {"STAGE_END_2_KING_8", 8, "Emoji_king_4.png"},
    {"STAGE_END_2_PLAYER_4", 14, "Emoji_hero_frown.png"},
    {"STAGE_END_2_KING_9", 9, "Emoji_king_3.png"},
    {"STAGE_END_2_PLAYER_5", 15, "Emoji_hero_7.png"},
    {"STAGE_END_2_KING_10", 10, "Emoji_king_3.png"},
    {"STAGE_END_2_PLAYER_6", 16, "Emoji_hero_3.png"},
    {"STAGE_END_2_PLAYER_7", 17, "Emoji_hero_frown.png"},
});

/// The place in the script of the line with this step, or past its end for a step it does not have.
std::size_t lineOf(int step) {
    return static_cast<std::size_t>(std::ranges::find(SCRIPT, step, &DialogInfo::step) - SCRIPT.begin());
}

}  // namespace

void StageEnd_2Layer::showKing(std::optional<Vec2> position) {
    playMusic("Audio_bgm_the_survival.mp3");
    playSound("Audio_vek_laugh.mp3");
    const float viewRight = convertToNodeSpace({visibleSize().width, 0}).x;
    king_ = addScenery("King_side_idle.png",
                       position ? centered(*position) : leftBottom(viewRight + 10, GROUND_Y), Z_FRONT);
}

void StageEnd_2Layer::kingCallsOut() {
    kingTalkBox_ = createTalkBox(
        {.side = Side::Right, .anchor = TalkBox::AnchorType::RightBottom, .z = Z_FRONT, .altStyle = true});
    kingTalkBox_->setPosition(convertToNodeSpace({visibleSize().width - 5, 160}));
    say(lineOf(VOICE));
}

void StageEnd_2Layer::talkBoxSaidGoOn(TalkBox* box) {
    switch (const int said = stageTagOf(box)) {
        case VOICE:
            think("STAGE_END_2_PLAYER_T_5", 150, 1, [this] { say(lineOf(VOICE_AGAIN)); });
            break;
        case VOICE_AGAIN:
            truthBegin();
            break;
        default:
            sayAfter(said);
    }
}

// The last line opens the fight. A step that the script does not have leads nowhere.
void StageEnd_2Layer::sayAfter(int step) {
    const std::size_t next = lineOf(step) + 1;
    if (next == SCRIPT.size()) {
        showFightMenu();
    } else if (next < SCRIPT.size()) {
        say(next);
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
        say(lineOf(HERO_ANSWERS), 0.5f);
    });
    runAction(sequence(moveTo(0.8f, viewBetweenKingAndHero()), answer));
}

void StageEnd_2Layer::say(std::size_t line, float fadeTime) {
    const DialogInfo& info = SCRIPT.at(line);
    TalkBox* box = info.isKings() ? kingTalkBox_ : playerTalkBox_;
    box->setContent(localized(info.key));
    box->setEmojiFile(info.emoji);
    setStageTag(box, info.step);
    box->show(fadeTime);
}

}  // namespace game
