/*
 * Plays the stage in two halves that meet at a checkpoint. reachTheCheckpoint deals with the first
 * slimes and climbs the wall; finishFromTheCheckpoint fetches the question mark and returns to the
 * pipe. The achievement run enters the second half straight after a restart, so that restart has
 * to begin at the checkpoint.
 */
#include "walkthroughs/Stage8_2.h"

namespace support {

namespace stage8_2 {

namespace {

void finishFromTheCheckpoint(Driver& player) {
    takeTheQuestionMark(player);
    climbBack(player);
    returnToThePipe(player);
    player.jumpTo(240);
    player.hold(Pad::Left);
    player.waitForWin();
}

}  // namespace

void landOnTheRim(Driver& player) {
    player.landAt(468);
}

void stackTheSlimes(Driver& player) {
    player.surviveUntil([&] { return player.countPictures("Slime_2.png") == 2; }, "the first slime");
    // The reference is kept for the whole leg, so all the waits on position follow the same slime.
    const engine::Node& slime = player.findPicture("Slime_2.png");
    player.surviveUntil([&] { return slime.getPositionX() < 732; }, "the slime to near the saws");
    player.jump();
    // This wait cannot be left out: the slime has only just come below 732, so the test for more
    // than 612 would pass at once, before it had turned round.
    player.surviveUntil([&] { return slime.getPositionX() < 520; }, "the slime to reach the pipe");
    player.surviveUntil([&] { return slime.getPositionX() > 612; }, "the slime to near the saws again");
    player.jump();
    player.surviveUntil([&] { return player.countPictures("Slime_3.png") == 2; }, "both slimes to die");
}

void climbTheWall(Driver& player) {
    player.runTo(600);
    player.jumpTo(830);
    player.jumpTo(950);
    player.jumpTo(1050);
    player.dropAt(1150);
}

void takeTheQuestionMark(Driver& player) {
    const engine::Node& slime = player.findPicture("Slime_2.png");
    // He runs on while the slime does, so where he ends up varies. The next jump is therefore
    // measured from his own position.
    player.holdUntil(
        Pad::Right, [&] { return slime.getPositionX() > 1526; }, "the slime to reach the edge");
    player.jumpTo(player.heroX() + 150);
    player.stopAt(1532);
    // The aim is the slime's place at take-off, not where it will be when he lands.
    player.jumpTo(slime.getPositionX());
    player.holdUntil(
        Pad::Right, [&] { return !player.seesPicture("QuestionMark.png"); }, "the question mark");
}

void climbBack(Driver& player) {
    player.stopAt(1665);
    player.jumpTo(1500);
    player.stopAt(1180);
    player.jumpTo(1056);
    player.dropAt(920);
}

void returnToThePipe(Driver& player) {
    player.stopAt(888);
    player.wait(1);  // the last slime comes down
    player.jumpTo(745);
    player.jumpTo(570);
    // The same rim that he came down on in landOnTheRim.
    player.jumpTo(468);
    player.jumpTo(396);
}

void reachTheCheckpoint(Driver& player) {
    landOnTheRim(player);
    stackTheSlimes(player);
    climbTheWall(player);
}

}  // namespace stage8_2

using namespace stage8_2;

void playStage8_2(Driver& player) {
    reachTheCheckpoint(player);
    finishFromTheCheckpoint(player);
}

void playStage8_2ForAchievements(Driver& player) {
    reachTheCheckpoint(player);
    player.hold(Pad::Right);
    player.restart();
    finishFromTheCheckpoint(player);
}

}  // namespace support
