/*
 * Leafs through the book to its fourth turn and back, then taps the confession and waits for the
 * win.
 */
#include "walkthroughs/Stage4_3.h"

#include "walkthroughs/Stage4_2.h"

namespace support {

using stage4_2::turnPage;

namespace stage4_3 {

void turnPageBack(Driver& player) {
    const engine::Vec2 spine = player.placeOf(player.waitForPicture("Stage4_book2.png"));
    player.swipe(spine - engine::Vec2{200, 0}, spine);
    player.wait(0.7f);
}

}  // namespace stage4_3

using namespace stage4_3;

void playStage4_3(Driver& player) {
    constexpr int DAYS = 4;
    for (int day = 0; day < DAYS; ++day) {
        turnPage(player);
    }
    // As many turns back as forward, so the book ends at the page it began with.
    for (int day = DAYS; day > 0; --day) {
        turnPageBack(player);
    }
    const engine::Node& confession = player.waitForTextOf("STAGE4_3_PAGE_0_RIGHT_2");
    player.wait(0.5f);
    player.tap(confession);
    player.waitForWin();
}

}  // namespace support
