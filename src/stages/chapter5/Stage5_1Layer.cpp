/*
 * Sets up a platform stage whose traps wait along the hero's way to the right.
 * initStageWithPhysics() places the objects and ties events to the columns he enters: the slime
 * rain, the jump button's move, the dung and, at column 59, the platform's withdrawal with the
 * last slime's release. platformDraggable_ lets that withdrawal end the finger's hold on the
 * platform. Failing halts the slimes before the base class takes over.
 */
#include "stages/chapter5/Stage5_1Layer.h"

#include "stages/patterns/Boards.h"
#include "stages/patterns/ExitSpark.h"
#include "stages/patterns/Slimes.h"
#include "stages/patterns/Traps.h"

namespace game {

REGISTER_SCENE(Stage5_1Scene);

namespace {

// The sides of the pit.
constexpr float PIT_LEFT = 1032;
constexpr float PIT_RIGHT = 1488;

}  // namespace

Stage5_1Layer::Stage5_1Layer() : PlatformStageLayer("TMX_5_1.tmx", {96, 120}) {}

void Stage5_1Layer::initStageWithPhysics() {
    addLandscape();
    addCup();
    addBricksAndRain();
    addCheckpoint(tiles(33, 0, 1, 30), {792, 120});
    addJumpButtonTheft();
    addPlatform();
    onEnter(tiles(50, 0, 1, 20), [this] { dropDung(); });
    // lastSlime_ is set only by addLastSlime() below, which is early enough, since this callback
    // waits for the hero.
    onEnter(tiles(59, 0, 1, 20), [this] {
        releaseLastSlime();
        withdrawPlatform();
    });
    addTree();
    addLastSlime();
    makeNextStageSpark(*this, leftBottom(1848, 120));
}

void Stage5_1Layer::gotoFail(bool withFall, float delay) {
    rain_.halt();
    PlatformStageLayer::gotoFail(withFall, delay);
}

void Stage5_1Layer::addLandscape() {
    makeHillWithLeftBottomT(3, 44, 0);
    makeHillWithLeftBottomT(2, 66, 5);
    addScenery("Cloud_3_cute.png", leftBottom(1176, 336), Z_GROUND);
    addGreetingBoard(*this, {.textKey = "STAGE5_1_HELLO",
                             .leftTop = {96, 384},
                             .emoji = "HelloBoard_emoji_smile.png",
                             .emojiPlace = HelloBoard::EmojiPosi::TopMiddle});
}

void Stage5_1Layer::addCup() {
    GameObject* cup = addProp("Cup.png", middleBottom(480, 408), kinematicSensor.ledByNode(), 9);
    cup->playerBeginContactFunc = [this, cup] {
        reportAchievement("OnlyAnAchievement");
        gotoFail(false, 1);
        remove(cup);
    };
}

// The plain bricks between these belong to the map.
void Stage5_1Layer::addBricksAndRain() {
    addCrushingBrick({408, 216}, SlimeRain::LEFT_GUARD);
    addCrushingBrick({504, 216}, SlimeRain::RIGHT_GUARD);
    addQuestionBrick(leftBottom(456, 360), 10, staticSolid.edges());
    // Just where a jump from the end of the row would go.
    addHiddenBrick(leftBottom(600, 360), 10, staticSolid.edges());
    onEnter(tiles(8, 0, 1, 20), [this] { rain_.start(); });
}

void Stage5_1Layer::addCrushingBrick(Vec2 corner, SlimeRain::Slime victim) {
    UnknownBrick* brick = addQuestionBrick(leftBottom(corner), 10, staticSolid.edges());
    // Each of these bricks is tied to one guard, so knocking the left one never hurts the right
    // guard.
    brick->knockedFunc = [this, brick, victim] { rain_.crushIfAt(victim, *brick); };
}

void Stage5_1Layer::addJumpButtonTheft() {
    onEnter(tiles(36, 0, 1, 20), [this] {
        MyButton* button = getDPadLayer()->getBtnFunc1();
        // Leaves the button's top edge 48 points below the top of the screen, until the first
        // touch of the platform puts it back.
        button->setPositionY(visibleSize().height - button->myGetHeight() / 2 - 48);
    });
}

void Stage5_1Layer::addPlatform() {
    platform_ = addProp("Stage5_dyna_platform.png", leftBottom(1056, 0),
                        kinematicSolid.less(48, 0).ledByNode(), Z_GROUND);
    onFirstTouch(platform_, [this] { getDPadLayer()->restoreFunc1Position(); });
    const auto grab = [this](const Touch& touch) {
        return platformDraggable_ && CooUtil::isNodeContainsTouch(platform_, touch);
    };
    const auto drag = [this](const Touch& touch) { dragPlatformBy(touch.delta().x); };
    platform_->listenToTouches({.swallows = true, .began = grab, .moved = drag});
}

void Stage5_1Layer::dragPlatformBy(float distance) {
    // Asked again here, because a drag begun earlier may still be going on when the platform
    // withdraws.
    if (platformDraggable_) {
        const float half = platform_->myGetWidth() / 2;
        // Keeps both ends of the platform inside the pit: if it were 144 wide, its middle could go
        // from 1104 to 1416.
        platform_->setPositionX(
            std::clamp(platform_->getPositionX() + distance, PIT_LEFT + half, PIT_RIGHT - half));
    }
}

void Stage5_1Layer::withdrawPlatform() {
    platformDraggable_ = false;
    // As a sensor it no longer carries the hero, and it can slide into the pit's left side, its
    // left end stopping 216 points beyond the edge.
    platform_->setSensor(true);
    platform_->runAction(moveTo(2, {816 + platform_->myGetWidth() / 2, platform_->getPositionY()}));
}

void Stage5_1Layer::dropDung() {
    for (const float x : {1200.0f, 1248.0f}) {
        // Both fall between the pit's sides, and as sensors they pass through the platform instead
        // of landing on it.
        makeDeadly(addProp("Shit.png", leftBottom(x, 312), dynamicSensor, Z_FRONT), true);
    }
    playSound("Audio_missile.mp3");
}

void Stage5_1Layer::addTree() {
    makePerch(addObject("TreeTiny_1.png", leftBottom(1680, 120), staticSolid, Z_GROUND));
}

void Stage5_1Layer::addLastSlime() {
    lastSlime_ = addProp("Slime_2.png", leftBottom(1872, 120), dynamicSolid.frictionless(), Z_FRONT);
    makeDeadlySlime(*this, lastSlime_);
}

void Stage5_1Layer::releaseLastSlime() {
    lastSlime_->setSpeed(-3, 0);
    // Only the upward speed is set, so the slime keeps its speed to the left while it copies the
    // hero's jumps.
    getPlayer()->jumpFunc = [this] { lastSlime_->setSpeedY(Player::JUMP_SPEED); };
}

}  // namespace game
