#pragma once

#include "support/GameTest.h"

namespace support {

/// What the tests of the chapter's three stages have in common.
template <int Stage>
class Chapter5Test : public GameTest {
protected:
    using Play = void (*)(Driver&);

    /// A way to die, and the stretch of the map where it ends.
    struct Trap {
        const char* name;
        Play blunder;
        float fromX;
        float toX;
    };

    void begin() {
        player.launch();
        player.openStage(5, Stage);
        player.waitForTransition();
    }

    void expectDeaths(std::initializer_list<Trap> traps) {
        for (const Trap& trap : traps) {
            SCOPED_TRACE(trap.name);
            begin();
            trap.blunder(player);
            player.waitForFail();
            EXPECT_GE(player.heroX(), trap.fromX);
            EXPECT_LE(player.heroX(), trap.toX);
        }
    }

    /// With slow hands, by keys and by fingers, in every language and width, reading every text on the way.
    void expectWinsOnEveryDevice(Play play) {
        constexpr std::array DEVICES{Device{Locale::English, 800}, Device{Locale::SimplifiedChinese, 640},
                                     Device{Locale::TraditionalChinese, 1040}};
        player.afterEachFrame([this, frames = 0]() mutable {
            if (++frames % 120 == 0) {
                player.checkTexts();
            }
        });
        for (unsigned seed = 0; seed < 2 * DEVICES.size(); ++seed) {
            SCOPED_TRACE(seed);
            player.device() = DEVICES.at(seed % DEVICES.size());
            player.device().seed = seed;
            player.useControls(seed % 2 == 0 ? Driver::Controls::Keys : Driver::Controls::Fingers);
            player.reactWithLag(seed);
            begin();
            play(player);
            EXPECT_TRUE(player.hasWon());
        }
    }
};

}  // namespace support
