#include "walkthroughs/Stage7_2.h"

#include <algorithm>

namespace support {

namespace stage7_2 {

namespace {

constexpr float SHAFT_X = 432;
/// Here the hero has floor under one foot, and the shaft's next brick over his head.
constexpr float LEFT_LIP = 408;
constexpr float RIGHT_LIP = 456;

// The heights of the floors.
constexpr float ISLAND = 456;
constexpr float GROUND_FLOOR = 600;
constexpr float FIRST_FLOOR = 744;
constexpr float SECOND_FLOOR = 888;
constexpr float TOP_FLOOR = 1032;

/// Where the slimes on a floor will be in so many seconds, walls aside.
std::vector<float> slimesOn(Driver& player, float floor, float seconds = 0) {
    std::vector<float> places;
    for (engine::Node* node : player.findPictures("Slime_2.png")) {
        const game::GameObject* slime = game::asGameObject(node);
        if (slime->isVisible() && slime->getMinY() > floor - 5 && slime->getMinY() < floor + 100) {
            places.push_back(slime->getPositionX() + game::toPoints(slime->getSpeed()).x * seconds);
        }
    }
    return places;
}

/// Jumps when all but `spared` of the slimes overhead will be between `from` and `to` at the knock.
void knockOff(Driver& player, float floor, float from, float to, int spared) {
    const auto isOutside = [=](float x) { return x < from + 7 || x > to - 7; };
    player.surviveUntil(
        [&] { return std::ranges::count_if(slimesOn(player, floor, 0.13f), isOutside) <= spared; },
        "slimes to walk onto the brick");
    player.hop();
}

void jumpThroughHole(Driver& player, float floor, float lip) {
    player.climbTo(lip, floor - 30);
}

/// The holes are above each other: only a jump from the very edge of one gets into the next.
void runUpThroughHole(Driver& player) {
    player.stopAt(376);
    player.runTo(403);
    player.jump();
    player.landAt(RIGHT_LIP);
}

void letTheLoneSlimeOut(Driver& player) {
    player.surviveUntil([&] { return slimesOn(player, GROUND_FLOOR).at(0) > 490; }, "the slime to walk off");
    player.hop();
    player.stopAt(520);
    const auto hasWalkedAway = [&] {
        const std::vector<float> fallen = slimesOn(player, ISLAND);
        return !fallen.empty() && fallen.front() < 370;
    };
    player.surviveUntil(hasWalkedAway, "the slime to fall out and walk away");
}

void clearTheFirstFloor(Driver& player) {
    knockOff(player, FIRST_FLOOR, 408, 456, 1);
    knockOff(player, FIRST_FLOOR, 408, 456, 0);
    player.hop();
}

// From the lip one jump knocks two of the three bricks, and now and then all six slimes are on those.
void clearTheSecondFloor(Driver& player) {
    knockOff(player, SECOND_FLOOR, 408, 530, 0);
    player.hop();
}

// They jump when the hero does, and near the ends of their floor that takes them over its kerbs.
void hopTheTopSlimesOff(Driver& player) {
    const auto leftMost = [&](float seconds) {
        return std::ranges::min(slimesOn(player, TOP_FLOOR, seconds));
    };
    player.surviveUntil([&] { return leftMost(0) > 212 && leftMost(0.5f) < 188; },
                        "the slimes to near the kerbs");
    player.hop();
    player.surviveUntil([&] { return slimesOn(player, TOP_FLOOR).empty(); }, "the slimes to fall off");
}

}  // namespace

void climbTheTower(Driver& player) {
    letTheLoneSlimeOut(player);
    player.stopAt(SHAFT_X);
    jumpThroughHole(player, GROUND_FLOOR, LEFT_LIP);
    clearTheFirstFloor(player);
    runUpThroughHole(player);
    clearTheSecondFloor(player);
    jumpThroughHole(player, SECOND_FLOOR, 384);
    hopTheTopSlimesOff(player);
    player.knockAt(LEFT_LIP);
    runUpThroughHole(player);
}

void openTheShaft(Driver& player) {
    player.hop();
    player.stopAt(SHAFT_X);
    player.surviveUntil([&] { return player.heroFeet() < ISLAND + 5; }, "the hero to drop down the shaft");
}

// The slimes that fell lie in the corner, so he keeps close to the island.
void goBelow(Driver& player) {
    player.stopAt(76);
    player.surviveUntil([&] { return player.heroFeet() < 100; }, "the hero to drop off the island");
}

void digOutTheSpring(Driver& player) {
    player.runTo(300);
    player.jump();
    player.landAt(SHAFT_X);
    if (!player.seesPicture("Spring_1.png")) {
        player.hop();
    }
    player.wait(1);
}

}  // namespace stage7_2

using namespace stage7_2;

void playStage7_2(Driver& player) {
    player.waitForTransition();
    climbTheTower(player);
    openTheShaft(player);
    goBelow(player);
    digOutTheSpring(player);
    player.jump();
    player.waitForWin();
}

}  // namespace support
