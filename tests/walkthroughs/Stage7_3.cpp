#include "walkthroughs/Stage7_3.h"

#include <algorithm>

namespace support {

namespace stage7_3 {

namespace {

// Places to wait at: before the pipes, and under each of the middle three.
constexpr float BEFORE_PIPES = 266;
constexpr float SECOND_PIPE = 458;
constexpr float THIRD_PIPE = 552;
constexpr float FOURTH_PIPE = 648;
constexpr float SHAFT_X = 1128;
constexpr int HOPS_TO_THE_SHAFT = 4;

void waitForFloatAt(Driver& player, float height) {
    const auto isThere = [height](engine::Node* lift) {
        return std::abs(lift->getBoundingBox().maxY() - height) < 3;
    };
    player.surviveUntil([&] { return std::ranges::any_of(player.findPictures("Float_144.png"), isThere); },
                        "a float to come");
}

void rideTo(Driver& player, float height) {
    player.surviveUntil([&] { return player.isGrounded() && player.heroFeet() >= height; },
                        "the float to rise");
}

void winFromTheCheckpoint(Driver& player) {
    boardAFloat(player);
    dropTheSaws(player);
    reachTheHighLedge(player, HOPS_TO_THE_SHAFT);
    cornerTheBase(player);
    player.waitForWin();
}

}  // namespace

void waitForPipe(Driver& player, float x) {
    const engine::Node* pipe =
        player.findPictures("PipeBad.png").at(static_cast<std::size_t>((x - 288) / 96));
    player.surviveUntil([&] { return pipe->getBoundingBox().y < 150; }, "the pipe to drop");
    player.surviveUntil([&] { return pipe->getBoundingBox().y > 190; }, "the pipe to rise");
}

void sinkTheStep(Driver& player) {
    player.stopAt(BEFORE_PIPES);
    waitForPipe(player, SECOND_PIPE);
    player.stopAt(SECOND_PIPE);
    waitForPipe(player, THIRD_PIPE);
    player.stopAt(THIRD_PIPE);
    waitForPipe(player, SECOND_PIPE);
    player.stopAt(424);
}

void outlastThePipes(Driver& player) {
    waitForPipe(player, THIRD_PIPE);
    player.stopAt(BEFORE_PIPES);
    waitForPipe(player, SECOND_PIPE);
    player.stopAt(SECOND_PIPE);
    waitForPipe(player, THIRD_PIPE);
    player.stopAt(THIRD_PIPE);
    waitForPipe(player, FOURTH_PIPE);
    player.stopAt(FOURTH_PIPE);
    waitForPipe(player, THIRD_PIPE);
}

// Only when the floor has taken him down a good way is there room for a jump under the last pipe.
void crossTheFallingFloor(Driver& player) {
    player.runTo(746);
    player.jump();
    player.landAt(860);
}

// From well before the edge, where a hidden brick waits.
void boardAFloat(Driver& player) {
    player.stopAt(916);
    waitForFloatAt(player, 24);
    player.jumpTo(SHAFT_X);
}

// A jump from the float would bring the saws down too early, so he walks off it.
void dropTheSaws(Driver& player) {
    player.stopAt(1180);
    rideTo(player, 320);
    player.runTo(1230);
    player.landAt(1302);
    player.jumpTo(1424);
    player.wait(1);
}

void reachTheHighLedge(Driver& player, int hops) {
    player.climbTo(1316, 250);
    waitForFloatAt(player, 24);
    // Straight up at first, past the second hidden brick.
    player.climbTo(1190, 260);
    for (int hop = 1; hop < hops; ++hop) {
        player.jump();
    }
    rideTo(player, 450);
    player.jumpTo(1440);
}

void cornerTheBase(Driver& player) {
    player.runTo(1610);
    player.landAt(1640);
    player.stopAt(1470);
}

void reachTheCheckpoint(Driver& player) {
    player.waitForTransition();
    sinkTheStep(player);
    outlastThePipes(player);
    crossTheFallingFloor(player);
}

}  // namespace stage7_3

using namespace stage7_3;

void playStage7_3(Driver& player) {
    reachTheCheckpoint(player);
    winFromTheCheckpoint(player);
}

void playStage7_3ForAchievements(Driver& player) {
    reachTheCheckpoint(player);
    boardAFloat(player);
    dropTheSaws(player);
    player.stopAt(1660);
    player.restart();
    winFromTheCheckpoint(player);
}

}  // namespace support
