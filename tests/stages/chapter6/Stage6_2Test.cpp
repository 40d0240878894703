#include "walkthroughs/Stage6_2.h"
#include "support/GameTest.h"
namespace support {
using Stage6_2 = GameTest;
TEST_F(Stage6_2, Shots) {
    player.openStage(6, 2);
    int f = 0;
    player.afterEachFrame([&] { if (++f % 75 == 0) player.screenshot(engine::formatText("s6_2-%04d", f)); });
    playStage6_2(player);
}
TEST_F(Stage6_2, Lag) {
  for (unsigned seed = 0; seed < 25; ++seed) {
    Driver p;
    try { p.reactWithLag(seed); p.openStage(6, 2); playStage6_2ForAchievements(p); } catch (std::exception& e) { printf("%u %s\n", seed, e.what()); }
  }
}
}
