/*
 * Checks the rules of play on the practice stage: jumps, camera, footing, bricks, queued work,
 * clocks and the pad. A test hands open a function that furnishes the layer, then moves the hero
 * with the player and reads the result from the layer, the hero or what was seen and heard. Locals
 * captured by reference in the furnishing are written to during play, so they are declared before
 * open and outlive the callbacks' use in the test.
 */
#include "stage/PracticeStage.h"

namespace support {
namespace {

using namespace game;

using Play = PracticeStage;

TEST_F(Play, AJumpIsAsHighAndLongAsTheMapsAssume) {
    open();
    player.runTo(300);
    const float start = player.heroX();
    float highest = 0;
    // The top of the jump passes while hop is still running, so the height is sampled after each
    // frame rather than read at the end.
    player.afterEachFrame([&] { highest = std::max(highest, player.heroFeet() - GROUND); });
    player.hop();
    EXPECT_NEAR(highest, 175, 2);
    // About 193 at a run, against the 120 of the pit in the practice map.
    EXPECT_NEAR(player.heroX() - start, 193, 6);
}

TEST_F(Play, TheCameraFollowsWithinTheMap) {
    open();
    for (const auto& [x, layerX] :
         {std::pair{100.0f, 0.0f}, std::pair{1000.0f, -600.0f}, std::pair{2300.0f, -1600.0f}}) {
        // The view point is 400 - x, kept between 0 and -1600, because the map is 2400 wide and
        // the view 800. So x 100 would give 300 and stays at 0, 1000 gives -600, and 2300 would
        // give -1900 and stays at -1600.
        EXPECT_EQ(layer().calculateViewPoint({x, 100}), (Vec2{layerX, 0}));
    }
    layer().cameraLocked = true;
    player.stopAt(600);
    EXPECT_EQ(layer().getPositionX(), 0);
    layer().cameraLocked = false;
    player.waitFrames(2);
    // With the hero at 600 the camera is bound for -200, but two frames bring it only to -26: it
    // catches up gradually instead of leaping.
    EXPECT_EQ(layer().getPositionX(), -26);
}

// What is not ground, such as a slime or a crumbling floor, still lands the hero, but he cannot jump off it.
TEST_F(Play, WhatIsNotGroundCarriesTheHeroButGivesNoFooting) {
    open([](PlatformStageLayer& layer) {
        layer.addProp("Brick.png", leftBottom(400, GROUND), staticSolid, 10)->notGround = true;
    });
    player.stopAt(340);
    player.jump();
    player.holdUntil(
        Pad::Right, [this] { return player.heroX() > 424; }, "the hero to be over the brick");
    // The jump state says he has landed, although the brick gives no footing. The press below
    // therefore makes no sound and the count stays at one.
    player.waitUntil([this] { return player.hero().jumpState == Player::JumpState::OnGround; },
                     "the landing");
    EXPECT_NEAR(player.heroFeet(), GROUND + 48, 1);
    EXPECT_TRUE(player.seesPicture("Player_idle.png"));

    player.press(Pad::Action);
    player.wait(1);
    EXPECT_NEAR(player.heroFeet(), GROUND + 48, 1);
    EXPECT_EQ(player.timesHeard("Audio_jump.mp3"), 1);

    // Back on real ground a jump works again, which shows that the brick alone had withheld it.
    player.dropAt(500);
    player.hop();
    EXPECT_EQ(player.timesHeard("Audio_jump.mp3"), 2);
}

TEST_F(Play, ACollapsingFloorTakesTheHeroWithIt) {
    open([](PlatformStageLayer& layer) {
        // The capture is evaluated here, so the blocks are built while the stage is furnished and
        // not when the trigger is entered. Entering it only makes them dynamic bodies, which then
        // fall.
        layer.onEnter({1250, GROUND, 2, 48},
                      [blocks = layer.makeDynamicGroundT({50, 3, 3, 1}, "BrickGround.png")] {
                          for (GameObject* block : blocks) {
                              block->setBodyType(b2_dynamicBody);
                          }
                      });
    });
    // The pit begins at 1200, so at 1230 it is the blocks that carry him, and they hold for as
    // long as he stays short of the trigger at 1250.
    player.stopAt(1230);
    player.wait(1);
    EXPECT_NEAR(player.heroFeet(), GROUND, 1);
    player.holdUntil(
        Pad::Right, [this] { return player.heroX() > 1245; }, "the trigger");
    player.waitForFail();
    player.wait(2);
    EXPECT_TRUE(layer().getProps().empty());
}

TEST_F(Play, AHiddenBrickYieldsFromAboveAndPaysForEachKnockFromBelow) {
    UnknownBrick* brick = nullptr;
    int usedUp = 0;
    open([&](PlatformStageLayer& layer) {
        brick = layer.addHiddenBrick(leftBottom(300, 192), 10);
        // Two knocks pay and three are made. The callback runs once, at the second, so usedUp
        // reads 0, 1, 1.
        brick->knocksLeft = 2;
        brick->usedText = "A";
        brick->knockedFunc = [&usedUp] { ++usedUp; };
    });
    player.stopAt(170);
    // Coming down on the spot of the brick he falls through it to the floor, and it stays hidden.
    // Now he stands right under it for the knocks.
    player.jumpTo(324);
    EXPECT_NEAR(player.heroFeet(), GROUND, 1);
    EXPECT_FALSE(brick->isVisible());
    for (int knock = 1; knock <= 3; ++knock) {
        player.jump();
        player.wait(0.6f);
        EXPECT_EQ(usedUp, knock >= 2);
    }
    EXPECT_EQ(player.timesHeard("Audio_gold.mp3"), 2);
    EXPECT_TRUE(player.seesText("A"));
    // A knock may move the brick, but it has to come to rest where it was placed.
    EXPECT_NEAR(brick->getMinY(), 192, 0.01);
}

TEST_F(Play, QueuedWorkSurvivesTheObjectThatItNames) {
    int touches = 0;
    open([&](PlatformStageLayer& layer) {
        GameObject* brick = layer.addProp("Brick.png", leftBottom(200, GROUND), staticSolid, 10);
        brick->removeNodeOnRemove = true;
        // Gone at the end of the frame of the touch; the player's callback and the late removal come after.
        brick->beginContactFunc = [&layer, brick] {
            layer.broken(brick);
            // By the time this runs the layer has already dropped the brick. The RefPtr keeps the
            // object alive until then; a plain pointer could dangle.
            layer.delayRun(0, [&layer, brick = RefPtr(brick)] { layer.remove(brick, 1); });
        };
        brick->playerBeginContactFunc = [&touches](b2Vec2 normal) { touches += normal.x > 0 ? 1 : 0; };
    });
    // The way to 400 leads through the brick's place at 200, so he gets there only if it has
    // really gone.
    player.stopAt(400);
    player.wait(3);
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(player.heard("Audio_brick_broken.mp3"));
    EXPECT_TRUE(player.findPictures("BrickChip.png").empty());
}

TEST_F(Play, TheStageClockStopsBehindTheHintDialogButDelaysDoNot) {
    std::string done;
    open([&](PlatformStageLayer& layer) {
        // Three seconds on the stage clock against four of plain delay. The dialog is open for
        // five, yet only the delay comes due, and the clock job has to wait until play goes on.
        layer.addCalcTimeJob(3, [&done] { done += "clock "; });
        layer.doJob([&done] { done += "delay "; }, 4);
    });
    player.openHints();
    player.wait(5);
    EXPECT_EQ(done, "delay ");
    player.closeHints();
    player.wait(3);
    EXPECT_EQ(done, "delay clock ");
}

TEST_F(Play, PlantsPayAndShootOnTheirOwnClocks) {
    int money = 0;
    open([&](PlatformStageLayer& layer) {
        layer.addObject(create<PlantFlower>(), leftBottom(200, GROUND), staticSensor, 10)->moneyProducedFunc =
            [&money](int coins) { money += coins; };
        layer.addObject(create<PlantGun>(), leftBottom(300, GROUND), staticSensor, 10);
    });
    EXPECT_EQ(money, 0);
    // The first ten coins are in after seven seconds and the next ten come within the eighth, by
    // when the gun has fired four times.
    player.wait(7);
    EXPECT_EQ(money, 10);
    player.wait(1);
    EXPECT_EQ(money, 20);
    EXPECT_EQ(player.timesHeard("Audio_bullet.mp3"), 4);
}

// Opens the stage in the constructor, so a test begins with the pad ready. Button Dir1 is left,
// Dir2 is right and Func1 jumps.
class OnThePad : public PracticeStage {
protected:
    OnThePad() { open(); }

    eDirection direction() { return player.hero().inputDirection; }
    DPadLayer& pad() { return *scene().getDPadLayer(); }
};

TEST_F(OnThePad, AFingerSlidesBetweenTheDirectionsAndFollowsASwap) {
    player.fingerDown(1, pad().getBtnDir2()->getPosition());
    EXPECT_EQ(direction(), eDirection::Right);
    player.slideFinger(1, pad().getBtnDir1()->getPosition());
    EXPECT_EQ(direction(), eDirection::Left);
    pad().exchangeDir();
    // The finger has not moved; the buttons have changed places beneath it, and the direction must
    // change with them.
    EXPECT_EQ(direction(), eDirection::Right);
    // A finger that leaves the buttons keeps its last direction until it is lifted.
    player.slideFinger(1, {500, 300});
    EXPECT_EQ(direction(), eDirection::Right);
    player.fingerUp(1);
    EXPECT_EQ(direction(), eDirection::None);
}

TEST_F(OnThePad, AFingerThatSlidAcrossTheScreenLetsGoOfBothSides) {
    const Vec2 right = pad().getBtnDir2()->getPosition();
    const Vec2 jump = pad().getBtnFunc1()->getPosition();
    for (const auto& [from, to] : {std::pair(right, jump), std::pair(jump, right)}) {
        player.fingerDown(1, from);
        player.slideFinger(1, to);
        // Sliding to the other side adds its input without ending the first, so one finger holds
        // both. Lifting it must clear both, or he would run or jump on with nothing pressed.
        EXPECT_EQ(direction(), eDirection::Right);
        EXPECT_TRUE(player.hero().jumpInput);
        player.fingerUp(1);
        EXPECT_EQ(direction(), eDirection::None);
        EXPECT_FALSE(player.hero().jumpInput);
    }
}

TEST_F(OnThePad, SwitchingArrowsWithoutAGapKeepsMoving) {
    player.holdKey(Key::LeftArrow);
    player.holdKey(Key::RightArrow);
    // Letting go of the older arrow must not clear the direction that the newer one has set.
    player.releaseKey(Key::LeftArrow);
    EXPECT_EQ(direction(), eDirection::Right);
}

TEST_F(OnThePad, TheKeyOfAButtonThatWasTakenAwayOnlyReleases) {
    player.holdKey(Key::LeftArrow);
    pad().getBtnDir1()->setPositionX(-1000);
    // The button is now off the screen, but the release still has to count, or he would walk on
    // for good. A new press does nothing, and the same goes for a hidden button below.
    player.releaseKey(Key::LeftArrow);
    EXPECT_EQ(direction(), eDirection::None);
    player.holdKey(Key::LeftArrow);
    EXPECT_EQ(direction(), eDirection::None);

    pad().getBtnFunc1()->setVisible(false);
    player.holdKey(Key::Space);
    EXPECT_FALSE(player.hero().jumpInput);
}

}  // namespace
}  // namespace support
