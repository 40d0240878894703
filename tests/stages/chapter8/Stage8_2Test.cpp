#include "walkthroughs/Stage8_2.h"
#include "support/GameTest.h"
namespace support {
using Stage8_2 = GameTest;
TEST_F(Stage8_2, Shots) {
    player.openStage(8, 2);
    int f = 0;
    player.afterEachFrame([&] { if (++f % 75 == 0) player.screenshot(engine::formatText("s8_2-%04d", f)); });
    playStage8_2(player);
}
TEST_F(Stage8_2, Lag) {
  for (unsigned seed = 0; seed < 25; ++seed) {
    Driver p;
    try { p.reactWithLag(seed); p.openStage(8, 2); playStage8_2ForAchievements(p); } catch (std::exception& e) { printf("%u %s\n", seed, e.what()); }
  }
}
}
