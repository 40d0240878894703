/*
 * Checks the lane game of stage 7-1, where the pig is empty, fish guard the lanes and the last
 * wave has to be dug up. The fixture opens the stage and hears the intro; reachLastWave then
 * shoots three slimes and leaves the rest to the fish. Some tests call contact functions directly
 * to bring two deaths into one moment. The counts in the last tests add up to nine slimes in the
 * final wave.
 */
#include "support/StageChecks.h"
#include "walkthroughs/Stage7_1.h"

namespace support {
namespace {

using namespace stage7_1;

constexpr const char* SPINNING = "StagePlant_slime_hurt.png";
constexpr const char* SHOVEL_ONLY = "StagePlant_slime_shovelable.png";

class Stage7_1 : public GameTest {
protected:
    Stage7_1() {
        player.openStage(7, 1);
        hearLaneIntro(player);
    }

    void reachLastWave() {
        shootFirstThreeSlimes(player);
        leaveTheRestToTheFish(player);
    }

    /// What a step of the world does when a slime's last bullet arrives; no player can time that to the
    /// frame.
    static void deliverLastBullet(game::PlantSlime& slime) {
        // The RefPtr keeps the bullet alive until the contact call has returned, as nothing here
        // adds it to a scene.
        const engine::RefPtr<game::GameObject> bullet = game::GameObject::create("RoundBullet.png");
        bullet->setType(game::TYPE_BULLET);
        game::setStageTag(bullet, 0);
        // With one hit point left, this single contact kills, whatever the slime had before.
        slime.hp = 1;
        slime.beginContactFunc(bullet, nullptr, {});
    }
};

TEST_F(Stage7_1, PigIsEmptyThisTime) {
    useTool(player, LaneTool::Gun, 1, 0);
    useTool(player, LaneTool::Pig, 1, 1);
    player.wait(3);
    EXPECT_TRUE(player.heard("Audio_brick_broken.mp3"));
    // The stage starts with 100 gold, and what is gone was spent on the tools: the broken pig has
    // paid nothing back.
    EXPECT_EQ(laneGold(player), 50);
    EXPECT_FALSE(earned("Robber"));
}

TEST_F(Stage7_1, FishSweepsItsLaneOnceAndIsBackAfterARestart) {
    player.waitForFail(70);
    // The gold is unchanged, so slimes swept away by a fish pay nothing.
    EXPECT_EQ(laneGold(player), 100);
    EXPECT_LT(player.countPictures("Fish_1.png") + player.countPictures("Fish_2.png"), 3);
    player.restart();
    EXPECT_EQ(player.countPictures("Fish_1.png"), 3);
}

TEST_F(Stage7_1, GunsLeftStandingShootThemselvesAndTheFish) {
    shootFirstThreeSlimes(player);
    player.waitForFail(60);
    EXPECT_TRUE(player.heard("Audio_ting.mp3"));
    EXPECT_TRUE(player.findAll<game::PlantGun>().empty());
    EXPECT_EQ(player.countPictures(SPINNING), 2);
    EXPECT_EQ(player.timesHeard("Audio_missile.mp3"), 1);
}

TEST_F(Stage7_1, BoastEndsWithItsSlime) {
    shootFirstThreeSlimes(player);
    // Runs in every frame from here on, so it is set before the boast can appear. The condition
    // reads as a rule: whenever the boast is seen, three spinning slimes are there.
    player.afterEachFrame([this] {
        EXPECT_TRUE(player.countPictures(SPINNING) == 3 || !player.seesTextOf("STAGE7_1_SLIME_1"));
    });
    useTool(player, LaneTool::Shovel, 0, 0);
    useTool(player, LaneTool::Shovel, 2, 0);
    player.waitForTextOf("STAGE7_1_SLIME_1");
    player.waitForTextOf("STAGE7_1_BANNER_AWARD");
}

TEST_F(Stage7_1, BoastComesOutOfTheThicketBehindIt) {
    shootFirstThreeSlimes(player);
    const engine::Node& boast = player.waitForTextOf("STAGE7_1_SLIME_1");
    // The boast is matched by its address and the thicket by its picture. Nodes come in drawing
    // order, so the boast must be first of the two to lie behind the thicket.
    const std::vector<engine::Node*> drawn = nodesWhere(
        [&](engine::Node& node) { return &node == &boast || withPicture("StagePlant_thicket.png")(node); });
    ASSERT_EQ(drawn.size(), 2U);
    EXPECT_EQ(drawn.front(), &boast);
    player.wait(6);
    player.screenshot("stage7-1-boast");
}

TEST(Stage7_1Boast, CanBeReadWholeFromWhenItsSlimesAreOutOfTheThicket) {
    inEveryLanguageAndWidth([](Driver& player) {
        player.openStage(7, 1);
        hearLaneIntro(player);
        const auto framesRead = keepReadable(player, "STAGE7_1_SLIME_1", [&] {
            const engine::Rect thicket = player.findPicture("StagePlant_thicket.png").getWorldBoundingBox();
            const auto isOut = [&](engine::Node* slime) {
                return slime->getWorldBoundingBox().maxX() < thicket.x;
            };
            // The slimes come out to the left, so one is out when its right edge has passed the
            // thicket's left edge. With no spinning slime all_of is true as well.
            return std::ranges::all_of(player.findPictures(SPINNING), isOut);
        });
        shootFirstThreeSlimes(player);
        leaveTheRestToTheFish(player);
        EXPECT_GT(framesRead(), 0);
    });
}

TEST_F(Stage7_1, ShovelCracksTheSlimeBeforeItCries) {
    reachLastWave();
    chooseTool(player, LaneTool::Shovel);
    // Forgets the shots and cries of the earlier waves, so that the list below holds just the
    // sounds of this one dig, in order.
    player.forgetSounds();
    digUpSlimes(player, 1);
    EXPECT_EQ(player.heardAmong({"Audio_brick_broken.mp3", "Audio_cnm_hurt.mp3"}),
              (std::vector<std::string>{"Audio_brick_broken.mp3", "Audio_cnm_hurt.mp3"}));
}

TEST_F(Stage7_1, LastWaveYieldsToTheShovelButNotToABareFinger) {
    reachLastWave();
    useTool(player, LaneTool::Flower, 0, 0);
    // Planting the flower has emptied the hand, so this tap is the bare finger's and digs up
    // nothing.
    digUpSlimes(player, 1);
    EXPECT_FALSE(earned("SlimeKiller"));
    chooseTool(player, LaneTool::Shovel);
    // In the last wave the shovel no longer offers to dig plants: the flower stands, yet no cell
    // is marked.
    EXPECT_EQ(player.countPictures("StagePlant_shadow_pure.png"), 0);
    digUpSlimes(player, 8);
    EXPECT_TRUE(earned("SlimeKiller"));
    player.waitForFail();
}

TEST_F(Stage7_1, SlimesShotInTheLastWaveCountLikeThoseDugUp) {
    reachLastWave();
    for (int column = 0; column < 4; ++column) {
        useTool(player, LaneTool::Gun, 0, column);
    }
    // Read after the guns are paid for, so that ten more means one slime shot. That one and the
    // eight dug up below make nine, and the stage is won.
    const int gold = laneGold(player);
    waitForGold(player, gold + 10);
    chooseTool(player, LaneTool::Shovel);
    digUpSlimes(player, 8);
    player.waitForWin();
}

TEST_F(Stage7_1, SlimeMetByFishAndBulletDiesOnce) {
    player.wait(2);
    auto& slime = player.find<game::PlantSlime>();
    // Fish and bullet strike with no frame between them, so the slime is still there for the
    // second contact. Had the bullet's kill counted too, gold would have been paid or a second cry
    // heard.
    game::asGameObject(&player.findPicture("Fish_1.png"))->beginContactFunc(&slime, nullptr, {});
    deliverLastBullet(slime);
    EXPECT_EQ(player.timesHeard("Audio_cnm_hurt.mp3"), 1);
    EXPECT_EQ(laneGold(player), 100);
}

TEST_F(Stage7_1, SlimeMetByShovelAndBulletDiesOnce) {
    reachLastWave();
    chooseTool(player, LaneTool::Shovel);
    digUpSlimes(player, 7);
    auto& slime = player.find<game::PlantSlime>();
    // The finger is already on the slime when the bullet kills it, and lifting it must not count
    // the death again. Seven dug and one killed twice over make eight, so one slime is left and
    // the stage fails.
    player.fingerDown(0, player.placeOf(slime));
    deliverLastBullet(slime);
    player.fingerUp(0);
    player.waitForFail();
    EXPECT_EQ(player.countPictures(SHOVEL_ONLY), 1);
}

}  // namespace
}  // namespace support
