#include "walkthroughs/Stage5_2.h"

namespace support {

namespace stage5_2 {

namespace {

bool hasWings(Driver& player) {
    return player.seesPicture("Thumb_dpad_fly.png");
}

/// One frame of flight, or as many as a flap takes.
void stayAbove(Driver& player, float height) {
    // As far ahead as slow hands need.
    constexpr float FORESIGHT = (Driver::LONGEST_LAG + 2) * engine::Director::TICK;
    // What gravity adds in that time, in points.
    constexpr float SAG = 4.5f;
    if (player.isDead()) {
        player.fail("the flight ended early");
    }
    const engine::Vec2 speed = player.heroSpeed();
    if (speed.x == 0 || player.heroFeet() + speed.y * FORESIGHT - SAG < height) {
        player.press(Pad::Action);
    }
    player.waitFrames(1);
}

/// The first standing pipe that the hero has not left behind.
engine::Rect nextPipe(Driver& player) {
    const float back = player.heroX() - Driver::HERO_SIZE.width / 2;
    for (const engine::Node* pipe : player.findPictures("Pipe.png")) {
        const engine::Rect box = pipe->getParent()->getTransformToParent().apply(pipe->getBoundingBox());
        if (pipe->getScaleY() > 0 && box.maxX() > back) {
            return box;
        }
    }
    player.fail("the pipes have come to an end");
}

}  // namespace

void takeTheWingsFacingRight(Driver& player) {
    player.holdUntil(
        Pad::Right, [&] { return hasWings(player); }, "the wings");
}

void takeTheWingsFacingLeft(Driver& player) {
    player.jumpTo(276);
    player.holdUntil(
        Pad::Left, [&] { return hasWings(player); }, "the wings");
}

void flyToPoints(Driver& player, int points) {
    const float goal = 365 + 30 * static_cast<float>(points);
    while (player.heroX() < goal) {
        const engine::Rect pipe = nextPipe(player);
        while (player.heroX() < std::min(goal, pipe.maxX() + Driver::HERO_SIZE.width / 2)) {
            stayAbove(player, pipe.maxY());
        }
    }
}

void flyLeftTo(Driver& player, float x, float height) {
    while (player.heroX() > x) {
        stayAbove(player, height);
    }
}

}  // namespace stage5_2

using namespace stage5_2;

void playStage5_2(Driver& player) {
    player.waitForTransition();
    takeTheWingsFacingLeft(player);
    flyLeftTo(player, -100, 200);
    flyLeftTo(player, -285, 345);
    // A last flap over the first cloud; he drops short of the second and slides to the exit.
    player.press(Pad::Action);
    player.waitForWin();
}

void playStage5_2ForAchievements(Driver& player) {
    player.waitForTransition();
    takeTheWingsFacingRight(player);
    flyToPoints(player, 500);
    player.restart();
    playStage5_2(player);
}

}  // namespace support
