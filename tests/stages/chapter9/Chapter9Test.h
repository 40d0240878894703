#pragma once

#include "support/GameTest.h"

namespace support {

/// One obvious thing to do, and the proof that the right trap answered it.
struct Trap {
    std::string name;
    std::function<void(Driver&)> walkIn;
    /// A picture that is seen, or a sound that has been heard, when the hero dies.
    std::string evidence;
    /// Where he dies.
    engine::Rect place;
};

inline void expectTrapsToSpring(int stage, const std::vector<Trap>& traps) {
    for (const Trap& trap : traps) {
        SCOPED_TRACE(trap.name);
        Driver player;
        player.openStage(9, stage);
        trap.walkIn(player);
        player.waitUntil([&] { return player.isDead(); }, "the trap to spring");
        EXPECT_TRUE(trap.place.contains(player.hero().getPosition())) << player.heroX() << ", " << player.heroFeet();
        EXPECT_TRUE(player.heard(trap.evidence) || player.seesPicture(trap.evidence));
        player.waitForFail();
    }
}

/// Plays with slow hands in each language, at each width and with both kinds of controls.
inline void expectToBeWon(int stage, void (*play)(Driver&), std::pair<int, int> nextStage,
                          const std::string& achievement, bool earnsIt) {
    const std::array devices{std::pair{Locale::English, 800}, std::pair{Locale::SimplifiedChinese, 640},
                             std::pair{Locale::TraditionalChinese, 1040}};
    unsigned seed = earnsIt ? 10 : 0;
    for (const auto& [locale, width] : devices) {
        SCOPED_TRACE(width);
        Driver player;
        player.device().locale = locale;
        player.device().width = static_cast<float>(width);
        player.useControls(width == 800 ? Driver::Controls::Keys : Driver::Controls::Fingers);
        player.reactWithLag(++seed);
        player.openStage(9, stage);
        player.afterEachFrame([&player, frame = 0]() mutable {
            if (++frame % 120 == 0) {
                player.checkTexts();
            }
        });
        play(player);
        EXPECT_EQ(player.progress(), nextStage);
        EXPECT_EQ(player.earned(achievement), earnsIt);
    }
}

}  // namespace support
