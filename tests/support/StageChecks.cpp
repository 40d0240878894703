#include "support/StageChecks.h"

namespace support {

namespace {

constexpr int FRAMES_BETWEEN_TEXT_CHECKS = 30;
constexpr unsigned LAG_SEEDS = 6;

void expectWin(Driver& player, StageNumber stage, const Walkthrough& play) {
    player.openStage(stage.first, stage.second);
    play(player);
    EXPECT_TRUE(player.hasWon());
    EXPECT_GT(player.progress(), stage);
}

}  // namespace

void expectWinOnEveryDevice(StageNumber stage, const Walkthrough& play) {
    for (const Device& device : {Device{Locale::English, 800}, Device{Locale::SimplifiedChinese, 640},
                                 Device{Locale::TraditionalChinese, 1040}}) {
        SCOPED_TRACE(testing::Message() << "width " << device.width);
        Driver player(device);
        player.afterEachFrame([&player, frames = 0]() mutable {
            if (++frames % FRAMES_BETWEEN_TEXT_CHECKS == 0) {
                player.checkTexts();
            }
        });
        expectWin(player, stage, play);
    }
}

void expectWinWithSlowHands(StageNumber stage, const Walkthrough& play) {
    for (unsigned seed = 1; seed <= LAG_SEEDS; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Driver player(Device{.seed = seed});
        player.reactWithLag(seed);
        player.useControls(seed % 2 == 0 ? Driver::Controls::Keys : Driver::Controls::Fingers);
        expectWin(player, stage, play);
    }
}

void expectTrapsToKill(Driver& player, StageNumber stage, const std::vector<Trap>& traps) {
    for (const Trap& trap : traps) {
        SCOPED_TRACE(trap.name);
        player.launch();
        player.openStage(stage.first, stage.second);
        player.waitForTransition();
        trap.blunder();
        player.waitUntil([&] { return player.isDead(); }, "death by " + trap.name);
        player.waitFrames(1);
        EXPECT_EQ(player.heroFeet() < 0, trap.killer.empty());
        EXPECT_TRUE(trap.killer.empty() || player.seesPicture(trap.killer));
        player.waitForFail();
    }
}

}  // namespace support
