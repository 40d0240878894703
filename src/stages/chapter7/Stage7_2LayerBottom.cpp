// The hidden part below the tower, where the spring is buried.

#include "stages/chapter7/Stage7_2Layer.h"
#include "stages/patterns/Spring.h"
#include "stages/patterns/Traps.h"

namespace game {

namespace {

constexpr float CEILING_Y = 264;
constexpr int SAWS_IN_A_ROW = 8;
/// The lowest of the mine's middle column.
constexpr std::size_t BRICK_WITH_THE_SPRING = 4;

}  // namespace

void Stage7_2Layer::initBottomPart() {
    // The hero can go half a tile beyond the map's left edge.
    for (const float bottom : {0.0f, 48.0f}) {
        addProp("BrickGround.png", leftBottom(-24, bottom), staticSolid.edges(), Z_GROUND);
    }
    addMine();
    addSawRow(108, TILE, tiles(6, 4, 1, 9), true);
    addSawRow(756, -TILE, tiles(29, 4, 1, 9), false);
    addPit({11, 0, 3, 2}, tiles(12, 0, 5, 10));
    addPit({19, 0, 3, 2}, tiles(19, 0, 5, 10));
}

// The cracked ground that the hero starts on. It breaks only from below.
void Stage7_2Layer::addMine() {
    const std::vector<GameObject*> bricks = makeDynamicGroundT({15, 11, 3, 4}, "BrickGround_broken.png");
    for (GameObject* brick : bricks) {
        const bool hidesSpring = brick == bricks[BRICK_WITH_THE_SPRING];
        brick->playerBeginContactFunc = [this, brick, hidesSpring](b2Vec2 normal) {
            // Each blow from below would break it, but one blow can touch several of its edges.
            if (normal.y <= 0 || std::exchange(brick->triggered, true)) {
                return;
            }
            broken(brick);
            if (!std::exchange(minerReported_, true)) {
                reportAchievement("Miner");
            }
            if (hidesSpring) {
                makeSpring();
            }
        };
    }
}

void Stage7_2Layer::makeSpring() {
    addSpring(*this, middleBottom(432, CEILING_Y));
}

void Stage7_2Layer::addSawRow(float firstX, float step, const Rect& trigger, bool heard) {
    std::vector<ActionPtr> drops;
    for (int index = 0; index < SAWS_IN_A_ROW; ++index) {
        const float x = firstX + step * static_cast<float>(index);
        GameObject* saw = addProp("Saw.png", middleTop(x, CEILING_Y), staticSensor, Z_FRONT);
        makeDeadly(saw);
        const auto drop = [saw, heard] {
            saw->setBodyType(b2_dynamicBody);
            if (heard) {
                playSound("Audio_lazer.mp3");
            }
        };
        drops.push_back(sequence(call(drop), delay(0.1f)));
    }
    onEnter(trigger, [this, drops] { runAction(sequenceOf(drops)); });
}

void Stage7_2Layer::addPit(const Rect& blocks, const Rect& trigger) {
    onEnter(trigger, [floor = makeDynamicGroundT(blocks, "BrickGround.png")] { letFall(floor); });
}

}  // namespace game
