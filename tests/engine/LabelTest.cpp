/*
 * Checks how labels wrap, that they are rendered in the window's pixels, and that textFaults
 * reports text that does not fit or cannot be drawn.
 */
#include "support/EngineTest.h"
#include "support/TextFaults.h"

namespace engine {
namespace {

using Labels = support::EngineTest;

TEST_F(Labels, WrapToTheirWidthAlsoWithoutSpaces) {
    for (const char* text : {"the root of all tumbles lies deep", "树根树根树根树根树根树根树根树根"}) {
        const Size line = add<Label>(text, LabelStyle{.size = 20})->getContentSize();
        // The height of 0 leaves the label free to grow downwards, so a line of over 300 must take
        // more than two lines at a width of 120.
        const Label* wrapped = add<Label>(text, LabelStyle{.size = 20, .dimensions = {120, 0}});
        EXPECT_GT(line.width, 300);
        EXPECT_LE(wrapped->getTextSize().width, 120);
        EXPECT_GT(wrapped->getContentSize().height, 2 * line.height);
    }
}

TEST_F(Labels, AreRenderedAtTheWindowsResolutionButKeepTheirSize) {
    auto* label = add<Label>("Tumbleroot", LabelStyle{.size = 20});
    label->setPosition(screenCenter());
    for (const float scale : {1.0f, 2.0f}) {
        player.device().windowScale = scale;
        const float pixels = drawnFrame().batches().at(0).image->pixelSize().width;
        // The rendered image has a margin on both sides that does not grow with the scale, so it
        // is taken off before comparing.
        EXPECT_NEAR(pixels - 2 * TextPort::MARGIN_PIXELS, label->getContentSize().width * scale, 2);
    }
}

// Every other test leans on this check, so it must be seen to fire.
TEST_F(Labels, TheTextCheckFindsEachKindOfFault) {
    const auto put = [](Node* parent, const char* text, Vec2 place, Size box = {}) {
        parent->addChild(create<Label>(text, LabelStyle{.size = 20, .dimensions = box}))->setPosition(place);
    };
    Node* panel = add<Scale9Sprite>(picture("panel.png", {100, 100}));
    panel->setPosition(screenCenter());
    put(panel, "fits", {50, 50});
    // Starts outside the panel, so it counts as a caption and not as a spill.
    put(panel, "a caption below the panel", {50, -20});
    put(panel, "wider than its panel", {50, 50});
    put(scene, "one two three", {200, 200}, {60, 24});
    put(scene, "at the edge", {790, 200});
    // Lies wholly off the screen and is not reported, unlike the text at 790 that is cut by the
    // edge.
    put(scene, "far away", {2000, 200});
    put(scene, "\U0010FFFD", {200, 100});
    EXPECT_EQ(
        support::textFaults(),
        (std::vector<std::string>{"\"wider than its panel\" spills out of its panel",
                                  "\"one two three\" spills out of its box",
                                  "\"at the edge\" spills off the screen", "\"\U0010FFFD\" lacks a glyph"}));
}

}  // namespace
}  // namespace engine
