/*
 * Checks the ini reader and writer, first in memory through from_text and to_text, then on disk
 * through open, save and the backup. The strict parse refuses a damaged text as a whole, while the
 * lenient one drops bad lines and counts them. Most writing tests read the result back, since a
 * value counts as stored only if it returns unchanged and disturbs no neighbour. The disk tests
 * rely on atomic_write keeping the previous content as the backup, so the order of their writes
 * decides which copy is sound.
 */
#include "engine/ini.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::IniFile;
using namespace std::string_literals;

// Parses strictly. It uses EXPECT because ASSERT needs a void function; after a failure the caller
// still gets an object, and its own checks go on.
IniFile parsed(std::string_view text) {
    IniFile ini;
    const engine::Result r = ini.from_text(text);
    EXPECT_TRUE(r.ok) << r.error;
    return ini;
}

// The file as it is written and read again.
IniFile reloaded(const IniFile& ini) {
    return parsed(ini.to_text());
}

// The fallback -7 is the value of no valid case, so a result of -7 can only mean that the stored
// text was refused.
struct RealCase {
    const char* stored;  // the line under [s]
    double expected;     // with fallback -7
};

TEST(Ini, ReadRealFallsBackOnAnythingButANumber) {
    // Spaces around key and value, and quotes around the value, are ignored, and K matches k. A
    // number must fill the whole value (12abc fails) and be finite, so inf, nan and the
    // overflowing 1e999 fall back.
    const RealCase cases[] = {{"k=12", 12},       {"k = -3.5 ", -3.5},   {"k=\"1.5\"", 1.5},  {"k=1e3", 1000},
                              {"k=abc", -7},      {"k=12abc", -7},       {"k=", -7},          {"k=inf", -7},
                              {"k=nan", -7},      {"k=1e999", -7},       {"other=1", -7},     {"K=4", 4}};
    for (const RealCase& c : cases) {
        const IniFile ini = parsed(std::string("[s]\n") + c.stored + "\n");
        EXPECT_EQ(ini.read_real("s", "k", -7), c.expected) << c.stored;
        EXPECT_EQ(ini.read_real("missing", "k", -7), -7);
    }
}

TEST(Ini, RealsRoundTripExactly) {
    // Picks values that lose something in a careless format: the sign of -0.0, the last digit of
    // 0.1 + 0.2, and 5e-324, the smallest positive double.
    const double reals[] = {0.0, -0.0, 0.1 + 0.2, 1.0 / 3, 5e-324, 1e308, -1e-300, 100001, 123456789.125};
    IniFile ini;
    for (std::size_t i = 0; i < std::size(reals); ++i) ASSERT_TRUE(ini.write_real("r", "k" + std::to_string(i), reals[i]));
    const IniFile back = reloaded(ini);
    for (std::size_t i = 0; i < std::size(reals); ++i) {
        const double x = back.read_real("r", "k" + std::to_string(i), 42);
        // Compares bits because -0.0 == 0.0 is true and would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(reals[i])) << reals[i] << " read " << x;
    }
    EXPECT_NE(ini.to_text().find("k2=0.30000000000000004\n"), std::string::npos) << "reals are plain numbers";
    // Reading refuses these values, so writing must too, and the refusal may not leave an empty
    // key behind.
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(ini.write_real("r", "bad", bad));
        EXPECT_FALSE(ini.key_exists("r", "bad"));
    }
}

TEST(Ini, NoTextCanBreakTheFileOrForgeAKey) {
    const std::string texts[] = {"plain",
                                 "",
                                 "line\nbreak",
                                 "x\n[evil]\nforged=1",
                                 "x\r\nforged=1\r",
                                 "a=b=c",
                                 "[s]",
                                 "\"quoted\"",
                                 "\"",
                                 " leading and trailing ",
                                 "\ttab\t",
                                 "back\\slash \\n \\x41",
                                 "ends with backslash\\",
                                 "nul\0byte\x01"s,
                                 "\xFF\xFE not utf-8",
                                 "h\xC3\xA9llo",
                                 "; not a comment",
                                 "#nor this",
                                 "<<<TAG",
                                 R"([1,"a\"b",{"real":"nan"}])"};
    // The text is placed before a second key and a second section, so that damage shows in them.
    // Written raw, "x\n[evil]\nforged=1" would add a section, and the list must still be just s
    // and next. The bytes FF FE would make the strict parse fail, so they have to be escaped as
    // well, and a backslash followed by n must come back as two characters, not as a line break.
    for (const std::string& t : texts) {
        IniFile ini;
        ASSERT_TRUE(ini.write_text("s", "k", t));
        ASSERT_TRUE(ini.write_real("s", "after", 1));
        ASSERT_TRUE(ini.write_real("next", "n", 2));
        const IniFile back = reloaded(ini);
        EXPECT_EQ(back.read_text("s", "k", "fallback"), t) << ini.to_text();
        EXPECT_EQ(back.sections(), (std::vector<std::string>{"s", "next"})) << ini.to_text();
        EXPECT_FALSE(back.key_exists("s", "forged"));
        EXPECT_EQ(back.read_real("s", "after", 0), 1);
        EXPECT_EQ(back.read_real("next", "n", 0), 2);
    }
}

TEST(Ini, PlainTextsAreWrittenRawAndOldQuotedTextsRead) {
    IniFile ini;
    ASSERT_TRUE(ini.write_text("player", "name", "Bob"));
    ASSERT_TRUE(ini.write_text("player", "tag", "[x]640[/x][y]1184[/y]"));
    EXPECT_EQ(ini.to_text(), "[player]\nname=Bob\ntag=[x]640[/x][y]1184[/y]\n");
    // Inner quotes need no escape; a line break becomes a backslash and an n, which keeps the
    // value on one line.
    EXPECT_EQ(engine::ini_escape("a \"b\" c"), "a \"b\" c");
    EXPECT_EQ(engine::ini_escape("two\nlines"), "two\\nlines");

    // Quotes around a whole value are removed for texts and numbers alike, so "20.000000" reads as
    // 20.
    const IniFile old = parsed("[player]\nname=\"Bob\"\nhp=\"20.000000\"\n");
    EXPECT_EQ(old.read_text("player", "name", ""), "Bob");
    EXPECT_EQ(old.read_real("player", "hp", 0), 20);
    EXPECT_EQ(old.read_text("player", "missing", "none"), "none");
}

TEST(Ini, UnstorableNamesAreRefused) {
    IniFile ini;
    // Each name would read back as something else or not at all: a=b would split at its first =,
    // ;x and #x would look like comments, [x like a section line, and a leading space would be
    // trimmed.
    const struct {
        const char *section, *key;
    } cases[] = {{"s", ""},     {"s", "a=b"},  {"s", "x\ny"}, {"s", "[x"},  {"s", ";x"},
                 {"s", "#x"},   {"s", " x"},   {"", "k"},     {"a]b", "k"}, {"a\nb", "k"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(ini.write_text(c.section, c.key, "v")) << c.section << "/" << c.key;
        EXPECT_FALSE(ini.write_real(c.section, c.key, 1)) << c.section << "/" << c.key;
    }
    // A refused write must not create its section either, so the text stays empty.
    EXPECT_TRUE(ini.sections().empty());
    EXPECT_EQ(ini.to_text(), "");
}

TEST(Ini, EditingKeepsUntouchedSectionsInOrder) {
    IniFile ini = parsed("; settings\n\n[b]\nx=1\n[a]\ny=2\n[c]\nz=3\n");
    ASSERT_TRUE(ini.write_real("a", "y", 5));
    // A section not there before is added at the end, which gives b, a, d once c is deleted.
    ASSERT_TRUE(ini.write_text("d", "w", "new"));
    EXPECT_TRUE(ini.delete_section("c"));
    // Deleting reports whether there was something to delete, so the second call returns false.
    EXPECT_FALSE(ini.delete_section("c"));
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"b", "a", "d"}));
    EXPECT_TRUE(ini.delete_key("d", "w"));
    EXPECT_FALSE(ini.delete_key("d", "w"));
    // Removing the last key leaves the section in place, and the empty section also survives being
    // written and read again.
    EXPECT_TRUE(ini.section_exists("d"));
    EXPECT_FALSE(ini.key_exists("d", "w"));
    EXPECT_TRUE(ini.key_exists("B", "X"));  // names compare without case

    const IniFile back = reloaded(ini);
    EXPECT_EQ(back.sections(), (std::vector<std::string>{"b", "a", "d"}));
    EXPECT_EQ(back.read_real("b", "x", 0), 1);
    EXPECT_EQ(back.read_real("a", "y", 0), 5);
    EXPECT_NE(back.to_text().find("; settings"), std::string::npos);
}

struct SalvageCase {
    const char* name;
    std::string text;
    // What must survive, as "section.key=value" under the sections given.
    std::vector<std::string> kept;
    // Keys that must be gone, as "section.key" without a value.
    std::vector<std::string> lost;
};

TEST(Ini, LenientParseKeepsTheSoundPartsOfADamagedText) {
    // In the unclosed section case, y must not fall to section a, the last sound one: keys under
    // an unreadable section line are dropped until the next good one. The s suffix keeps the NUL
    // bytes, at which a plain literal would end.
    const SalvageCase cases[] = {
        {"junk line", "[a]\nx=1\nthis is junk\n[b]\ny=2\n", {"a.x=1", "b.y=2"}, {}},
        {"NUL bytes in one line", "[a]\nx=1\ny=\0\0\n[b]\nz=3\n"s, {"a.x=1", "b.z=3"}, {"a.y"}},
        {"not UTF-8 in one line", "[a]\nx=\xFF\xFE\n[b]\nz=3\n", {"b.z=3"}, {"a.x"}},
        {"unclosed section loses its keys", "[a]\nx=1\n[broken\ny=2\n[c]\nz=3\n", {"a.x=1", "c.z=3"}, {"a.y"}},
        {"cut off in the middle of a key", "[a]\nx=1\n[b]\ny=2\nvolu", {"a.x=1", "b.y=2"}, {}},
        {"cut off in a section line", "[a]\nx=1\n[opt", {"a.x=1"}, {}},
    };
    for (const SalvageCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(IniFile().from_text(c.text).ok);  // strict still refuses
        IniFile ini;
        ASSERT_TRUE(ini.from_text(c.text, engine::IniParse::lenient).ok);
        EXPECT_GT(ini.dropped_lines(), 0);
        for (const std::string& k : c.kept) {
            // "a.x=1" has its dot at 1 and its = at 3, so it splits into section a, key x (3 - 1 -
            // 1 = 1 character) and value 1.
            const auto dot = k.find('.'), eq = k.find('=');
            EXPECT_EQ(ini.read_real(k.substr(0, dot), k.substr(dot + 1, eq - dot - 1), -1), std::stod(k.substr(eq + 1)))
                << k;
        }
        for (const std::string& k : c.lost) {
            const auto dot = k.find('.');
            EXPECT_FALSE(ini.key_exists(k.substr(0, dot), k.substr(dot + 1))) << k;
        }
    }
    IniFile sound;
    ASSERT_TRUE(sound.from_text("[a]\nx=1\n", engine::IniParse::lenient).ok);
    // A sound text drops nothing, so a count above zero is a usable sign of damage.
    EXPECT_EQ(sound.dropped_lines(), 0);
}

class IniFileOnDisk : public ::testing::Test {
protected:
    // The echo is a setting shared by the whole process, so TearDown has to turn it on again for
    // the tests that follow.
    void SetUp() override { engine::debug_log_set_echo(false); }
    void TearDown() override { engine::debug_log_set_echo(true); }
    std::string path(const std::string& name) const { return engine::path_join(dir_.path(), name); }
    test_support::TempDir dir_{"quorlan_ini"};
};

TEST_F(IniFileOnDisk, MissingFileIsEmptyAndSaveCreatesIt) {
    IniFile ini;
    // A file that does not exist is no error: open succeeds, missing() tells the difference, and
    // reads give their fallbacks. The path is remembered, so save() can create the file.
    const engine::Result r = ini.open(path("game_data.ini"));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(ini.missing());
    EXPECT_TRUE(ini.sections().empty());
    EXPECT_EQ(ini.read_real("settings", "volume", 0.8), 0.8);

    ASSERT_TRUE(ini.write_real("settings", "volume", 0.5));
    ASSERT_TRUE(ini.save().ok);
    IniFile again;
    ASSERT_TRUE(again.open(path("game_data.ini")).ok);
    EXPECT_FALSE(again.missing());
    EXPECT_EQ(again.read_real("settings", "volume", 0), 0.5);

    EXPECT_FALSE(IniFile().save().ok);  // no path to save to
}

TEST_F(IniFileOnDisk, GarbageIsRefusedAndTheBackupTaken) {
    const std::string garbage[] = {"[s]\nk=1\n\0\0\0"s, "[s]\nk=\xFF\n", "[s]\nk=1\nhello world\n",
                                   "[unclosed\nk=1\n"};
    // From the second round on, the backup is the previous garbage, so open finds no sound copy in
    // either place. It must then report an error and keep nothing of what it could parse, and
    // missing() stays false because the file is there.
    for (const std::string& g : garbage) {
        ASSERT_TRUE(engine::atomic_write(path("p.ini"), g).ok);
        IniFile ini;
        const engine::Result refused = ini.open(path("p.ini"));
        EXPECT_FALSE(refused.ok) << g;
        EXPECT_FALSE(refused.error.empty());
        EXPECT_FALSE(ini.missing());
        EXPECT_TRUE(ini.sections().empty());
        EXPECT_FALSE(ini.from_text(g).ok);
    }

    // Clears the garbage first, so that the next two writes alone decide what file and backup
    // hold.
    ASSERT_TRUE(engine::file_delete(path("p.ini"), true).ok);
    ASSERT_TRUE(engine::atomic_write(path("p.ini"), "[s]\nk=1\n").ok);
    ASSERT_TRUE(engine::atomic_write(path("p.ini"), "[s]\nk=\xFF\xFF\n").ok);  // damaged, good one now the backup
    IniFile ini;
    ASSERT_TRUE(ini.open(path("p.ini")).ok);
    EXPECT_TRUE(ini.loaded_backup());
    EXPECT_EQ(ini.read_real("s", "k", 0), 1);
}

TEST_F(IniFileOnDisk, SeveralMegabyteValues) {
    // Each piece is 16 bytes, so 327,680 of them make exactly 5 MiB. It mixes brackets, =, quotes,
    // a line break and a backslash, so escaping is exercised throughout the value.
    std::string big;
    while (big.size() < (5u << 20)) big += "[x]640[/x]=\"q\"\n\\";
    IniFile ini;
    ASSERT_TRUE(ini.write_text("map", "grid", big));
    ASSERT_TRUE(ini.write_real("map", "after", 3));
    ASSERT_TRUE(ini.save_as(path("map.ini")).ok);
    IniFile back;
    ASSERT_TRUE(back.open(path("map.ini")).ok);
    // Compared inside EXPECT_TRUE, since a failing EXPECT_EQ would print both texts in full.
    EXPECT_TRUE(back.read_text("map", "grid", "") == big);
    EXPECT_EQ(back.read_real("map", "after", 0), 3);
}

TEST_F(IniFileOnDisk, LenientOpenTakesASoundBackupFirstAndSalvagesOtherwise) {
    ASSERT_TRUE(engine::atomic_write(path("g.ini"), "[a]\nx=1\n[b]\ny=2\n").ok);
    ASSERT_TRUE(engine::atomic_write(path("g.ini"), "[a]\nx=5\n[b]\ny=\0\n"s).ok);
    IniFile ini;
    // Even a lenient open prefers a complete backup to a damaged file: y comes back as 2, at the
    // price of the newer x=5.
    ASSERT_TRUE(ini.open(path("g.ini"), engine::IniParse::lenient).ok);
    EXPECT_TRUE(ini.loaded_backup());
    EXPECT_EQ(ini.read_real("b", "y", 0), 2);

    // Both copies damaged: what the file itself still holds.
    ASSERT_TRUE(engine::atomic_write(path("g.ini"), "[a]\nx=7\n[b\ny=\0\n"s).ok);
    // The last write has made the damaged x=5 text the backup, so the file itself is salvaged and
    // x reads 7. Its section line for b is not closed, so neither b nor its key exists.
    ASSERT_TRUE(ini.open(path("g.ini"), engine::IniParse::lenient).ok);
    EXPECT_FALSE(ini.loaded_backup());
    EXPECT_EQ(ini.read_real("a", "x", 0), 7);
    EXPECT_FALSE(ini.section_exists("b"));
    EXPECT_FALSE(ini.open(path("g.ini")).ok);  // the strict default is unchanged
}

}  // namespace
