/*
 * Measures texts with real fonts to check that wrapping is stable, that Courier and a font file
 * get their own widths, and that missing glyphs and broken bytes are coped with.
 */
#include <gtest/gtest.h>

#include "platform/PangoText.h"
#include "support/HeadlessPlatform.h"
#include "support/Printers.h"

namespace {

using engine::Size;
using engine::TextSpec;
using platform::PangoText;

TEST(PangoText, ATextWrappedAgainToItsMeasuredWidthKeepsItsLines) {
    PangoText text;
    for (const char* words : {"Mind the gap, hero: it is well-known to bite.\nUnquestionably  so!",
                              "勇者啊，前面的路非常安全。OK? 請放心往前走！", "Game over "}) {
        for (const float size : {13.0f, 18.0f, 25.0f}) {
            for (int step = 0; step < 60; ++step) {
                // Step 0 does not wrap; the others wrap at widths from 57.3 to 480.7.
                TextSpec spec{words, "Courier", size, step == 0 ? 0 : 50 + 7.3f * static_cast<float>(step)};
                const Size first = text.measure(spec);
                SCOPED_TRACE(testing::Message() << words << " at " << size << " in " << spec.wrapWidth);
                ASSERT_TRUE(spec.wrapWidth == 0 || first.width <= spec.wrapWidth);
                // The measured width becomes the limit. Were it rounded down, the longest line
                // would break once more and the size would change.
                spec.wrapWidth = first.width;
                ASSERT_EQ(text.measure(spec), first);
            }
        }
    }
}

TEST(PangoText, CourierHasCouriersWidthsAndAFontFileItsOwn) {
    PangoText text;
    // Each letter is 0.6 of the size wide, narrow or broad: 10 * 0.6 * 21 = 126.
    EXPECT_NEAR(text.measure({"iiiiiWWWWW", "Courier", 21}).width, 10 * 0.6f * 21, 1);
    const std::string file = support::MemoryStorage().resourceFolder() + "/AgencyFB-Bold.ttf";
    EXPECT_LT(text.measure({"1234567890", file, 21}).width, 10 * 0.5f * 21);
}

TEST(PangoText, EveryFontFallsBackForChineseAndBrokenBytesDoNoHarm) {
    const std::string file = support::MemoryStorage().resourceFolder() + "/AgencyFB-Bold.ttf";
    for (const std::string& font : {std::string("Courier"), std::string("Courier Bold"), file}) {
        EXPECT_EQ(PangoText::countMissingGlyphs({"Hero 勇者 請\n", font}), 0) << font;
    }
    EXPECT_EQ(PangoText::countMissingGlyphs({"a\U0010FFF0", "Courier"}), 1);
    // The last character lacks its third byte.
    EXPECT_GT(PangoText().measure({"cut \xE5\x8B", "Courier"}).width, 0);
}

}  // namespace
