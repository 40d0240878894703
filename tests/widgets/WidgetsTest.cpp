/*
 * Tests the widgets in a running game: the fixture opens an empty scene, the tests put widgets
 * into it, and the driver taps, drags, presses keys and lets time pass. Results are read from the
 * widgets' state, from the screen and from a shared counter that serves as their callback.
 * GoogleTest builds a new fixture for each test, so the counter starts at zero.
 */
#include "platform/Png.h"
#include "support/GameTest.h"
#include "widgets/FightMenu.h"
#include "widgets/MyAchWithLogoButton.h"
#include "widgets/MyDialogWithImage.h"
#include "widgets/MyRadioDialog.h"
#include "widgets/TalkBox2.h"
#include "widgets/TopBanner.h"

namespace support {
namespace {

using namespace game;

class Widgets : public GameTest {
protected:
    // Hands back the widget with its own type, so calls can be chained on it. Tests that tap at
    // (400, 240) count on the default position.
    template <class T>
    T* add(T* widget, Vec2 position = {400, 240}) {
        widget->setPosition(position);
        return scene->addChild(widget);
    }

    // The position is the bubble's lower left corner. Typing has begun when this returns, so the
    // tests' waits count from here, and going on from the line raises calls.
    TalkBox* say(const std::string& text, Vec2 position = {100, 100}) {
        TalkBox* box = add(TalkBox::create(300, Side::Left, false), position);
        box->setAnchorType(TalkBox::AnchorType::LeftBottom);
        box->setContent(text);
        box->goOnFunc = count;
        box->show(0.2f);
        return box;
    }

    // A pointer rather than a reference, because the locale test has to aim it at a new scene
    // after relaunching.
    Scene* scene = &player.openScene<Scene>();
    int calls = 0;
    Callback<> count = [this] { ++calls; };
};

TEST_F(Widgets, AButtonClicksOnlyWhenSeenAndReleasedOnIt) {
    MyButton* button = add(MyButton::createCommon("Go", 20, 44, count));
    // Three presses that must not click: one released off the button, one while the scene is
    // hidden, and one cancelled under the finger. A single check after them covers all three, the
    // sound included.
    player.drag({400, 240}, {600, 240});
    scene->setVisible(false);
    player.tap({400, 240});
    scene->setVisible(true);
    player.fingerDown(0, {400, 240});
    button->forceCancel();
    player.fingerUp(0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(player.heard(CLICK_SOUND));

    player.tapText("Go");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(player.heard(CLICK_SOUND));

    // A greyed button must swallow the tap, so the count stays at 1.
    button->myGray();
    player.tapText("Go");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(button->getTitleRenderer()->getOpacity(), 100);
}

TEST_F(Widgets, ATypewriterKeepsItsSizePausesAtAnEmptyLineAndFinishesOnce) {
    TypeWriterTTF* label = add(TypeWriterTTF::create("ab\n\ncd", {.size = 20}));
    // The size is taken before typing starts and compared when just "ab" shows, so the label must
    // reserve room for its whole text from the start.
    const Size size = label->getSize();
    label->setFinishedFunc(count);
    label->show(0.5f, 1);
    // The checks fall 0.65, 2.35 and 2.95 seconds after show. The second finds both line breaks
    // typed but no "c" yet, which is the pause at the empty line.
    player.wait(0.65f);
    EXPECT_EQ(label->getString(), "ab");
    EXPECT_EQ(label->getSize(), size);
    player.wait(1.7f);
    EXPECT_EQ(label->getString(), "ab\n\n");
    player.wait(0.6f);
    EXPECT_EQ(label->getString(), "ab\n\ncd");
    EXPECT_EQ(calls, 0);
    // The text is complete here but the callback is still due. Finishing by hand must not make it
    // fire twice, and the two seconds give a second call time to turn up.
    label->showAll();
    player.wait(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Widgets, ADialogGrowsWithItsButtonsAndIgnoresThemWhileHidden) {
    MyDialog* dialog = add(MyDialog::create(400));
    dialog->setContent("Really?");
    // Measured before the buttons exist, so that the 80 points below are what the button row adds.
    const float bare = dialog->getCalcHeight();
    dialog->addBtns({"Yes", "No"});
    dialog->getButton(1)->setClickedFunc(count);
    EXPECT_EQ(dialog->myGetHeight(), bare + 80);
    EXPECT_EQ(dialog->getButton(1)->getPosition(), (Vec2{255, 45}));
    EXPECT_EQ(dialog->getButton(2), nullptr);

    // The place is noted while the dialog is up, so the same point is tapped hidden and shown;
    // just the second tap may count.
    const Vec2 no = player.placeOf(*dialog->getButton(1));
    dialog->hide();
    player.tap(no);
    dialog->show();
    player.wait(0.5f);
    player.tap(no);
    EXPECT_EQ(calls, 1);
}

TEST_F(Widgets, ARadioDialogAlwaysHasExactlyOneChoice) {
    MyRadioDialog* dialog = add(MyRadioDialog::create(400));
    dialog->addToggleItems({"one", "two", "three"});
    dialog->show();
    player.wait(0.5f);
    // y grows upwards, so the first item has the greater value.
    EXPECT_GT(dialog->getCheckBox(0)->getMidY(), dialog->getCheckBox(2)->getMidY());
    player.tapText("three");
    EXPECT_FALSE(dialog->getCheckBox(0)->isSelected());
    // Tapping the chosen item again must not clear it, or the dialog would be left without a
    // choice.
    player.tap(*dialog->getCheckBox(2));
    EXPECT_EQ(dialog->getSelectedIndex(), 2);
    player.tap(*dialog->getCheckBox(1));
    EXPECT_EQ(dialog->getSelectedIndex(), 1);
}

TEST_F(Widgets, ATapFinishesALineAndTheNextGoesOn) {
    const TalkBox* box = say("A line that takes a while to type.");
    player.wait(0.3f);
    player.tap({700, 400});
    EXPECT_TRUE(player.seesText("A line that takes a while to type."));
    EXPECT_EQ(calls, 0);
    // Two inputs in a row after the line is complete must go on once, not twice.
    player.pressKey(Key::Space);
    player.tap({700, 400});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box->getOpacity(), 0);
    EXPECT_EQ(box->getContentLabel()->getOpacity(), 0);
}

TEST_F(Widgets, TypedWordsStayPutWhileFurtherLinesFollow) {
    const Label* label = say("A speech so long that it takes several lines.")->getContentLabel();
    player.wait(0.3f);
    // Taken while few words are typed. If the text were centred anew with each further line, its
    // top would move and the exact comparison would fail.
    const float top = label->getTextArea().maxY();
    player.wait(5);
    EXPECT_EQ(label->getTextArea().maxY(), top);
}

TEST_F(Widgets, ALineCanRefuseToBeSkippedOrLeft) {
    TalkBox* box = say("Hear me out.");
    box->canSkipTyping = false;
    box->goOnEnabled = false;
    player.wait(0.2f);
    // The first tap comes during typing and tests canSkipTyping; the one a second later tests
    // goOnEnabled.
    player.tap({700, 400});
    EXPECT_TRUE(box->isTypeWriterRunning());
    player.wait(1);
    player.tap({700, 400});
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(box->getBtnGoOn()->isVisible());
}

TEST_F(Widgets, ABubbleKeepsToTheScreen) {
    const TalkBox* box = say("Too far right, and too high.", {600, 450});
    player.wait(2);
    // With its lower edge at 450 the bubble would reach above 450, so a top at 445 shows that it
    // was pushed down.
    EXPECT_NEAR(box->getMaxX(), 795, 0.01);
    EXPECT_NEAR(box->getMaxY(), 445, 0.01);
    player.checkTexts();
}

// Figures wear their level in a tag that reaches a little higher than their bubbles' lower edges.
TEST_F(Widgets, ABubblesTailStopsShortOfItsLowerEdge) {
    constexpr float CLEAR_POINTS = 4;
    std::vector<const TalkBox*> boxes;
    for (const bool altStyle : {false, true}) {
        for (const Side side : {Side::Left, Side::Right}) {
            TalkBox* box =
                add(TalkBox::create(180, side, altStyle), {20 + 200 * static_cast<float>(boxes.size()), 100});
            box->setAnchorType(TalkBox::AnchorType::LeftBottom);
            box->setContent("Hi.");
            box->show(0, false, false);
            boxes.push_back(box);
        }
    }
    player.waitFrames(2);
    const platform::Surface shot = platform::decodePng(player.screenshot("bubble-tails"));
    ASSERT_TRUE(shot);
    // In points from the bottom-left corner.
    const auto pixelAt = [&shot](float x, float y) {
        // Rows of the picture count from the top, hence the flip. With a height of 960 and two
        // pixels to a point, y 100 would be row 960 - 1 - 200 = 759. The pitch is in bytes, so the
        // row is found bytewise before reading a 32-bit pixel.
        const int row = shot->h - 1 - static_cast<int>(y * engine::PIXELS_PER_POINT);
        const auto* pixels = static_cast<const Uint8*>(shot->pixels) + row * shot->pitch;
        return reinterpret_cast<const Uint32*>(pixels)[static_cast<int>(x * engine::PIXELS_PER_POINT)];
    };
    // The corner serves as the background colour, so no bubble may cover it.
    const Uint32 paper = pixelAt(0, 0);
    for (const TalkBox* box : boxes) {
        const Rect area = box->getBoundingBox();
        int inked = 0;
        // Samples the lowest 4 points of the bubble's box in half-point steps, 8 rows in all. Any
        // colour other than the background there means that the tail reaches too low.
        for (float y = area.y; y < area.y + CLEAR_POINTS; y += 0.5f) {
            for (float x = area.x; x < area.maxX(); x += 0.5f) {
                inked += pixelAt(x, y) != paper;
            }
        }
        EXPECT_EQ(inked, 0) << "under the bubble at x " << area.x;
    }
}

TEST_F(Widgets, ABannerWithoutAStayWaitsToBeHidden) {
    TopBanner* banner = add(TopBanner::create(500));
    banner->setContent("News");
    banner->show(0.5f, 1);
    // The second call must replace the one-second stay of the first, or the banner would be gone
    // after five seconds.
    banner->show(0.5f, 0);
    player.wait(5);
    EXPECT_EQ(banner->getRealBounds(), (Rect{150, 420, 500, 60}));
    banner->hide();
    player.wait(0.6f);
    // Its top edge was at 420 + 60 = 480, so hiding moves it up by exactly its own height.
    EXPECT_EQ(banner->getMinY(), 480);
}

TEST_F(Widgets, AllHoldTheirTextsInEnglishAndChinese) {
    for (const Locale locale : {Locale::English, Locale::SimplifiedChinese}) {
        // The device is set before launching so that the game starts in this locale, and the scene
        // is opened anew because add and say put their widgets into it.
        player.device() = {.locale = locale, .width = 1040};
        player.launch();
        scene = &player.openScene<Scene>();
        // Added first, so that it lies behind the widgets.
        scene->addChild(create<LayerColor>(WHITE));
        const std::string sentence = localized("SHARE_SUCCESS");
        const std::vector<std::string> answers{localized("YES"), localized("CANCEL")};

        add(MyDialogWithImage::create(280, sentence, "Vell_1.png"), {145, 340})->show();
        MyRadioDialog* radio = add(MyRadioDialog::create(400), {490, 310});
        radio->setContent(sentence);
        radio->addToggleItems(answers);
        radio->addBtns(answers);
        add(FightMenu::create(250), {10, 195})->addBtns(answers);
        add(MyAchWithLogoButton::create(answers[1], "Thumb_replay.png"), {360, 90});
        add(MyAchWithLogoButton::create2(answers[1], "Thumb_replay.png"), {360, 30});
        add(TalkBox2::create("TalkBox_no_emoji_left.png", {25, 38, 95, 17}, {25, 16, 16, 16}, sentence, 200),
            {590, 60});
        say(sentence, {720, 250})->setEmojiFile("Emoji_hero_3.png");
        // Gives the bubble time to type before the texts are checked together.
        player.wait(3);
        player.checkTexts();
    }
}

}  // namespace
}  // namespace support
