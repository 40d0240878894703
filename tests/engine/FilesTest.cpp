/*
 * Checks what the engine reads from and writes to files: pictures, maps, sheets, plists and the
 * settings, and also how formatText fills patterns. The settings tests put a file into the memory
 * storage, call startWithEmptyScene so that the settings are read from it anew, and then compare
 * values, the flushed file and the copy set aside under the ending ".unreadable". Errors that a
 * test provokes are announced with expectError before the call that causes them.
 */
#include <limits>

#include "support/EngineTest.h"

namespace engine {
namespace {

using Loaders = support::EngineTest;

class SettingsFile : public support::EngineTest {
protected:
    // A reference to the platform's own storage, so what a test puts into files is what the
    // settings find at the next start.
    support::MemoryStorage& storage = player.platform().storage;
    const std::string path = storage.settingsPath();
};

std::string plist(const std::string& entries) {
    return "<plist><dict>" + entries + "</dict></plist>";
}

// The cells are the layer's gids row by row, with 0 for an empty cell. As firstgid is 1, the solid
// tile with id 1 has gid 2.
std::string mapOf(const std::string& cells) {
    return R"(<map width="2" height="2" tilewidth="24" tileheight="24">
        <tileset firstgid="1" columns="2" tilewidth="48" tileheight="48"><image source="tiles.png"/>
          <tile id="1"><properties><property name="solid" value="yes"/></properties></tile>
        </tileset>
        <layer name="Ground"><data encoding="csv">)" +
           cells + "</data></layer></map>";
}

TEST_F(Loaders, NameWhatIsMissingOrMalformedAndAnswerNull) {
    const std::map<std::string, std::function<bool(const std::string&)>> loaders = {
        {"picture.png", [](const auto& name) { return create<Sprite>(name) != nullptr; }},
        {"map.tmx", [](const auto& name) { return create<TileMap>(name) != nullptr; }},
        {"table.plist", [](const auto& name) { return resources().readDictionary(name).has_value(); }},
        {"sheet.plist", [](const auto& name) { return resources().loadSheet(name); }},
    };
    // Each loader first gets a name that no file has yet. Then file() creates one under that name
    // with each content in turn, so the same loader must tell a missing file from a malformed one.
    for (const auto& [name, loads] : loaders) {
        player.expectError("missing resource: " + name);
        EXPECT_FALSE(loads(name));
        player.expectError("malformed resource: " + name);
        for (const char* content : {"", "\x89PNG", "<plist><dict><key>a</key>", "<map width='-1'/>"}) {
            EXPECT_FALSE(loads(file(name, content))) << name << ": " << content;
        }
    }
    player.expectError("missing resource: sound.mp3");
    director().audioPlayer().playEffect("sound.mp3", false);
    player.expectError("malformed resource: short.tmx");
    // Three cells are one too few for a map of 2 by 2, so the whole map is refused rather than
    // filled up.
    EXPECT_EQ(create<TileMap>(file("short.tmx", mapOf("1,2,0"))), nullptr);
}

TEST_F(Loaders, RefuseAPlistNestedDeepEnoughToExhaustTheStack) {
    std::string opening;
    std::string closing;
    // Every array is closed again, so the depth alone is the reason to refuse the text. A reader
    // that calls itself for each level would run out of stack here.
    for (int depth = 0; depth < 100'000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }
    EXPECT_FALSE(parsePlist(plist("<key>deep</key>" + opening + closing)));
}

TEST_F(Loaders, ASheetsFrameWorksWhereverAFileDoes) {
    const PlistDictionary area{{"x", {50}}, {"y", {0}}, {"width", {25}}, {"height", {40}}};
    const PlistDictionary sheet{{"texture", {picture("sheet.png", {100, 40})}},
                                {"frames", {PlistDictionary{{"frame.png", {area}}}}}};
    ASSERT_TRUE(resources().loadSheet(file("sheet.plist", writePlist(sheet))));
    auto* panel = add<Scale9Sprite>("frame.png");
    EXPECT_EQ(panel->getContentSize(), (Size{25, 40}));
    // The frame starts at 50 of 100 pixels and is 25 wide, which gives 0.5 and 0.25; its height is
    // the whole 40 of 40.
    EXPECT_EQ(panel->getFrame()->uv, (Rect{0.5f, 0, 0.25f, 1}));
}

TEST_F(Loaders, AMapCountsRowsFromTheTopAndLetsSingleTilesBeHidden) {
    picture("tiles.png", {48, 24});
    auto* map = add<TileMap>(file("map.tmx", mapOf("2,0,\n1,0")));
    TileLayer* ground = map->getLayer("Ground");
    EXPECT_EQ(map->getTileProperty(ground->getTileGidAt(0, 0), "solid"), "yes");
    // This cell holds gid 1, which has no properties, and a property that is not there reads as an
    // empty text.
    EXPECT_EQ(map->getTileProperty(ground->getTileGidAt(0, 1), "solid"), "");
    // The columns are 0 and 1, so column 2 lies outside and gives null instead of a cell of the
    // next row.
    EXPECT_EQ(ground->getTileAt(2, 0), nullptr);

    ground->getTileAt(0, 1)->setVisible(false);
    const auto& vertices = drawnFrame().vertices();
    // Two of the four cells are empty and one is hidden, which leaves one quad of four vertices.
    // It belongs to the top row, so its lower edge is at 24 in a map 48 high, and its picture
    // starts at the second column, half way across.
    ASSERT_EQ(vertices.size(), 4U);
    EXPECT_EQ(vertices[0].position, (Vec2{0, 24}));
    EXPECT_EQ(vertices[0].uv, (Vec2{0.5f, 1}));
}

TEST_F(SettingsFile, KeepsWhatWasFlushedAndGivesDefaultsForTheWrongType) {
    player.expectError("going on with its default");
    // Each text serves as value and as part of its key, so blanks at the ends, markup, quotes, a
    // line break and other scripts must survive in both places.
    const std::vector<std::string> texts = {"", " ", " <a> & \"b\"\n树根 "};
    for (const std::string& text : texts) {
        settings().setString("text" + text, text);
    }
    settings().setInteger("number", -7);
    settings().setBool("flag", true);
    settings().flush();
    // Set after the flush, so it is lost at the new start and -7 comes back.
    settings().setInteger("number", 8);
    startWithEmptyScene();

    for (const std::string& text : texts) {
        EXPECT_EQ(settings().getString("text" + text, "default"), text);
    }
    EXPECT_EQ(settings().getInteger("number", 0), -7);
    EXPECT_TRUE(settings().getBool("flag", false));
    EXPECT_EQ(settings().getInteger("flag", 3), 3);
    EXPECT_EQ(settings().getString("number", "default"), "default");
}

TEST_F(SettingsFile, IsSetAsideWhenUnreadable) {
    player.expectError("cannot read the saved game");
    for (const std::string& damaged :
         {std::string(), std::string("<plist><dict><key>a"), std::string("<plist/>")}) {
        // Assigning the whole map also drops the copy set aside in the round before, so each round
        // proves its own. An empty file and a plist without a dictionary count as unreadable too.
        storage.files = {{path, damaged}};
        startWithEmptyScene();
        settings().setInteger("a", 2);
        settings().flush();
        EXPECT_EQ(storage.files.at(path + ".unreadable"), damaged);
        // Setting the damaged file aside frees its place, so new values can be saved as usual.
        EXPECT_EQ(player.saved().getInteger("a", 0), 2);
    }
}

TEST_F(SettingsFile, KeepsWhatItCanReadOfAFileWithForeignValuesAndSetsTheFileAside) {
    player.expectError("cannot read all of the saved game");
    const std::string odd = plist(
        "<key>chapter</key><integer>5</integer>"
        "<key>picture</key><data>AAAA</data>"
        "<key>coins</key><integer>4294967296</integer>"
        "<key>debt</key><integer>-99999999999999999999999</integer>"
        "<key>typo</key><integer>1x</integer>"
        "<key>when</key><date>2024-05-17T00:00:00Z</date>"
        "<key>flag</key><true/>");
    storage.files = {{path, odd}};
    startWithEmptyScene();
    EXPECT_EQ(settings().getInteger("chapter", 1), 5);
    // Numbers beyond the range of int stop at its nearest end. 4294967296 is 2 to the power of 32
    // and would become 0 if it were cut to 32 bits.
    EXPECT_EQ(settings().getInteger("coins", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(settings().getInteger("debt", 0), std::numeric_limits<int>::min());
    // "1x" is not read as 1: a number with anything left over counts as unreadable, and the
    // default is used.
    EXPECT_EQ(settings().getInteger("typo", 7), 7);
    EXPECT_EQ(settings().getString("picture", "none"), "none");
    EXPECT_TRUE(settings().getBool("flag", false));
    // The copy is there before any flush, so the original is already kept when the file is written
    // anew without the values that could not be read.
    EXPECT_EQ(storage.files.at(path + ".unreadable"), odd);
    settings().flush();
    EXPECT_EQ(player.saved().getInteger("chapter", 1), 5);
}

TEST_F(SettingsFile, IsSetAsideBeforeTextThatXmlCannotCarryIsWrittenOtherwise) {
    player.expectError("cannot read all of the saved game");
    const std::string odd = plist("<key>path</key><string>/tables/&#0;\xff.plist</string>");
    storage.files = {{path, odd}};
    startWithEmptyScene();
    // The length is given because the text holds a null byte, at which a plain literal would end:
    // 8 bytes, the null, the 0xff and 6 more make 16.
    EXPECT_EQ(settings().getString("path", ""), std::string("/tables/\0\xff.plist", 16));
    settings().flush();
    EXPECT_EQ(storage.files.at(path + ".unreadable"), odd);
}

TEST_F(SettingsFile, ReadsAValueOfAnotherTypeOnlyWhenItsMeaningIsPlainAndElseKeepsTheFileAside) {
    player.expectError("of the saved game");
    player.expectError("cannot read all of the saved game");
    using Read = std::function<std::string(Settings&)>;
    const Read flag = [](Settings& store) { return std::to_string(store.getBool("key", true)); };
    const Read number = [](Settings& store) { return std::to_string(store.getInteger("key", 1)); };
    const Read text = [](Settings& store) { return store.getString("key", "none"); };
    // Integers 0 and 1 serve as flags and whole reals as integers, and then no copy is made. All
    // else, such as 2 for a flag, 2.5 or the too large 1e10 for a number, gives the default and
    // keeps the file aside. The defaults are true, 1 and "none", so an expected "1" in those rows
    // is the default and not a conversion.
    const struct {
        std::string stored;
        Read read;
        std::string expected;
        bool isKeptAside;
    } cases[] = {
        {"<integer>0</integer>", flag, "0", false},
        {"<integer>1</integer>", flag, "1", false},
        {"<real>3</real>", number, "3", false},
        {"<real>-2.0</real>", number, "-2", false},
        {"<integer>2</integer>", flag, "1", true},
        {"<string>false</string>", flag, "1", true},
        {"<string>3</string>", number, "1", true},
        {"<true/>", number, "1", true},
        {"<real>2.5</real>", number, "1", true},
        {"<real>1e10</real>", number, "1", true},
        {"<dict><key>a</key><integer>3</integer></dict>", number, "1", true},
        {"<array/>", flag, "1", true},
        {"<integer>5</integer>", text, "none", true},
    };
    for (const auto& [stored, read, expected, isKeptAside] : cases) {
        // The second key shows that one odd value does not cost the others.
        const std::string original =
            plist("<key>key</key>" + stored + "<key>other</key><integer>9</integer>");
        storage.files = {{path, original}};
        startWithEmptyScene();
        EXPECT_EQ(read(settings()), expected) << stored;
        EXPECT_EQ(storage.files.contains(path + ".unreadable"), isKeptAside) << stored;
        // The flush rewrites the file and the new start reads it again, so the answer must also
        // hold for what was written. The copy must still be the original then, not the rewritten
        // file.
        settings().flush();
        startWithEmptyScene();
        EXPECT_EQ(read(settings()), expected) << stored;
        if (isKeptAside) {
            EXPECT_EQ(storage.files.at(path + ".unreadable"), original) << stored;
        }
        EXPECT_EQ(settings().getInteger("other", 0), 9) << stored;
    }
}

TEST_F(SettingsFile, IsNeverOverwrittenWhenItCannotBeSetAside) {
    player.expectError("leaving it untouched");
    player.expectError("cannot save the game");
    storage.files[path] = "precious";
    storage.readOnly = true;
    startWithEmptyScene();
    // Only setting the file aside has failed; by the time of the flush the storage can be written
    // again. The flush must therefore hold back because of that earlier failure, or it would
    // destroy the only copy.
    storage.readOnly = false;
    settings().flush();
    EXPECT_EQ(storage.files[path], "precious");
}

TEST_F(SettingsFile, AFailedFlushSaysSoAndLosesNothing) {
    player.expectError("cannot save the game");
    storage.readOnly = true;
    settings().setInteger("coins", 5);
    settings().flush();
    storage.readOnly = false;
    // The value stayed in memory when the first flush failed, so a second flush is enough to save
    // it.
    settings().flush();
    EXPECT_EQ(player.saved().getInteger("coins", 0), 5);
}

TEST(Plist, WritesOnlyWhatXmlCanCarryAndReplacesTheRest) {
    const std::string replaced = "\uFFFD";
    // Each byte that is not part of valid UTF-8 gets its own replacement: two for a cut or
    // overlong sequence, three for an encoded surrogate, four for a value above U+10FFFF. U+FFFE
    // is encoded correctly but barred from XML, so its three bytes give one. The first literal is
    // split because "\x01b" would be read as one longer escape.
    const std::pair<std::string, std::string> texts[] = {
        {"a\x01"
         "b\x1f",
         "a" + replaced + "b" + replaced},
        {"\xff", replaced},
        {"cut \xe6\xa0", "cut " + replaced + replaced},
        {"\xc0\xaf", replaced + replaced},
        {"\xed\xa0\x80", replaced + replaced + replaced},
        {"\xf4\x90\x80\x80", replaced + replaced + replaced + replaced},
        {"\xef\xbf\xbe", replaced},
        {"tab\tline\n \x7f \u6811\u6839 \U0001F331 \uFFFD",
         "tab\tline\n \x7f \u6811\u6839 \U0001F331 \uFFFD"},
    };
    for (const auto& [text, expected] : texts) {
        const std::string written = writePlist({{"key" + text, {text}}});
        // Control characters must not be written as numeric references either, since XML forbids
        // those as well.
        EXPECT_EQ(written.find("&#"), std::string::npos) << written;
        const auto read = parsePlist(written);
        ASSERT_TRUE(read) << written;
        EXPECT_EQ(read->size(), 1U);
        const auto* value = lookUp<std::string>(*read, "key" + expected);
        ASSERT_TRUE(value) << written;
        EXPECT_EQ(*value, expected);
    }
}

TEST(Plist, ReadsTextWholeAndTellsWhatXmlCannotCarry) {
    using namespace std::string_literals;
    struct Case {
        std::string source;
        std::string text;
        bool isCarried;
    };
    // Entities are decoded once, so "&amp;amp;" gives "&amp;" and not "&". Unknown or empty
    // references stay as they stand and do not count as a loss, and text in CDATA is not decoded.
    // The "s" literals keep the null byte that would otherwise end the text.
    const Case cases[] = {
        {"x&#0;y", "x\0y"s, false},
        {"&#xD800;z", "\xed\xa0\x80z", false},
        {"\xff q", "\xff q", false},
        {"a\x01", "a\x01", false},
        {"&lt;&#x41;&#65;&amp;amp;&quot;&apos;&gt; &unknown; &#;", "<AA&amp;\"'> &unknown; &#;", true},
        {"a<![CDATA[&lt;b]]>c", "a&lt;bc", true},
        {"\u6811\u6839 \U0001F331", "\u6811\u6839 \U0001F331", true},
    };
    for (const auto& [source, text, isCarried] : cases) {
        // Reading goes through salvagePlist because it returns a dictionary even when something is
        // amiss and says so in isWhole. The source is used as key and value to cover both.
        const auto read = salvagePlist(plist("<key>k" + source + "</key><string>" + source + "</string>"));
        ASSERT_TRUE(read) << source;
        const auto* value = lookUp<std::string>(read->dictionary, "k" + text);
        ASSERT_TRUE(value) << source;
        EXPECT_EQ(*value, text) << source;
        EXPECT_EQ(read->isWhole, isCarried) << source;
    }
}

TEST(FormatText, FillsPlaceholdersInOrder) {
    EXPECT_EQ(formatText("%s has %d%%", "Vell", 5), "Vell has 5%");
    // The sign counts towards the width: -7 in "%03d" becomes "-07", with one zero only.
    EXPECT_EQ(formatText("%+d %+d %02d %03d|%3d", 1, -1, 7, -7, 7), "+1 -1 07 -07|  7");
}

TEST(FormatText, TrustsNoPattern) {
    // Values are taken in order whatever letter the pattern uses, so a mismatch cannot misread an
    // argument.
    EXPECT_EQ(formatText("%s %d", 5, "five"), "5 five");
    // Unsupported placeholders are copied as they are and use up no value, which leaves the 5 for
    // "%d".
    EXPECT_EQ(formatText("%n %x %1$s %d", 5), "%n %x %1$s 5");
    // Placeholders for which no value is left stay in the text, as does a lone percent sign at the
    // end.
    EXPECT_EQ(formatText("%d %d %s %", 5), "5 %d %s %");
    EXPECT_EQ(formatText("none", 5, "more"), "none");
    // A filled-in value is not searched for placeholders, or the 5 would land in the first place.
    EXPECT_EQ(formatText("%s %d", "%d", 5), "%d 5");
    // Widths taken from a pattern are limited, even one with too many digits for an integer;
    // otherwise a text could ask for gigabytes of padding.
    EXPECT_LT(formatText("%2000000000d%99999999999999999999999d", 5, 5).size(), 100U);
}

}  // namespace
}  // namespace engine
