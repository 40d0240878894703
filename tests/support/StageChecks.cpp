/*
 * Runs walkthroughs under many conditions and checks that traps kill as they should. Each device
 * or seed gets a Driver of its own, so nothing carries over from one run to the next, while the
 * traps share one and are told apart by a fresh launch. The scoped traces name the case in a
 * recorded failure. Nothing here catches StepFailed, so a step that fails also ends the cases
 * after it.
 */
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

void inEveryLanguageAndWidth(const Walkthrough& play) {
    for (const Device& device : EVERY_LANGUAGE_AND_WIDTH) {
        SCOPED_TRACE(device);
        Driver player(device);
        play(player);
    }
}

namespace {

/// Drawn, if perhaps off the screen.
bool isShown(const engine::Node& node) {
    for (const engine::Node* above = &node; above; above = above->getParent()) {
        if (!above->isVisible()) {
            return false;
        }
    }
    return node.isRunning() && node.getOpacity() > 0;
}

}  // namespace

std::function<int()> keepReadable(Driver& player, const std::string& key,
                                  std::function<bool()> meantToBeRead) {
    // Shared by the watcher and the returned function, so either may outlive the other. A count of
    // 0 tells the caller that the text was never up and nothing was checked.
    auto framesRead = std::make_shared<int>(0);
    player.keepReadable([text = player.textOf(key), meantToBeRead = std::move(meantToBeRead),
                         framesRead]() -> const engine::Label* {
        const std::vector<engine::Node*> found = nodesWhere(withText(text));
        if (found.empty() || !isShown(*found.back()) || !meantToBeRead()) {
            return nullptr;
        }
        ++*framesRead;
        return dynamic_cast<const engine::Label*>(found.back());
    });
    return [framesRead] { return *framesRead; };
}

bool isWhollyOnTheScreen(const engine::Node& node) {
    const engine::Rect box = node.getWorldBoundingBox();
    return box.x >= 0 && box.y >= 0 && box.maxX() <= engine::visibleSize().width &&
           box.maxY() <= engine::visibleSize().height;
}

void withSlowHands(const Walkthrough& play) {
    constexpr unsigned SEEDS = 6;
    for (unsigned seed = 1; seed <= SEEDS; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Driver player(Device{.seed = seed});
        player.reactWithLag(seed);
        // Seeds 1, 3 and 5 play with fingers, 2, 4 and 6 with keys.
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
        // Feet below 0 mean that he left the map at the bottom, which must be so for A_FALL, the
        // empty killer, and for no other.
        EXPECT_EQ(player.heroFeet() < 0, trap.killer.empty());
        EXPECT_TRUE(trap.killer.empty() || player.seesPicture(trap.killer));
        player.waitForFail();
    }
}

}  // namespace support
