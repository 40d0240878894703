/*
 * Checks what the coin page pays, when it refuses and how a player short of coins gets there from
 * a stage. Days are played by setting the device's date and launching again; the save outlives the
 * launch, so the coins add up.
 */
#include "frontend/FrontEndTest.h"
#include "frontend/MoreCoinScene.h"

namespace support {
namespace {

class CoinPage : public FrontEndTest {
protected:
    void launchOnDay(int day) {
        player.device().today.day = day;
        player.launch();
        player.open([] { StageMap::gotoMoreCoinWithDialogShow(false); });
    }
};

TEST_F(CoinPage, PaysOnceADayAndFiveTimesInAll) {
    for (int day = 1; day <= 5; ++day) {
        launchOnDay(day);
        player.tapTextOf("MORE_COIN_GET_IT");
        player.tapTextOf("MORE_COIN_ALREADY_GOT");
        // The same day is launched again to show that the refusal is saved and not just remembered
        // by the open page.
        launchOnDay(day);
        player.tapTextOf("MORE_COIN_ALREADY_GOT");
        EXPECT_EQ(player.coins(), 100 * day);
    }
    launchOnDay(6);
    player.tapTextOf("MORE_COIN_LIMIT_REACH");
    EXPECT_EQ(player.coins(), 500);
}

TEST_F(CoinPage, HelpsOutWhoeverCannotAffordAHint) {
    player.setCoins(30);
    player.openStage(2, 1);
    const Scene* stage = &player.scene<Scene>();
    player.openHints();
    player.payForHints();
    player.waitForScene<MoreCoinScene>();
    player.wait(0.5f);
    // This tap falls while the notice is still open and must pay nothing.
    player.tapTextOf("MORE_COIN_GET_IT");
    EXPECT_EQ(player.coins(), 30) << "the notice let a tap through";

    player.tapTextOf("OK");
    player.tapTextOf("MORE_COIN_GET_IT");
    player.tapPicture("Thumb_back.png");
    // The addresses are compared: it is the very stage that was left, not a new one.
    EXPECT_EQ(&player.scene<Scene>(), stage);
    EXPECT_TRUE(player.seesText("130"));
}

TEST_F(CoinPage, TheCatGivesInAtTheTwentiethPoke) {
    launchOnDay(1);
    for (int poke = 1; poke <= 20; ++poke) {
        // Asked before each poke, so it is still unearned after the nineteenth.
        EXPECT_FALSE(earned("Lidpeeker"));
        player.tapPicture("Prompt_cat.png");
    }
    EXPECT_TRUE(earned("Lidpeeker"));
}

}  // namespace
}  // namespace support
