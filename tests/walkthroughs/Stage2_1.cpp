#include "walkthroughs/Stage2_1.h"

namespace support {

namespace stage2_1 {

void orderCheapestName(Driver& player) {
    player.wait(0.5f);  // the list pops in
    player.tapText(player.textOf("STAGE2_1_NAME_4") + " ($ 1,000,000)");
    player.tapTextOf("OK");
}

}  // namespace stage2_1

using namespace stage2_1;

void playStage2_1(Driver& player) {
    player.tapText("$ 1,000.000");  // the dot becomes a comma
    orderCheapestName(player);
    player.waitForWin();
}

}  // namespace support
