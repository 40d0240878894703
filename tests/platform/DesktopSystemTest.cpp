/*
 * Checks how the desktop stands in for a phone: which language it picks, how it answers calls
 * meant for Java, and what it tells the player when the game cannot go on. A DesktopSystem gets
 * its locale, message box and storage from outside, so the tests read the outcome from the box
 * they passed in. The locale and the text table in the storage decide the language of that box.
 * One box serves several systems in turn, and a new message takes the place of the last.
 */
#include <gtest/gtest.h>

#include "platform/DesktopSystem.h"
#include "platform/PangoText.h"
#include "support/HeadlessPlatform.h"

namespace {

using namespace platform;

TEST(Locale, TellsTheTwoKindsOfChineseApart) {
    // Only the first name of a colon list counts, so en_HK:zh_TW is English. The language code has
    // to be zh exactly, which zha is not. A script outweighs the region, so zh-Hans-HK is
    // simplified although zh_HK is traditional, and zh alone is simplified.
    const std::pair<const char*, Locale> cases[] = {
        {"C.UTF-8", Locale::English},
        {"en_HK:zh_TW", Locale::English},
        {"zha_CN", Locale::English},
        {"zh", Locale::SimplifiedChinese},
        {"zh_SG.UTF-8", Locale::SimplifiedChinese},
        {"zh_CN:zh_TW", Locale::SimplifiedChinese},
        {"zh-Hans-HK", Locale::SimplifiedChinese},
        {"zh_TW.UTF-8", Locale::TraditionalChinese},
        {"zh_HK", Locale::TraditionalChinese},
        {"zh-Hant", Locale::TraditionalChinese},
    };
    for (const auto& [name, locale] : cases) {
        EXPECT_EQ(parseLocale(name), locale) << name;
    }
}

TEST(Locale, ComesFromTheFirstVariableThatIsSet) {
    // LANGUAGE goes before LC_ALL, and LC_ALL before LANG. The empty LANGUAGE counts as not set,
    // so LC_ALL decides at first.
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    setenv("LANGUAGE", "", 1);
    EXPECT_EQ(userLocale(), Locale::TraditionalChinese);
    setenv("LANGUAGE", "zh_CN", 1);
    EXPECT_EQ(userLocale(), Locale::SimplifiedChinese);
}

TEST(DesktopSystem, AnswersForTheJavaSide) {
    const std::string bridge = "com/quillfern/Tumbleroot/AndroidBridgeManager";
    PangoText text;
    MessageBox box(text);
    const support::MemoryStorage storage;
    DesktopSystem system(Locale::TraditionalChinese, box, storage);
    EXPECT_EQ(system.language(), engine::Language::Chinese);
    // The engine knows just one Chinese, so these two calls are what tells the scripts apart.
    EXPECT_EQ(system.callJava({bridge, "nativeIsSimplifiedChinese", "()Z"}), 0);
    EXPECT_EQ(system.callJava({bridge, "nativeIsTraditionalChinese", "()Z"}), 1);
    // Class, method and signature must all match. With ()Z in place of ()V, or under another
    // class, the call is not answered and opens no box, as the first check in the loop confirms.
    EXPECT_FALSE(system.callJava({bridge, "nativeRateUs", "()Z"}));
    EXPECT_FALSE(system.callJava({"Other", "nativeRateUs", "()V"}));
    for (const char* storeCall : {"nativeRateUs", "nativeGetMoreWandrelGames"}) {
        EXPECT_FALSE(box.isOpen());
        EXPECT_EQ(system.callJava({bridge, storeCall, "()V"}), 0);
        EXPECT_TRUE(box.isOpen());
        EXPECT_TRUE(box.messageText().starts_with("這裡沒有")) << box.messageText();
        // Closed again, because the next turn begins by expecting no open box.
        box.close();
    }
}

TEST(DesktopSystem, ItsBoxSpeaksTheTextTablesLanguageAndEnglishWithoutOne) {
    PangoText text;
    MessageBox box(text);
    support::MemoryStorage storage;
    const engine::DamagedInstallation damaged("/games/resources/Hero_dual.png");
    const std::tuple<Locale, const char*, const char*, const char*> cases[] = {
        {Locale::English, "[ OK ]", "A file of the game is missing", "Something has gone wrong"},
        {Locale::SimplifiedChinese, "[ 确定 ]", "游戏有个文件丢了", "出了个游戏自己过不去的问题"},
        {Locale::TraditionalChinese, "[ 確定 ]", "遊戲有個檔案丟了", "出了個遊戲自己過不去的問題"},
    };
    for (const auto& [locale, button, whyDamaged, whyFailed] : cases) {
        DesktopSystem system(locale, box, storage);
        system.tellWhyTheGameEnds(damaged);
        EXPECT_EQ(box.buttonText(), button);
        EXPECT_TRUE(box.messageText().starts_with(whyDamaged)) << box.messageText();
        EXPECT_TRUE(box.messageText().ends_with("\n/games/resources/Hero_dual.png"));
        system.tellWhyTheGameEnds(std::bad_alloc());
        EXPECT_TRUE(box.messageText().starts_with(whyFailed)) << box.messageText();
        EXPECT_TRUE(box.messageText().ends_with("\nstd::bad_alloc"));
    }
    // A table cut off in the middle cannot be read, so a system made after this falls back to
    // English, button and message alike, although its locale is Chinese.
    storage.files[storage.resourceFolder() + "/i18n_zh_tw.plist"] = "<plist><dict><key>";
    DesktopSystem system(Locale::TraditionalChinese, box, storage);
    system.tellWhyTheGameEnds(damaged);
    EXPECT_EQ(box.buttonText(), "[ OK ]");
    EXPECT_TRUE(box.messageText().starts_with("A file of the game is missing"));
}

// A game installed 359 characters deep, some of them Chinese, told in the longest of the three languages.
TEST(DesktopSystem, ItsBoxCutsALongPathInTheMiddleAndStaysOnTheScreen) {
    PangoText text;
    MessageBox box(text);
    const support::MemoryStorage storage;
    std::string path = "/home/player";
    // Each round adds 17 characters, two of them Chinese. The whole path has 359 characters but
    // 435 bytes in UTF-8, so a cut made by bytes could split a character.
    for (int depth = 0; depth < 19; ++depth) {
        path += "/games of mine/遊戲";
    }
    path += "/resources/Corner_rb.png";
    for (const Locale locale : {Locale::English, Locale::TraditionalChinese}) {
        DesktopSystem system(locale, box, storage);
        system.tellWhyTheGameEnds(engine::DamagedInstallation(path));
        const std::string& message = box.messageText();
        // The first 40 characters and the last 91 are left, with an ellipsis between them, so both
        // the start of the path and the file's name can be read.
        EXPECT_TRUE(message.ends_with(
            "\n\n/home/player/games of mine/遊戲/games of m\u2026games of mine/遊戲/games of "
            "mine/遊戲/games of mine/遊戲/games of mine/遊戲/resources/Corner_rb.png"))
            << message;
        engine::DrawList frame;
        frame.reset({800, 480});
        box.drawOver(frame, 2);
        for (const auto& vertex : frame.vertices()) {
            EXPECT_GE(vertex.position.y, 0);
            EXPECT_LE(vertex.position.y, 480);
        }
    }
}

}  // namespace
