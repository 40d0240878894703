/*
 * Plays a short interlude on a white screen: five statues fade in one after another, then the hero
 * speaks. The timing is laid down at the start, since each addStatue call queues its own reveal,
 * and the last reveal schedules showDialog. Once the line is typed, a marker appears that leads on
 * to the final stage.
 */
#include "endings/StageEnd_1Scene.h"

#include "app/Animation.h"
#include "app/AudioManager.h"
#include "app/DynamicObjectFactory.h"
#include "app/LocalizeManager.h"
#include "stage/StageMap.h"
#include "stages/patterns/EndScreen.h"
#include "stages/patterns/GoOnMarker.h"
#include "widgets/TalkBox2.h"

namespace game {

REGISTER_SCENE(StageEnd_1Scene);

namespace {

constexpr int STATUE_COUNT = 5;
constexpr float SETTING_FADE_TIME = 0.6f;
constexpr float SECONDS_BETWEEN_STATUES = 1.5f;

}  // namespace

bool StageEnd_1Scene::init() {
    // The bases and the talk box share z 1 with this backdrop. Equal z is drawn in order of
    // arrival, so it has to be added first.
    addChild(create<LayerColor>(WHITE), 1);
    initBase();
    playMusic("Audio_bgm_graveyard_lord.mp3");
    return true;
}

void StageEnd_1Scene::initBase() {
    addScreenCorners(this, "Corner.png", SETTING_FADE_TIME);
    for (int number = 1; number <= STATUE_COUNT; ++number) {
        addStatue(number);
    }
}

void StageEnd_1Scene::addStatue(int number) {
    const bool inBackRow = number % 2 == 0;
    // Statue 3 stands in the centre; 1 and 5 stand 200 points to either side.
    const float x = screenCenter().x + 100 * static_cast<float>(number - 3);
    auto* base = addTo(this, GameObject::create("Base.png"), centered(x, inBackRow ? 310 : 252), 1);
    // The statue is a child of the base but fades in later by itself, so the base's fade must not
    // touch its opacity.
    base->setNeedSyncChildOpacity(false);
    fadeInFromNothing(base, SETTING_FADE_TIME);

    auto* statue = addTo(base, GameObject::create(formatText("Vell_%d.png", number)),
                         middleBottom(base->getCenter().x, base->myGetHeight() + 25), 1);
    statue->setOpacity(0);
    statue->runAction(bob(1.5f, {0, inBackRow ? 20.0f : -20.0f}));

    const auto reveal = [this, statue, number] {
        statue->runAction(fadeIn(1));
        playSound("Audio_shit_show.mp3");
        if (number == STATUE_COUNT) {
            // The scheduler passes in the time that has elapsed, about a second, and showDialog
            // uses it as the fade time.
            scheduleOnce("showDialog", 1, [this](float waited) { showDialog(waited); });
        }
    };
    // Statue 1 appears at once and statue 5 after 1.5 * 4 = 6 seconds, so the talk starts at about
    // 7.
    runAction(sequence(delay(SECONDS_BETWEEN_STATUES * static_cast<float>(number - 1)), call(reveal)));
}

void StageEnd_1Scene::showDialog(float fadeTime) {
    constexpr Vec2 SLIDE{15, 0};
    playSound("Audio_surrender_prompt.mp3");
    auto* box = TalkBox2::create("TalkBox_no_emoji_left.png", {25, 38, 95, 17}, {20, 11, 12, 12},
                                 localized("STAGE_END_1_PLAYER_1"), 381);
    addTo(this, box, middleTop(screenCenter().x, 200), 1);
    addTo(this, GameObject::create("Emoji_hero_6.png"), rightTop(box->getMinX() - 5, box->getMaxY()), 1);

    box->getContentLabel()->setFinishedFunc([box] {
        auto* marker = addTo(box, create<GoOnMarker>(StageMap::gotoEndContentStage),
                             centered(box->myGetWidth() - 20, 15), 101);
        // As in every other talk, though this one's panel took only a touch.
        marker->goOnWithSpaceToo();
    });
    box->setOpacity(0);
    // Shifted only now, after the emoji has been placed by the box's resting position; the slide
    // brings the box back to it.
    box->setPosition(box->getPosition() - SLIDE);
    box->runAction(spawn(fadeIn(fadeTime), moveBy(0.5f, SLIDE)));
    box->show(0.08f);
}

}  // namespace game
