/*
 * Flies an aircraft through volleys and slimes, then beats the king slime with swipes. What to do
 * next is read from the scene each time: objectsAhead gives the sorted list that fallingBullets,
 * shootLeftmostSlime and kingSlime build on, and nothing is remembered between steps.
 * reachKingSlime has to come first, because kingSlime accepts only a single slime in sight.
 */
#include "walkthroughs/Stage8_1.h"

namespace support {

using namespace engine;
using game::GameObject;
using game::Side;

namespace stage8_1 {

namespace {

/// From the middle of the screen to where no volley reaches, in points.
constexpr float SHELTER_DISTANCE = 280;

/// Those of a type that are on the screen and not below the aircraft, from left to right.
std::vector<GameObject*> objectsAhead(Driver& player, game::ObjectType type) {
    std::vector<GameObject*> objects = player.findAll<GameObject>();
    std::erase_if(objects, [&](const GameObject* each) {
        // The top edge decides, so a bullet level with the hero still counts. With his feet at
        // 100, an object whose top is at 100 stays and one at 99 goes.
        return each->getType() != type || !isSeen(*each) || each->getMaxY() < player.heroFeet();
    });
    std::ranges::sort(objects, {}, &Node::getPositionX);
    return objects;
}

std::vector<GameObject*> fallingBullets(Driver& player) {
    std::vector<GameObject*> bullets = objectsAhead(player, game::TYPE_BULLET);
    // Bullets on their way up are the hero's own shots. One with no vertical speed is kept.
    std::erase_if(bullets, [](const GameObject* bullet) { return bullet->getSpeed().y > 0; });
    return bullets;
}

void waitOutVolley(Driver& player) {
    player.surviveUntil([&] { return fallingBullets(player).empty(); }, "the volley to pass");
}

void shootLeftmostSlime(Driver& player) {
    // There must be a slime in sight, or front() has nothing to give; the loop in shootAirSlimes
    // checks that just before the call.
    player.stopAt(objectsAhead(player, game::TYPE_SLIME).front()->getPositionX());
    fireOnce(player);
    // No bullet left means that the shot has struck or flown off. A falling one means that a
    // volley has begun, and the wait ends early so that the caller can dodge it.
    const auto hasHitOrIsAnswered = [&] {
        return objectsAhead(player, game::TYPE_BULLET).empty() || !fallingBullets(player).empty();
    };
    player.surviveUntil(hasHitOrIsAnswered, "the shot to hit");
}

void reachKingSlime(Driver& player) {
    swipeCurtainOpen(player);
    dodgeVolley(player);
    shootAirSlimes(player);
    dodgeVolley(player);
    takeCat(player);
    fireCat(player);
    waitForKingSlime(player);
}

void slapKingSlimeHome(Driver& player) {
    // The sides alternate, and each slap looks up his position again, as he moves between them.
    for (const Side towards : {Side::Right, Side::Left, Side::Right}) {
        slapKingSlime(player, towards);
    }
    player.waitForWin();
}

}  // namespace

void swipeCurtainOpen(Driver& player) {
    player.waitForPicture("Transition_avatar.png");
    player.swipe(screenCenter(), screenCenter() + Vec2{-150, 0});
    player.swipe(screenCenter(), screenCenter() + Vec2{150, 0});
    player.waitUntil([&] { return !player.seesPicture("Transition_avatar.png"); }, "the curtain to part");
    player.wait(0.1f);
}

void shootAirSlimes(Driver& player) {
    while (!objectsAhead(player, game::TYPE_SLIME).empty()) {
        if (const std::vector volley = fallingBullets(player); !volley.empty()) {
            // The list runs from left to right, so 40 points left of its first bullet is clear of
            // the others too: with bullets at 300 and 380 he waits at 260.
            player.stopAt(volley.front()->getPositionX() - 40);
            waitOutVolley(player);
        } else {
            shootLeftmostSlime(player);
        }
    }
}

void dodgeVolley(Driver& player) {
    // The extra point sends a hero in the middle to the left. With the centre at 480, an x of
    // 480.5 leads to 200 and one of 482 to 760.
    const bool isNearerRight = player.heroX() > screenCenter().x + 1;
    player.stopAt(screenCenter().x + (isNearerRight ? SHELTER_DISTANCE : -SHELTER_DISTANCE));
    // Without this wait an empty sky would pass for a volley that is already over.
    player.surviveUntil([&] { return !fallingBullets(player).empty(); }, "a volley");
    waitOutVolley(player);
}

void takeCat(Driver& player) {
    player.openHints();
    player.tapPicture("Prompt_cat.png");
    player.closeHints();
}

void fireCat(Driver& player) {
    fireOnce(player);
    player.waitForText("Round 3");
}

void waitForKingSlime(Driver& player) {
    player.waitForPicture("Stage8_kingslime_normal.png");
    player.surviveUntil([&] { return kingSlime(player).getSpeed().x != 0; }, "the king slime to move");
}

void slapKingSlime(Driver& player, Side towards) {
    const Vec2 face = kingSlime(player).getPosition();
    // The swipe is centred on him and 100 points long: at x 300, a slap to the right runs from 250
    // to 350.
    const Vec2 swing{towards == Side::Right ? 50.0f : -50.0f, 0};
    player.swipe(face - swing, face + swing);
}

void fireOnce(Driver& player) {
    // The button is held only until the sound has been heard once more than before, so shots fired
    // earlier do not count.
    const int shots = player.timesHeard("Audio_lazer.mp3");
    player.holdUntil(
        Pad::Action, [&] { return player.timesHeard("Audio_lazer.mp3") > shots; }, "a shot");
}

void dragBloodBar(Driver& player, int segments) {
    const Rect bar = player.findPicture("BloodIndicator.png").getWorldBoundingBox();
    // Measured from the bar's lower edge: four segments give 69 + 64, so the drag ends 133 points
    // above it.
    player.drag(bar.middle(), {bar.middle().x, bar.y + 69 + 16 * static_cast<float>(segments)}, 0.2f);
}

const GameObject& kingSlime(Driver& player) {
    const std::vector slimes = objectsAhead(player, game::TYPE_SLIME);
    // With several slimes in sight the leftmost could be the wrong one, so any number but one
    // fails the run.
    if (slimes.size() != 1) {
        player.fail("the king slime is not there");
    }
    return *slimes.front();
}

}  // namespace stage8_1

using namespace stage8_1;

void playStage8_1(Driver& player) {
    reachKingSlime(player);
    slapKingSlimeHome(player);
}

void playStage8_1ForAchievements(Driver& player) {
    reachKingSlime(player);
    dragBloodBar(player, 4);
    slapKingSlimeHome(player);
}

}  // namespace support
