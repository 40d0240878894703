/*
 * Feeds the engine's director measured amounts of time and checks how many ticks come out and what
 * runs in them. The tests on ticks call advance() and compare its return value; the others let the
 * player pass frames or seconds and read the log that note() callbacks write to. Both suite names
 * stand for one fixture, so scene, player and events mean the same in either, and takeEvents()
 * empties the log between two steps.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using Time = support::EngineTest;
using Actions = support::EngineTest;

struct Updating : Node {
    explicit Updating(std::function<void()> onUpdate) : onUpdate(std::move(onUpdate)) {}
    void update(float /*dt*/) override { onUpdate(); }

    std::function<void()> onUpdate;
};

TEST_F(Time, PassesInSixtyTicksASecondWhateverTheDisplayDoes) {
    // Ten seconds are played at each frame rate. The tolerance of one tick allows for fractions
    // such as 1/144 not adding up exactly.
    for (const int framesASecond : {30, 60, 144}) {
        int ticks = 0;
        for (int frame = 0; frame < 10 * framesASecond; ++frame) {
            ticks += director().advance(1.0 / framesASecond);
        }
        EXPECT_NEAR(ticks, 600, 1) << framesASecond;
    }
    // Five seconds would be 300 ticks; a single call makes up for four at most.
    EXPECT_LE(director().advance(5), 4);
    EXPECT_EQ(director().advance(0), 0);
    director().stopAnimation();
    EXPECT_EQ(director().advance(1), 0);
}

// As when a tick saves, fails and brings up the box over the game.
TEST_F(Time, StoppingWithinATickRunsNoMoreTicksOfThatAdvance) {
    int ticks = 0;
    add<Updating>([&] {
        ++ticks;
        director().stopAnimation();
    })->scheduleUpdate();
    // Three ticks' worth of time is handed over, but the first update stops the director. That
    // tick still counts, so the result is 1 and not 0.
    EXPECT_EQ(director().advance(3 * Director::TICK), 1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Time, TheTimeThatPassedWhileStoppedIsNotMadeUpFor) {
    // One tick runs and half a tick is left over. Were it kept, 0.5 + 0.6 would make another tick
    // below.
    EXPECT_EQ(director().advance(1.5 * Director::TICK), 1);
    director().stopAnimation();
    director().startAnimation();
    EXPECT_EQ(director().advance(0.6 * Director::TICK), 0);
}

TEST_F(Time, ASeedRepeatsItsChances) {
    const auto firstDraw = [this](unsigned seed) {
        // The seed is set before the restart, so the draw is the first one after a fresh start
        // with it.
        player.device().seed = seed;
        startWithEmptyScene();
        return director().random();
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

TEST_F(Time, AFrameRunsActionsThenUpdatesInTheOrderSwitchedOnThenTimers) {
    // Things are set up in a scrambled order, the timer first and the action last, so the expected
    // order can't come from the order of these calls.
    scene->scheduleOnce("timer", 0, note("timer"));
    Node* second = add<Updating>(note("second"));
    Node* first = add<Updating>(note("first"));
    first->scheduleUpdate();
    second->scheduleUpdate();
    // Switching on again neither moves the node behind "second" nor updates it twice.
    first->scheduleUpdate();
    scene->runAction(call(note("action")));
    player.waitFrames(1);
    EXPECT_EQ(events, "action first second timer");
}

TEST_F(Time, SchedulingARunningTimerOnlyChangesItsInterval) {
    scene->schedule("beat", 1, note("old"));
    player.wait(0.4f);
    // The 0.4 seconds already passed count towards the new interval, so the timer fires at 0.5,
    // still with its old callback. The next second brings two more beats, at 1.0 and 1.5.
    scene->schedule("beat", 0.5f, note("new"));
    player.wait(0.1f);
    EXPECT_EQ(takeEvents(), "old");
    player.wait(1);
    scene->unschedule("beat");
    player.wait(1);
    EXPECT_EQ(events, "old old");
}

TEST_F(Time, AOneShotTimerIsHandedItsDelayAndMayScheduleItselfAgain) {
    float handed = 0;
    scene->scheduleOnce("once", 0.25f, [&](float delay) {
        handed = delay;
        // The finished timer must be gone by now. If it still counted as running, only its
        // interval would change and "again" would never be noted.
        scene->scheduleOnce("once", 0.25f, note("again"));
    });
    player.wait(2);
    EXPECT_EQ(handed, 0.25f);
    EXPECT_EQ(events, "again");
}

TEST_F(Actions, RelativeMovesThatRunTogetherAddUp) {
    Node* node = add();
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(spawn(moveBy(0.5f, {0, 40}), jumpBy(1, {10, 0}, 30)));
    player.wait(0.5f);
    // Halfway, the short move has given its full 40 and the jump is at its top, 30. At the end the
    // jump is back down, leaving 40, while x has gained 100 + 10.
    EXPECT_NEAR(node->getPositionY(), 70, 0.01);
    player.wait(0.5f);
    EXPECT_NEAR(node->getPositionX(), 110, 0.01);
    EXPECT_NEAR(node->getPositionY(), 40, 0.01);
}

TEST_F(Actions, AFadeInStartsFromNothingAndAFadeOutFromThePresentOpacity) {
    Node* coming = add();
    Node* going = add();
    going->setOpacity(100);
    // Timers come after actions within a frame, so the fades get no step in this one. The zero
    // opacity has to be set as the action starts.
    scene->scheduleOnce("late in the frame", 0, [=] {
        coming->runAction(fadeIn(1));
        going->runAction(fadeOut(1));
    });
    player.waitFrames(1);
    EXPECT_EQ(coming->getOpacity(), 0) << "it would flash for a frame";
    player.wait(0.5f);
    EXPECT_NEAR(coming->getOpacity(), 128, 1);
    EXPECT_NEAR(going->getOpacity(), 50, 1);
}

TEST_F(Actions, AnAnimationStaysOnItsLastFrame) {
    auto* sprite = add<Sprite>();
    sprite->runAction(animate({picture("one.png", {1, 1}), picture("two.png", {1, 1})}, 0.2f));
    player.wait(0.1f);
    EXPECT_EQ(sprite->getPicture(), "one.png");
    player.wait(1);
    EXPECT_EQ(sprite->getPicture(), "two.png");
    EXPECT_FALSE(sprite->hasRunningActions());
}

TEST_F(Actions, LongChainsDoNotDrift) {
    // A round lasts as long as its longer delay, 0.025 seconds or one and a half ticks, and 400
    // rounds make 600 ticks. Rounding each up to whole ticks would make 800.
    scene->runAction(sequence(repeat(spawn(delay(0.01f), delay(0.025f)), 400), call(note("done"))));
    player.waitFrames(599);
    EXPECT_EQ(events, "");
    player.waitFrames(1);
    EXPECT_EQ(events, "done");
}

TEST_F(Actions, AnEndlessLoopOfInstantsRunsOnceATick) {
    scene->runAction(repeatForever(call(note("tick"))));
    player.waitFrames(2);
    EXPECT_EQ(events, "tick tick");
}

TEST_F(Actions, MayBeStoppedOrStartedAnewFromTheirOwnCallback) {
    ActionPtr action;
    std::function<void()> interruption = [&] { scene->stopAction(action); };
    // The interruption is swapped for an empty function before it runs, so it strikes once and a
    // restarted action gets past this point to its end.
    const auto interrupt = [&] { std::exchange(interruption, [] {})(); };
    action = sequence(call(note("start")), delay(0.1f), call(interrupt), call(note("end")));
    scene->runAction(action);
    player.wait(1);
    EXPECT_EQ(takeEvents(), "start");

    interruption = [&] { scene->runAction(action); };
    scene->runAction(action);
    player.wait(1);
    EXPECT_EQ(events, "start start end");
}

}  // namespace
}  // namespace engine
