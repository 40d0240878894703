#include "support/StageChecks.h"

#include "support/Devices.h"

namespace support {

void onEveryDevice(const Walkthrough& play) {
    for (const Device& device : EVERY_DEVICE) {
        SCOPED_TRACE(device);
        Driver player(device);
        player.keepCheckingTexts();
        play(player);
    }
}

void withSlowHands(const Walkthrough& play) {
    constexpr unsigned SEEDS = 6;
    for (unsigned seed = 1; seed <= SEEDS; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Driver player(Device{.seed = seed});
        player.reactWithLag(seed);
        player.useControls(seed % 2 == 0 ? Driver::Controls::Keys : Driver::Controls::Fingers);
        play(player);
    }
}

void expectTrapsToKill(Driver& player, StageNumber stage, const std::vector<Trap>& traps) {
    for (const Trap& trap : traps) {
        SCOPED_TRACE(trap.name);
        player.launch();
        player.beginStage(stage.first, stage.second);
        trap.blunder();
        player.waitUntil([&] { return player.isDead(); }, "death by " + trap.name);
        player.waitFrames(1);
        EXPECT_EQ(player.heroFeet() < 0, trap.killer.empty());
        EXPECT_TRUE(trap.killer.empty() || player.seesPicture(trap.killer));
        player.waitForFail();
    }
}

}  // namespace support
