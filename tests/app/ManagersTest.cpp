/*
 * Drives a simulated game through launches, music, texts and rewards and checks what the player
 * would find afterwards. The tests prepare the device, the stored values or the files first and
 * then call launch(), which starts the game anew on whatever has been saved. A second launch()
 * within a test therefore shows what lasts. The scene registry and the counting of characters need
 * no running game and are tested without the fixture.
 */
#include "app/AchievementManager.h"
#include "app/BridgeManager.h"
#include "app/ShareManager.h"
#include "app/StringUtil.h"
#include "frontend/SplashScene.h"
#include "stage/StageMap.h"
#include "support/GameTest.h"
#include "walkthroughs/Prologue.h"
#include "walkthroughs/Splash.h"
#include "widgets/AchieveBanner.h"

namespace support {
namespace {

using namespace game;

using Launch = GameTest;

TEST_F(Launch, GrantsCoinsOnceAndCountsEveryLaunch) {
    player.launch();
    // The waits bracket the grant: at 1.55 seconds nothing has been counted yet, at 1.65 the 100
    // coins are there.
    player.wait(1.55f);
    EXPECT_TRUE(player.isIn<SplashScene>());
    EXPECT_EQ(player.stored(Saved::launchCount), 0);
    player.wait(0.1f);
    EXPECT_EQ(player.coins(), 100);

    // With 7 in the save, a second grant would show, as 107 if added or as 100 if written over it.
    player.store(Saved::coinsEarned, 7);
    player.launch();
    player.wait(1.7f);
    EXPECT_EQ(player.coins(), 7);
    EXPECT_EQ(player.stored(Saved::launchCount), 2);
}

// Only a save that lacks the flag is new, and even then it keeps the coins it has earned.
TEST_F(Launch, TakesNoCoinsForAFirstLaunchAndGivesThemOnce) {
    player.expectError("cannot read TgtBMqMg of the saved game");
    player.expectError("cannot read all of the saved game");
    const std::string settingsPath = player.platform().storage.settingsPath();
    for (const std::string flag :
         {"<integer>2</integer>", "<string>no</string>", "<real>0.5</real>", "<true/>", ""}) {
        // An empty flag leaves out the key too, since a key without a value would spoil the plist.
        const std::string flagEntry = flag.empty() ? "" : "<key>TgtBMqMg</key>" + flag;
        player.platform().storage.files = {
            {settingsPath, "<plist><dict>" + flagEntry +
                               "<key>JG4c23Zi</key><integer>5000</integer>"
                               "<key>WlgGDaNy</key><integer>1200</integer></dict></plist>"}};
        player.launch();
        player.wait(1.7f);
        // 5000 - 1200 = 3800; another 100 coins for a first launch would make it 3900.
        EXPECT_EQ(player.coins(), 3800) << flag;
        EXPECT_FALSE(player.stored(Saved::isFirstLaunch)) << flag;
    }
}

TEST_F(Launch, AGameThatCannotBeSavedSaysSoOnceInThePlayersLanguageAndPlaysOn) {
    player.expectError("cannot save the game");
    player.device().locale = Locale::SimplifiedChinese;
    player.platform().storage.readOnly = true;
    launchThroughSplash(player);
    // A whole stage is played after the splash, so the single box below also proves that the
    // failure stops nothing and isn't announced again.
    playStage1_1(player);
    const auto& boxes = player.platform().system.messageBoxes;
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].message, player.textOf("SAVE_FAILED"));
    // A missing text is answered with a single space, so the comparison above would also hold if
    // the message had no text at all.
    EXPECT_NE(boxes[0].message, " ");
}

TEST_F(Launch, TheBackgroundPausesTheMusic) {
    player.launch();
    playMusic("Audio_bgm_duel.mp3");
    player.goToBackground();
    EXPECT_EQ(player.music(), "");
    player.comeToForeground();
    EXPECT_EQ(player.music(), "Audio_bgm_duel.mp3");
}

TEST(SceneRegistry, HoldsTheStagesTheFirstEndingAndTheStrangePlace) {
    std::vector<std::string> registered{"StageEnd_1Scene", "StrangePlaceScene"};
    // A chapter and its number of stages: 3 + 2 + 2 + 6 * 3 = 25 names, and 27 with the two above.
    for (const auto& [chapter, stages] :
         {std::pair{1, 3}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}}) {
        for (int stage = 1; stage <= stages; ++stage) {
            registered.push_back(StageMap::makeStageName(chapter, stage));
        }
    }
    ASSERT_EQ(registered.size(), 27);
    for (const std::string& name : registered) {
        EXPECT_TRUE(DynamicObjectFactory::exists(name)) << name;
    }
    // Scenes that must not be found by name, along with near misses: chapter 2 ends at its second
    // stage, the chapters end at 9, and the last name differs only in its small first letter.
    for (const char* name :
         {"SplashScene", "StartupScene", "StageSelectScene", "ArtifactStageSelectScene", "AchievementScene",
          "MoreCoinScene", "BlueErrorScene", "StageEnd_2Scene", "LevelSimpleScene", "LevelHardScene",
          "LevelRichScene", "Stage2_3Scene", "Stage10_1Scene", "stage1_1Scene"}) {
        EXPECT_FALSE(DynamicObjectFactory::exists(name)) << name;
    }
}

TEST(SceneRegistry, KeepsTheFirstFactoryOfAName) {
    const auto failing = []() -> Scene* { return nullptr; };
    EXPECT_TRUE(DynamicObjectFactory::doRegister("TwiceScene", failing));
    // This factory aborts when called, so if it had replaced the first one, createObject() below
    // would end the run.
    EXPECT_FALSE(DynamicObjectFactory::doRegister("TwiceScene", []() -> Scene* { std::abort(); }));
    // Null is the first factory's own answer here, while for twiceScene it means that the name is
    // unknown; exists() tells the two apart.
    EXPECT_EQ(DynamicObjectFactory::createObject("TwiceScene"), nullptr);
    EXPECT_FALSE(DynamicObjectFactory::exists("twiceScene"));
    EXPECT_EQ(DynamicObjectFactory::createObject("twiceScene"), nullptr);
}

using Audio = GameTest;

TEST_F(Audio, APlayingPieceIsNotRestartedButAStoppedOneIs) {
    player.launch();
    playMusic("Audio_bgm_duel.mp3");
    playMusic("Audio_bgm_duel.mp3");
    EXPECT_EQ(player.timesHeard("Audio_bgm_duel.mp3"), 1);
    // Stopping makes the game forget that the piece was playing, so the same name counts as a new
    // request.
    AudioManager::getSharedInstance().stopBackgroundMusic();
    playMusic("Audio_bgm_duel.mp3");
    EXPECT_EQ(player.timesHeard("Audio_bgm_duel.mp3"), 2);
}

TEST_F(Audio, SwitchedOffItIsSilentAndRemembersTheLastWish) {
    player.launch();
    playMusic("Audio_bgm_duel.mp3");
    AudioManager::getSharedInstance().enableSoundAndMusic(false);
    // Asked for while everything is off, this piece replaces the duel music as the one to play
    // once the sound is back.
    playMusic("Audio_bgm_end.mp3");
    playSound("Audio_jump.mp3");
    EXPECT_EQ(player.music(), "");
    EXPECT_FALSE(player.heard("Audio_jump.mp3"));
    AudioManager::getSharedInstance().enableSoundAndMusic(true);
    EXPECT_EQ(player.music(), "Audio_bgm_end.mp3");
}

TEST_F(Audio, TakesNamesOfAnyLengthAndSkipsEmptyOnes) {
    player.launch();
    const std::string longName = std::string(200, 'x') + ".mp3";
    // The file is given an entry, so the test is about the name's 204 characters and not about a
    // missing file.
    player.platform().storage.files[resources().pathOf(longName)] = "";
    playMusic(longName);
    EXPECT_EQ(player.music(), longName);
    // The commas make four pieces, two of them empty; those are dropped, and the space inside the
    // other one does not split it.
    EXPECT_EQ(AudioManager::split("a,,b c,", ","), (std::vector<std::string>{"a", "b c"}));
}

// Gives the tests a text table of their own, held as a file in the simulated storage. It is put
// there before the launch that is to read it.
class Texts : public GameTest {
protected:
    void putTable(const std::string& content) { player.platform().storage.files[CHOSEN] = content; }

    static constexpr const char* CHOSEN = "/memory/chosen.plist";
};

TEST_F(Texts, TheLocalePicksTheTableAndThePictures) {
    for (const auto& [locale, skip, title] :
         {std::tuple{Locale::English, "Skip", "Startup_title.png"},
          std::tuple{Locale::SimplifiedChinese, "跳过", "Startup_title_zh.png"},
          std::tuple{Locale::TraditionalChinese, "跳過", "Startup_title_zh_tw.png"}}) {
        player.device().locale = locale;
        player.launch();
        EXPECT_EQ(localized("SKIP"), skip);
        EXPECT_EQ(LocalizeManager::makeResourceFileName("Startup_title.png"), title);
        EXPECT_EQ(LocalizeManager::makeResourceFileName("Brick.png"), "Brick.png");
    }
}

TEST_F(Texts, AChosenTableLastsAndItsPlaceholdersAreHarmless) {
    putTable(writePlist({{"SKIP", {std::string("%s%n%s %d")}}}));
    player.launch();
    // Chosen once and followed by a new launch, so the text below can only come from a choice that
    // was stored.
    LocalizeManager::sharedInstance().i18nFileChossedInMangager(CHOSEN);
    player.launch();
    // The one argument takes the first %s. The rest stays as plain text, where printf would look
    // for arguments that were not passed.
    EXPECT_EQ(localized("SKIP", 5), "5%n%s %d");
    player.expectError("missing text: OK");
    EXPECT_EQ(localized("OK"), " ");
}

TEST_F(Texts, AChosenTableThatIsGoneOrDamagedGivesWayToTheBuiltInOne) {
    // First the save names a table whose file does not exist; further down the file exists but
    // breaks off inside a key, and an error naming its path is expected.
    player.store(Saved::chosenTextTable, std::string(CHOSEN));
    player.launch();
    EXPECT_EQ(localized("SKIP"), "Skip");
    putTable("<plist><dict><key>SKIP");
    player.expectError(CHOSEN);
    player.launch();
    EXPECT_EQ(localized("SKIP"), "Skip");
}

TEST_F(Texts, AHugeTextIsCutShortOnAWholeCharacter) {
    std::string huge = "ab";
    for (int character = 0; character < 400'000; ++character) {
        huge += "中";
    }
    putTable(writePlist({{"SKIP", {huge}}, {"OK", {std::string("Fine")}}}));
    player.store(Saved::chosenTextTable, std::string(CHOSEN));
    player.expectError("text too long, cut short: SKIP");
    player.launch();
    // The character takes three bytes in UTF-8, so 2 + 340 * 3 = 1022 bytes are kept. The next one
    // would reach to 1025, and a cut at 1023 or 1024 would split it.
    EXPECT_EQ(localized("SKIP"), huge.substr(0, 2 + 340 * std::string("中").size()));
    // Cutting one entry must not cost the table its others.
    EXPECT_EQ(localized("OK"), "Fine");
}

TEST(Characters, AreCountedAndCutWhateverTheirLengthInBytes) {
    // One, two, three, four and one bytes: 11 in all for 5 characters. The typewriter reveals its
    // text by this count, and a cut by bytes would show broken characters on the way.
    const std::string text = "aé中😀b";
    EXPECT_EQ(StringUtil::getRealLengh(text), 5);
    EXPECT_EQ(StringUtil::getContentByLength(text, 0), "");
    EXPECT_EQ(StringUtil::getContentByLength(text, 2), "aé");
    EXPECT_EQ(StringUtil::getContentByLength(text, 4), "aé中😀");
    EXPECT_EQ(StringUtil::getContentByLength(text, 99), text);
}

using Rewards = GameTest;

TEST_F(Rewards, OnlyTheFirstSharePays) {
    player.launch();
    // A share that failed must neither pay nor use up the reward: the two that follow still bring
    // 300 together.
    ShareManager::shareComplete(false);
    EXPECT_EQ(player.coins(), 0);
    ShareManager::share();
    ShareManager::share();
    EXPECT_EQ(player.coins(), 300);
    EXPECT_EQ(player.platform().system.messageBoxes.front().title, "T_T");
    EXPECT_EQ(player.platform().system.messageBoxes.back().title, "^_^");
}

TEST_F(Rewards, RatingIsRememberedAndGoesToTheJavaSide) {
    player.launch();
    BridgeManager::rateUs();
    EXPECT_TRUE(player.stored(Saved::hasRated));
    EXPECT_EQ(player.platform().system.javaCalls.back(), "nativeRateUs");
}

TEST_F(Rewards, AnAchievementIsAnnouncedOnceUntilTheRecordsAreCleared) {
    auto& scene = player.openScene<Scene>();
    const AchieveBanner* banner = AchievementManager::reportAchivement("Bug", &scene);
    EXPECT_EQ(AchievementManager::reportAchivement("Bug", &scene), nullptr);
    EXPECT_TRUE(earned("Bug"));
    // At 6.9 seconds the banner's upper edge is at 480, at 7.6 its lower edge is: by then it has
    // risen by its own height.
    player.wait(6.9f);
    EXPECT_FLOAT_EQ(banner->getMaxY(), 480);
    player.wait(0.7f);
    EXPECT_FLOAT_EQ(banner->getMinY(), 480);

    player.store(Saved::lowestIQ, -100);
    AchievementManager::clearAllRecords();
    EXPECT_FALSE(earned("Bug"));
    // Clearing puts back the starting value of 250, not zero.
    EXPECT_EQ(player.stored(Saved::lowestIQ), 250);
}

TEST_F(Rewards, EveryAchievementFitsItsBannerInEveryLanguage) {
    for (const Locale locale : {Locale::English, Locale::SimplifiedChinese, Locale::TraditionalChinese}) {
        player.device().locale = locale;
        player.launch();
        auto& scene = player.openScene<Scene>();
        // The achievements earned in the previous language would otherwise count as announced, and
        // reporting them again would bring no banner.
        AchievementManager::clearAllRecords();
        for (const std::string& id : AchievementManager::getAllAchivementID()) {
            AchievementManager::reportAchivement(id, &scene);
        }
        player.wait(0.5f);
        // Counted before the texts are checked, as checkTexts() could find nothing wrong with
        // banners that never appeared.
        EXPECT_EQ(player.findAll<AchieveBanner>().size(), 40);
        player.checkTexts();
    }
}

}  // namespace
}  // namespace support
