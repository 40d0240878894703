#include "walkthroughs/Stage4_2.h"

namespace support {

namespace stage4_2 {

void turnPage(Driver& player) {
    player.tapTextOf("NEXT_PAGE");
    player.wait(0.7f);
}

}  // namespace stage4_2

using namespace stage4_2;

void playStage4_2(Driver& player) {
    turnPage(player);  // the face on the stone is not on the list
    player.openHints();
    player.tapTextOf("STAGE4_2_IT_IS_HIM");
    player.waitForWin();
}

}  // namespace support
