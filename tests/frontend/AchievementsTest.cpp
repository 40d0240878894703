/*
 * Opens the achievement screen on saves prepared beforehand and checks the order of its cards, the
 * clearing of the record and the placing of ticks and titles. The first fixture works on a small
 * fixed save. The others set a device before opening the title screen, so that the screens are
 * laid out for it. For the titles, helper functions work out where a wrapped first line ends by
 * shortening the text and measuring it again.
 */
#include "app/AchievementManager.h"
#include "engine/Director.h"
#include "frontend/FrontEndTest.h"
#include "support/Devices.h"

namespace support {
namespace {

class Achievements : public FrontEndTest {
protected:
    void SetUp() override {
        // RichMan is stored before Bug, yet the list test expects Bug first, so the order on the
        // screen is not that of saving.
        player.store(Saved::accomplished("RichMan"), true);
        player.store(Saved::accomplished("Bug"), true);
        player.store(Saved::failureCount, 12);
        player.store(Saved::lowestIQ, -50);
        openTitleScreen();
        openAchievements(player);
        player.wait(0.5f);
    }

    bool seesStatistics(int failures, int lowestIQ) {
        // The labels are taken from the game's texts and only the numbers are given, so the check
        // follows the language in use.
        return player.seesText(
                   formatText("%s : %d", player.textOf("ACHIEVEMENT_SCENE_FAIL_COUNT"), failures)) &&
               player.seesText(formatText("%s : %d", player.textOf("ACHIEVEMENT_SCENE_LOWEST_IQ"), lowestIQ));
    }

    void answerClearing(const std::string& answer) {
        const Node& bin = player.findPicture("Thumb_recycle.png");
        scrollTo(player, bin);
        // A second tap must not leave a second question behind.
        player.tap(bin);
        player.tap(bin);
        player.wait(0.5f);
        player.tapTextOf(answer);
        // One answer has to be enough: a second dialog would still show the question here.
        EXPECT_FALSE(player.seesTextOf("ACHIEVEMENT_SCENE_CLEAR_RECORD_DESC"));
    }
};

TEST_F(Achievements, ListsTheAccomplishedFirstAndDimsTheRest) {
    EXPECT_TRUE(player.seesText("2/40"));
    const Node& first = player.waitForPicture("Bug.png", 0);
    const Node& second = player.waitForPicture("RichMan.png", 0);
    const Node& third = player.waitForPicture("NotSkip.png", 0);
    EXPECT_LT(player.placeOf(first).x, player.placeOf(second).x);
    // The y axis points up, so the smaller y puts the unearned card in a lower row.
    EXPECT_LT(player.placeOf(third).y, player.placeOf(second).y);
    EXPECT_EQ(second.getOpacity(), 255);
    EXPECT_EQ(third.getOpacity(), 50);
    EXPECT_EQ(player.countPictures("Check.png"), 2);
}

TEST_F(Achievements, AreClearedOnlyOnAYes) {
    // Refusing comes first, on the same open screen, so that there is still a record left for the
    // second answer to clear.
    answerClearing("NO");
    EXPECT_TRUE(earned("Bug"));
    EXPECT_TRUE(seesStatistics(12, -50));

    answerClearing("YES");
    EXPECT_FALSE(earned("Bug"));
    // With the record gone, the statistics fall back to 0 failures and a lowest IQ of 250.
    EXPECT_TRUE(seesStatistics(0, 250));
    EXPECT_TRUE(player.seesText("0/40"));
    EXPECT_EQ(player.findPicture("Bug.png").getOpacity(), 50);
    EXPECT_TRUE(player.findPictures("Check.png").empty());
    // Clearing touches the record alone. The 2-1 that the title screen saved during SetUp is still
    // there.
    EXPECT_EQ(player.progress(), std::pair(2, 1));
}

TEST_F(Achievements, BackButtonAndBackKeyBringTheTitleScreenWithItsEffects) {
    player.tapPicture("Thumb_back.png");
    openAchievements(player);
    player.pressKey(Key::Back);
    waitForTitleScreen(player);
    // One strike for each of the two returns. The opening in SetUp adds none, as it asks for no
    // entry effects.
    EXPECT_EQ(player.timesHeard("Audio_hody_strike.mp3"), 2);
    EXPECT_FALSE(player.hasQuit());
}

class AchievementCards : public FrontEndTest, public testing::WithParamInterface<float> {};

TEST_P(AchievementCards, HaveTheirTickInTheTopRightCornerAtEveryWidth) {
    player.device().width = GetParam();
    player.store(Saved::accomplished("Bug"), true);
    openTitleScreen();
    openAchievements(player);
    player.wait(0.5f);
    const Node& tick = player.findPicture("Check.png");
    // Both boxes are in world coordinates, so the differences are the margins between the tick and
    // the card's right and top edges.
    const Rect card = tick.getParent()->getWorldBoundingBox();
    const Rect box = tick.getWorldBoundingBox();
    EXPECT_FLOAT_EQ(card.maxX() - box.maxX(), 12);
    EXPECT_FLOAT_EQ(card.maxY() - box.maxY(), 9);
}

INSTANTIATE_TEST_SUITE_P(, AchievementCards, testing::Values(640.0f, 800.0f, 1040.0f));

engine::TextPort& texts() {
    return engine::Director::get().ports().text;
}

/// Whether the byte carries on a letter that began before it, in UTF-8.
bool continuesALetter(char byte) {
    // Bytes inside a letter have 10 as their top two bits, which the mask 0xC0 singles out. Of the
    // bytes E4 B8 AD, which form one Chinese letter, B8 and AD give 0x80, while the leading E4
    // gives 0xC0.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The height of one line in the text's own script.
float lineHeight(engine::TextSpec spec) {
    // Keeps just the first letter, however many bytes it has, and measures that. The text must not
    // be empty. The spec is a copy, so the caller's text stays whole.
    std::size_t end = 1;
    while (end < spec.text.size() && continuesALetter(spec.text[end])) {
        ++end;
    }
    spec.text.erase(end);
    return texts().measure(spec).height;
}

/// Lines break after a space, or anywhere in Chinese.
void dropLastPiece(std::string& text) {
    // "one two three" becomes "one two", losing the space too. A text with a space is cut there
    // even if Chinese letters follow it.
    if (const std::size_t space = text.rfind(' '); space != std::string::npos) {
        text.erase(space);
        return;
    }
    // Removes a whole letter: first its trailing bytes, then its leading one, so three bytes for
    // E4 B8 AD. The text must not be empty.
    while (continuesALetter(text.back())) {
        text.pop_back();
    }
    text.pop_back();
}

/// How far the first line of a wrapped text reaches.
float firstLineWidth(engine::TextSpec spec) {
    // Pieces are dropped from the end until the rest is no higher than one line. This ends with a
    // single letter at the latest, as both sides then measure the same text.
    while (texts().measure(spec).height > lineHeight(spec)) {
        dropLastPiece(spec.text);
    }
    return texts().measure(spec).width;
}

class AchievementTitles : public FrontEndTest, public testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        player.device() = GetParam();
        // With everything accomplished, each card carries a tick that its title can be compared
        // with.
        for (const std::string& id : AchievementManager::getAllAchivementID()) {
            player.store(Saved::accomplished(id), true);
        }
        openTitleScreen();
        openAchievements(player);
        player.wait(1);
    }

    /// The card's title, which the screen shows as it stands.
    static const engine::Label& titleOn(const engine::Node& card, const std::string& id) {
        const std::string title = AchievementManager::getRawTitleByID(id);
        for (const engine::Node* child : card.getChildren()) {
            // A card has children of other kinds as well, so only labels are compared.
            if (const auto* label = dynamic_cast<const engine::Label*>(child);
                label && label->getString() == title) {
                return *label;
            }
        }
        throw std::logic_error("no title on the card of " + id);
    }
};

TEST_P(AchievementTitles, EndTheirFirstLineShortOfTheTickAndStayOnOneLineWhereThereIsRoom) {
    // On the narrow screen a title may wrap, but its first line must still end before the tick.
    const bool roomy = GetParam().width >= 800;
    const std::vector<engine::Node*> ticks = player.findPictures("Check.png");
    for (const std::string& id : AchievementManager::getAllAchivementID()) {
        const engine::Node* card = player.findPicture(id + ".png").getParent()->getParent();
        // Finds the tick whose parent is this card. The picture sits one level deeper than the
        // tick, hence the two steps up above.
        const engine::Node* tick = *std::ranges::find(ticks, card, &engine::Node::getParent);
        const engine::Label& title = titleOn(*card, id);
        // Title and tick are both children of the card, so their boxes share its coordinates and
        // can be compared directly.
        const float end = title.getBoundingBox().x + firstLineWidth(title.getSpec());
        EXPECT_LT(end, tick->getBoundingBox().x) << title.getString();
        if (roomy) {
            EXPECT_EQ(title.getTextSize().height, lineHeight(title.getSpec())) << title.getString();
        }
    }
}

std::vector<Device> inEveryLanguageAtEveryWidth() {
    std::vector<Device> devices;
    for (const Locale locale : {Locale::English, Locale::SimplifiedChinese, Locale::TraditionalChinese}) {
        for (const float width : {640.0f, 800.0f, 1040.0f}) {
            devices.push_back({locale, width});
        }
    }
    return devices;
}

INSTANTIATE_TEST_SUITE_P(, AchievementTitles, testing::ValuesIn(inEveryLanguageAtEveryWidth()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace support
