/*
 * Brings the hero past an arch whose bar falls when he comes near, through the talk and the raid,
 * and back over the arch with the knight after him. Each leg starts where the one before left him.
 */
#include "walkthroughs/Stage2_2.h"

namespace support {

namespace stage2_2 {

namespace {

/// Stands just near enough to wake the arch, and waits for its bar to come down.
void baitBar(Driver& player, float x) {
    player.stopAt(x);
    player.wait(0.6f);
}

}  // namespace

void passVillageArch(Driver& player) {
    player.waitForTransition();
    baitBar(player, 604);
    player.jumpTo(780);
}

void talkUntilKnightsDuel(Driver& player) {
    player.runIntoCutscene();
    // The pad coming back marks the end of the scene.
    player.talkUntil([&] { return player.pad().isEnabled(); }, "the raid to end");
    player.runIntoCutscene();
    player.waitForTextOf("ITEM_ESCAPE");
}

void lureKnightOntoArch(Driver& player) {
    player.tapTextOf("ITEM_ESCAPE");
    player.waitUntil([&] { return player.pad().isEnabled(); }, "the chase to begin");
    baitBar(player, 752);
    // The arch is crossed the other way now, from 752 to 570.
    player.jumpTo(570);
    player.goOnAfter("STAGE2_2_DC_DEAD");
    player.waitForWin();
}

}  // namespace stage2_2

using namespace stage2_2;

void playStage2_2(Driver& player) {
    passVillageArch(player);
    talkUntilKnightsDuel(player);
    lureKnightOntoArch(player);
}

void playStage2_2ForAchievements(Driver& player) {
    player.waitForTransition();
    player.hold(Pad::Right);
    player.restart();
    playStage2_2(player);
}

}  // namespace support
