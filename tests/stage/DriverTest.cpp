// All playthroughs rest on the driver: its moves must be exact, and its steps must fail when they should.

#include <gmock/gmock.h>

#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

constexpr float FLOOR = 120;
// A jump rises about 175, so a ledge 144 above the floor can be reached, though not by walking.
constexpr float LEDGE = FLOOR + 144;

/// A floor, a pit, a floor with a signpost that talks, and a ledge with the goal.
class CourseLayer : public PlatformStageLayer {
public:
    CourseLayer() : PlatformStageLayer("TMX_empty.tmx", {48, FLOOR}) {}

    void initStageWithPhysics() override {
        addGround({0, 0, 240, FLOOR});
        // The gap from 240 to 384 is the pit. The wall of the ledge stands where this floor ends,
        // at 600.
        addGround({384, 0, 216, FLOOR});
        addGround({600, 0, 200, LEDGE});
        onEnter({480, FLOOR, 2, 48}, [this] { talk(); });
        onEnter({720, LEDGE, 24, 48}, [this] { gotoWin(0.5f); });
    }

    void talkBoxSaidGoOn(TalkBox* /*box*/) override { getDPadLayer()->setEnable(true, false); }

private:
    void addGround(const Rect& area) {
        addTo(this, GameObject::create("Brick.png"), centered(area.middle()))
            ->createBox2dObjectWithEdgeShape(getWorld(), area.size());
    }

    // The pad stays off from here until talkBoxSaidGoOn turns it on again, so the course cannot
    // continue before the box has been answered.
    void talk() {
        getDPadLayer()->setEnable(false, true);
        TalkBox* box = createTalkBox({.text = "Mind the ledge."});
        box->setPosition({200, 280});
        box->show(0.2f);
    }
};

class Driving : public GameTest {
protected:
    void openCourse() { player.openScene<PlatformSceneOf<CourseLayer>>(StageSettings{.slaps = 3}); }

    // Takes the hero over the whole course, from the start to the goal. The tolerance is how far
    // from its aim a stop, a hop or a jump may end.
    void playCourse(float tolerance) {
        player.waitForTransition();
        player.stopAt(225);
        EXPECT_NEAR(player.heroX(), 225, tolerance);
        player.hop();
        EXPECT_NEAR(player.heroX(), 225, tolerance);
        player.jumpTo(395);
        EXPECT_NEAR(player.heroX(), 395, tolerance);
        // Right is held to walk him into the signpost at 480, whose talk goOn then has to get
        // through.
        player.hold(Pad::Right);
        player.goOn();
        player.runTo(540);
        player.stop();
        player.climbTo(620, LEDGE - 24);
        EXPECT_NEAR(player.heroFeet(), LEDGE, 2);
        // The goal at 720 is on the way to 790, and the win follows half a second after he enters
        // it.
        player.runTo(790);
        player.waitForWin();
    }

    static auto failsWith(const std::string& words) {
        return testing::ThrowsMessage<StepFailed>(testing::HasSubstr(words));
    }
};

TEST_F(Driving, MovesEndWhereTheyAim) {
    for (const auto controls : {Driver::Controls::Keys, Driver::Controls::Fingers}) {
        player.useControls(controls);
        openCourse();
        playCourse(2);
    }
}

TEST_F(Driving, SlowHandsMissByLittle) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        // Even seeds play with keys and odd ones with fingers, five runs each.
        player.useControls(seed % 2 == 0 ? Driver::Controls::Keys : Driver::Controls::Fingers);
        player.reactWithLag(seed);
        openCourse();
        playCourse(6);
    }
}

TEST_F(Driving, AFailedStepSaysWhatWasAwaitedAndWhereTheHeroWas) {
    openCourse();
    // He has not moved yet: 72 is the start at 48 plus 24.
    EXPECT_THAT([&] { player.waitForText("no such text", 2); }, failsWith("on the ground at x 72"));
    // Running without a jump drops him into the pit at 240. The next step needs him failed like
    // this, so the order matters.
    EXPECT_THAT([&] { player.runTo(500); }, failsWith("failed while waiting for the hero to run to x 500"));
    EXPECT_THAT([&] { player.waitForWin(); }, failsWith("failed instead of won"));
    player.restart();
    // The steps that failed must not have left anything behind that spoils a new attempt.
    playCourse(2);
}

TEST_F(Driving, ReachesTheHintsBySlapsAndByCoins) {
    player.setCoins(150);
    openCourse();
    player.openHints();
    player.checkTexts();
    // The three slaps are those that openCourse puts in the settings.
    EXPECT_EQ(player.slapForHints(), 3);
    player.closeHints();
    player.openHints();
    player.payForHints();
    // The hints cost 100 of the 150 coins.
    EXPECT_EQ(player.coins(), 50);
}

}  // namespace
}  // namespace support
