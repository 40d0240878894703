/*
 * Plays the interlude and the final stage, then answers whichever ending follows. Progress is read
 * from the screen: the acts wait for a text key, a picture or a scene before they touch anything,
 * with short pauses where something is still moving. playStageEnd_2 runs its five acts in
 * sequence, as they start from the state the previous one leaves.
 */
#include "walkthroughs/StageEnd.h"

#include "endings/StageEnd_2Scene.h"

namespace support {

namespace {

constexpr const char* WHOLE_VELL = "Prompt_vell_slice_all.png";

void answerBanner(Driver& player, const std::string& questionKey, bool yes) {
    player.waitForTextOf(questionKey);
    player.wait(1.5f);  // until it hangs still
    player.tapTextOf(yes ? "YES" : "NO");
}

}  // namespace

void playStageEnd_1(Driver& player) {
    player.goOnAfter("STAGE_END_1_PLAYER_1");
    player.waitForScene<game::StageEnd_2Scene>();
}

void fetchCastleKey(Driver& player) {
    player.waitForTransition();
    player.drag(player.onScreen({150, 190}), player.onScreen({150, 256}));  // the tree, 66 points up
    player.hop();
    player.stopAt(222);  // the crown's edge
    player.jumpTo(420);
}

void enterCastle(Driver& player) {
    player.stopAt(700);
    player.jumpTo(815);  // over the pit
    player.runIntoCutscene();
}

void hearTheTruth(Driver& player) {
    player.talkUntil([&] { return player.seesTextOf("ITEM_USE_GOOD"); }, "the fight menu", 180);
}

void reassembleVell(Driver& player) {
    player.tapTextOf("ITEM_USE_GOOD");
    player.openHints();
    // Measured once, before any piece moves, so that all five are dropped on the same point.
    const engine::Vec2 face = player.placeOf(player.waitForPicture("Prompt_vell.png"));
    for (int piece = 1; piece <= 5; ++piece) {
        player.drag(player.placeOf(player.waitForPicture(engine::formatText("Vell_%d.png", piece))), face);
    }
    // slapWholeVell looks for this same picture to find the face again.
    player.waitForPicture(WHOLE_VELL);
}

void slapWholeVell(Driver& player) {
    constexpr engine::Vec2 HALF_A_SLAP{30, -30};
    const engine::Vec2 face = player.placeOf(player.waitForPicture(WHOLE_VELL));
    for (int line = 1; line < 7; ++line) {
        player.waitForTextOf(engine::formatText("STAGE_END_PROMPT_%d", line));
        player.wait(0.2f);
        // The stroke passes through the middle of the face: for a face at (400, 240) it runs from
        // (370, 270) to (430, 210).
        player.swipe(face - HALF_A_SLAP, face + HALF_A_SLAP);
    }
    player.waitForTextOf("STAGE_END_PROMPT_7");
}

void playStageEnd_2(Driver& player) {
    fetchCastleKey(player);
    enterCastle(player);
    hearTheTruth(player);
    reassembleVell(player);
    slapWholeVell(player);
}

void answerVell(Driver& player, bool forgive) {
    answerBanner(player, "STAGE_END_IF_FORGIVE", forgive);
}

void finishBadEnding(Driver& player, bool goBack) {
    answerBanner(player, "STAGE_END_IF_RESTART", goBack);
}

void finishNormalEnding(Driver& player) {
    player.goOnAfter("STAGE_END_WITH_DEVELOPER_DESC");
}

}  // namespace support
