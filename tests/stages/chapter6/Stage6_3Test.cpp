#include "walkthroughs/Stage6_3.h"
#include "support/GameTest.h"
namespace support {
using Stage6_3 = GameTest;
TEST_F(Stage6_3, Shots) {
    player.openStage(6, 3);
    int f = 0;
    player.afterEachFrame([&] { if (++f % 75 == 0) player.screenshot(engine::formatText("s6_3-%04d", f)); });
    playStage6_3(player);
}
TEST_F(Stage6_3, Lag) {
  for (unsigned seed = 0; seed < 25; ++seed) {
    Driver p;
    try { p.reactWithLag(seed); p.openStage(6, 3); playStage6_3ForAchievements(p); } catch (std::exception& e) { printf("%u %s\n", seed, e.what()); }
  }
}
}
