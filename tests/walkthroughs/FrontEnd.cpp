/*
 * Takes a player through the menus, from the title screen to a stage, the achievements or the
 * strange place. The functions that start at the title wait for it first; the choose functions
 * wait for the stage select, so openStageSelect comes before them. Leaving a screen is waited for
 * before the next step, as a tap alone does not mean that the scene has changed.
 */
#include "walkthroughs/FrontEnd.h"

#include "frontend/AchievementScene.h"
#include "frontend/ArtifactStageSelectScene.h"
#include "frontend/StageSelectScene.h"
#include "frontend/StartupScene.h"

namespace support {

using namespace game;

namespace {

/// The settings stick, which is the last to arrive, slides in for so long.
constexpr float SLIDE_TIME = 0.4f;

// Asks only that the old scene is gone, since what follows it differs from caller to caller.
template <class Screen>
void waitToLeave(Driver& player) {
    player.waitUntil([&] { return !player.isIn<Screen>(); }, "the next screen");
}

void choose(Driver& player, const Node& entry) {
    scrollTo(player, entry);
    player.tap(entry);
    waitToLeave<StageSelectScene>(player);
}

}  // namespace

void waitForTitleScreen(Driver& player) {
    player.waitForScene<StartupScene>();
    player.waitForPicture("Thumb_about.png");
    player.wait(SLIDE_TIME);
    // Asked once, after the slide, so no time is lost when the question does not come up.
    if (player.seesTextOf("RATE_US_NEXT_TIME")) {
        player.tapTextOf("RATE_US_NEXT_TIME");
    }
}

void playOn(Driver& player) {
    waitForTitleScreen(player);
    player.tapTextOf(player.seesTextOf("STARTUP_START") ? "STARTUP_START" : "STARTUP_GO_ON");
    waitToLeave<StartupScene>(player);
    passWorldMap(player);
}

void openStageSelect(Driver& player) {
    waitForTitleScreen(player);
    player.tapTextOf("STARTUP_STAGE_SELECT");
    player.waitForScene<StageSelectScene>();
}

void openStrangePlace(Driver& player) {
    waitForTitleScreen(player);
    player.tapTextOf("STARTUP_STRANGE_PLACE");
    waitToLeave<StartupScene>(player);
}

void openAchievements(Driver& player) {
    waitForTitleScreen(player);
    player.tapTextOf("ACHIEVEMENT_TITLE");
    player.waitForScene<AchievementScene>();
}

void earnSpeakerCrusher(Driver& player) {
    waitForTitleScreen(player);
    for (int click = 0; click < 16; ++click) {
        // Taps whichever picture is up, as waiting for the one just replaced would be in vain.
        player.tapPicture(player.seesPicture("Thumb_speaker_on.png") ? "Thumb_speaker_on.png"
                                                                     : "Thumb_speaker_off.png");
    }
}

void chooseStage(Driver& player, int chapter, int stage) {
    player.waitForScene<StageSelectScene>();
    choose(player, player.findPicture(formatText("Startup_screen_%d_%d.png", chapter, stage)));
    passWorldMap(player);
}

void chooseFinalStage(Driver& player) {
    player.waitForScene<StageSelectScene>();
    choose(player, player.findPicture("Startup_screen_end_2.png"));
}

void chooseMode(Driver& player, const std::string& key) {
    player.waitForScene<StageSelectScene>();
    // Entries beyond the edge of the list are found too; choose scrolls to them.
    const std::vector<Node*> titles = nodesWhere(withText(player.textOf(key)));
    if (titles.empty()) {
        player.fail("the stage select does not offer " + key);
    }
    choose(player, *titles.back());
}

void scrollTo(Driver& player, const Node& node) {
    constexpr float LONGEST_DRAG = 300;
    constexpr int MOST_DRAGS = 20;
    const ScrollView& list = player.find<ScrollView>();
    // The grip is worked out once from the list's place, so the list must have stopped moving.
    player.waitUntil([&] { return !list.hasRunningActions(); }, "the list to slide in");

    // No button that would keep the touch to itself lies on the list's left edge.
    const Vec2 grip{list.getPositionX() + 10, screenCenter().y};
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        const float y = node.getWorldBoundingBox().middle().y;
        if (y > 40 && y < visibleSize().height - 100) {
            return;
        }
        // Half the way lies on each side of the grip, which keeps the finger within 150 points of
        // the middle of the screen. With the grip at 320 and the entry at -500, the 820 between
        // them is cut to 300, so the finger goes from 170 to 470.
        const Vec2 half{0, std::clamp(grip.y - y, -LONGEST_DRAG, LONGEST_DRAG) / 2};
        player.drag(grip - half, grip + half, 0.2f);
    }
    player.fail("the list does not scroll that far");
}

void passWorldMap(Driver& player) {
    // Holds at once if no map is running. Callers must therefore have left the scene before it, or
    // the map still to come would be missed.
    player.talkUntil([&] { return !player.isIn<ArtifactStageSelectScene>(); }, "the world map to end");
}

void earnLidpeeker(Driver& player) {
    player.openHints();
    // Measured once, so every poke lands on the same point, whatever the cat looks like by then.
    const Vec2 cat = player.placeOf(player.waitForPicture("Prompt_cat.png"));
    for (int poke = 0; poke < 20; ++poke) {
        player.tap(cat);
    }
    player.closeHints();
}

}  // namespace support
