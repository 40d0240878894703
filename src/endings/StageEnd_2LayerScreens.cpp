// Inside the castle: three screens that replay the hero's deaths.

#include "app/LocalizeManager.h"
#include "endings/DeathReplays.h"
#include "endings/StageEnd_2Layer.h"
#include "stages/patterns/Cutscene.h"
#include "widgets/TalkBox2.h"

namespace game {

namespace {

// Holds only while a screen is enlarged; scaleScreen puts it back to Z_GROUND afterwards.
constexpr int Z_ZOOMED_SCREEN = 130;

struct Thought {
    const char* key;
    float width;
};

/// One after each screen.
constexpr std::array THOUGHTS{
    Thought{"STAGE_END_2_PLAYER_T_2", 180},
    Thought{"STAGE_END_2_PLAYER_T_3", 150},
    Thought{"STAGE_END_2_PLAYER_T_4", 150},
};

}  // namespace

// The first screen hangs at a fixed x, and the later pieces are measured from the edges of those
// before them, so the order of creation matters and moving the first screen shifts the rest along.
// The first and third hang from the ceiling, while the second stands on the ground.
void StageEnd_2Layer::initRightPart() {
    const auto addPixelSharp = [this](const std::string& picture, const Placement& where) {
        GameObject* piece = addScenery(picture, where, Z_GROUND);
        piece->setFilter(Filter::Sharp);
        return piece;
    };
    const auto addJoint = [addPixelSharp](int number, const Placement& where) {
        return addPixelSharp(formatText("StageEnd_joint_%d.png", number), where);
    };
    const auto addScreen = [addPixelSharp](const Placement& where) {
        return addPixelSharp("StageEnd_screen_frame.png", where);
    };
    const float ceiling = visibleSize().height;
    // These names refer to the array's own elements, so the assignments below fill screenFrames_,
    // which initScreenContent then reads.
    auto& [first, second, third] = screenFrames_;

    const GameObject* bracket = addJoint(1, leftTop(1200, ceiling));
    first = addScreen(leftTop(1152, bracket->getMinY()));
    const GameObject* stand = addJoint(2, leftBottom(first->getMaxX() + 76, GROUND_Y));
    second = addScreen(leftBottom(first->getMaxX() + 33, stand->getMaxY()));
    const GameObject* chains = addJoint(3, leftTop(second->getMaxX() + 62, ceiling));
    third = addScreen(leftTop(second->getMaxX() + 37, chains->getMinY()));
    addJoint(4, leftTop(second->getMaxX() - 2, third->getMinY()));

    onEnter(tiles(46, 0, 1, 20), [this] { beginPlayerSurprise(); });
    initScreenContent();
}

void StageEnd_2Layer::initScreenContent() {
    preloadDeathReplays();
    replayDeathByArch(*screenFrames_[0]);
    // Starting 0.8 seconds apart keeps the three replays out of step.
    delayRun(0.8f, [this] { replayDeathByFish(*screenFrames_[1]); });
    delayRun(1.6f, [this] { replayDeathByDoor(*screenFrames_[2]); });
}

void StageEnd_2Layer::takeControls() {
    offerPad(*this, false);
    Player* hero = getPlayer();
    hero->inputLocked = true;
    hero->facingRight = true;
    hero->idle(true);
    // Comes last, so that no action begun by the calls above goes on running on the hero.
    hero->stopAllActions();
}

// Starts a chain that then runs by itself: the hero walks to a screen, it zooms in and out, he has
// a thought, and showScreenDownDialog sends him to the next. From here on his node is moved by
// actions, so it must stop following the body before the first walk.
void StageEnd_2Layer::beginPlayerSurprise() {
    takeControls();
    think("STAGE_END_2_PLAYER_T_1", 150, 2, [this] {
        getPlayer()->nodeFollowsBody = false;
        runToScreen(0);
    });
}

void StageEnd_2Layer::runToScreen(std::size_t index) {
    Player* hero = getPlayer();
    // Puts his centre half his height above the ground, so that his feet stay on it. Each walk
    // takes one second, whatever the distance.
    const Vec2 underScreen{screenFrames_.at(index)->getPositionX(), GROUND_Y + hero->myGetHeight() / 2};
    hero->runAction(hero->getWalkAction());
    hero->runAction(sequence(moveTo(1, underScreen), call([this, hero, index] {
                                 hero->idle(true);
                                 scaleScreen(index);
                             })));
}

void StageEnd_2Layer::scaleScreen(std::size_t index) {
    GameObject* screen = screenFrames_.at(index);
    screen->setLocalZOrder(Z_ZOOMED_SCREEN);
    // The centre of the view is converted into the layer's coordinates, as the layer may have
    // scrolled. Both targets are worked out before the zoom starts, so zoomOut still gets the
    // screen's resting place. The whole takes 1 + 3 + 1 = 5 seconds.
    const auto zoomIn = spawn(moveTo(1, convertToNodeSpace(screenCenter())), scaleTo(1, 3.5f));
    const auto zoomOut = spawn(moveTo(1, screen->getPosition()), scaleTo(1, 1));
    const auto settle = call([this, screen, index] {
        screen->setLocalZOrder(Z_GROUND);
        delayRun(0.8f, [this, index] { showScreenDownDialog(index); });
    });
    screen->runAction(sequence(zoomIn, delay(3), zoomOut, settle));
}

void StageEnd_2Layer::showScreenDownDialog(std::size_t index) {
    const auto [key, width] = THOUGHTS.at(index);
    // After screens 0 and 1 he moves on. After screen 2, next is 3, the number of screens, and the
    // king enters instead.
    think(key, width, 2, [this, next = index + 1] {
        if (next < screenFrames_.size()) {
            runToScreen(next);
        } else {
            showKing();
            kingCallsOut();
        }
    });
}

void StageEnd_2Layer::think(const std::string& key, float width, float seconds, const Callback<>& then) {
    auto* thought = TalkBox2::create("TalkBox_no_emoji_left2.png", {31, 18, 90, 22}, {25, 16, 16, 16},
                                     localized(key), width);
    addTo(this, thought, leftBottom(getPlayer()->getMaxX() + 10, 125), Z_FRONT);
    // Both callbacks hold their own copy of then, since the reference passed in may be gone by the
    // time they run. The bubble is removed before then is called, so it is out of the way of
    // whatever comes next.
    thought->getContentLabel()->setFinishedFunc([this, thought, seconds, then] {
        delayRun(seconds, [thought, then] {
            thought->removeFromParent();
            then();
        });
    });
    thought->show(0.1f);
}

}  // namespace game
