#include <gtest/gtest.h>

#include "platform/DesktopSystem.h"
#include "platform/PangoText.h"

namespace {

using namespace platform;

TEST(Locale, TellsTheTwoKindsOfChineseApart) {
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
    DesktopSystem system(Locale::TraditionalChinese, box);
    EXPECT_EQ(system.language(), engine::Language::Chinese);
    EXPECT_EQ(system.callJava({bridge, "nativeIsSimplifiedChinese", "()Z"}), 0);
    EXPECT_EQ(system.callJava({bridge, "nativeIsTraditionalChinese", "()Z"}), 1);
    EXPECT_FALSE(system.callJava({bridge, "nativeRateUs", "()Z"}));
    EXPECT_FALSE(system.callJava({"Other", "nativeRateUs", "()V"}));
    for (const char* storeCall : {"nativeRateUs", "nativeGetMoreWandrelGames"}) {
        EXPECT_FALSE(box.isOpen());
        EXPECT_EQ(system.callJava({bridge, storeCall, "()V"}), 0);
        EXPECT_TRUE(box.isOpen());
        box.close();
    }
}

}  // namespace
