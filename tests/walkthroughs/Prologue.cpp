/*
 * Walks through the three duels of the opening, each from its talk to the scene that follows. The
 * first two take the same command and go on when the hurt hero has shown. The third forks at the
 * offer to surrender, and both ways lead to StartupScene.
 */
#include "walkthroughs/Prologue.h"

#include "frontend/StartupScene.h"
#include "stages/chapter1/Stage1_2Layer.h"
#include "stages/chapter1/Stage1_3Layer.h"

namespace support {

namespace {

void turnPage(Driver& player) {
    player.tapPicture("WhitePromptGoOn_1.png");
}

}  // namespace

void chooseInDuel(Driver& player, const std::string& command) {
    player.goOn(4);
    player.tapTextOf(command);
}

void talkUntilAskedToSurrender(Driver& player) {
    player.talkUntil([&] { return player.seesTextOf("STAGE1_3_IF_SURRENDER"); }, "the offer to surrender");
}

void playStage1_1(Driver& player) {
    chooseInDuel(player, "ITEM_ATTACK");
    player.waitForPicture("Hero_hurt_2.png");
    turnPage(player);
    player.waitForScene<game::Stage1_2Scene>();
}

void playStage1_2(Driver& player) {
    chooseInDuel(player, "ITEM_ATTACK");
    player.waitForPicture("Hero_hurt_2.png");
    turnPage(player);
    player.waitForScene<game::Stage1_3Scene>();
}

void playStage1_3(Driver& player) {
    talkUntilAskedToSurrender(player);
    // The offer is left unanswered: the tap on the hero, not YES, leads to FIRE.
    player.tapPicture("Hero_dual.png");  // he has a gun on him
    player.tapTextOf("FIRE");
    turnPage(player);
    player.waitForTextOf("STAGE1_3_SENTENCE_2");
    turnPage(player);
    player.waitForScene<game::StartupScene>();
}

void playStage1_3ToGoodEnding(Driver& player) {
    talkUntilAskedToSurrender(player);
    // Taking the offer skips the shot and its two pages.
    player.tapTextOf("YES");
    player.goOn();
    player.waitForTextOf("STAGE1_3_HAPPY_END_DESC");
    player.tapPicture("PromptGoOn_1.png");
    player.waitForScene<game::StartupScene>();
}

}  // namespace support
