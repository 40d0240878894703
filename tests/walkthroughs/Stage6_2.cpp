/*
 * Takes the hero past the pipes, over a pit, around the slimes and beneath a leaping hill to the
 * win. The slimes and the hill are led by his own moves: he goes near, draws back, and waits for
 * their boxes to reach a given place before he goes on.
 */
#include "walkthroughs/Stage6_2.h"

namespace support {

namespace stage6_2 {

void walkPastThePipes(Driver& player) {
    player.waitForTransition();
    player.dropAt(60);
    player.stopAt(540);
}

void crossThePit(Driver& player) {
    player.knockAt(590);  // knocks the brick into sight
    player.stopAt(552);
    player.climbTo(606, 268);
    player.jumpTo(800);
}

void outwitTheSlimes(Driver& player) {
    const std::vector<engine::Node*> slimes = player.findPictures("Slime_2.png");
    // Turns a test on a box into a condition that reads the first slime's box afresh at each call;
    // that slime stands for them all.
    const auto leaderIs = [&](auto test) {
        return [&, test] { return test(slimes.front()->getBoundingBox()); };
    };
    player.jumpTo(916);  // onto the tree
    player.stopAt(800);
    player.surviveUntil(leaderIs([](engine::Rect box) { return box.y > 200; }), "the slimes to jump");
    // Asked only after the jump, since slimes still on the ground would pass this test too.
    player.surviveUntil(leaderIs([](engine::Rect box) { return box.y < 130; }), "the slimes to land");
    player.jumpTo(936);
    player.surviveUntil(leaderIs([](engine::Rect box) { return box.x < 770; }), "the slimes to stop");
    player.jumpTo(1100);
}

void crossTheLedge(Driver& player) {
    player.jumpTo(1220);
    player.runTo(1320);
    player.jumpTo(1540);  // over the switch
}

void runUnderTheHill(Driver& player) {
    const engine::Node& hill = player.findPicture("HillMonster.png");
    player.runTo(1722);
    player.stopAt(1580);
    // He stands at 1580, so the hill is then within 95 points.
    player.surviveUntil([&] { return hill.getBoundingBox().x < 1675; }, "the hill to come close");
    player.jump();
    player.surviveUntil([&] { return hill.getBoundingBox().y > 340; }, "the hill to leap");
    player.hold(Pad::Right);
    player.waitForWin();
}

void reachTheHill(Driver& player) {
    walkPastThePipes(player);
    crossThePit(player);
    outwitTheSlimes(player);
    crossTheLedge(player);
}

}  // namespace stage6_2

using namespace stage6_2;

void playStage6_2(Driver& player) {
    reachTheHill(player);
    runUnderTheHill(player);
}

void playStage6_2ForAchievements(Driver& player) {
    reachTheHill(player);
    player.hold(Pad::Right);
    player.restart();
    playStage6_2(player);
}

}  // namespace support
