// The drawing geometry and the text helpers of the feedback scripts, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "interface/draw_utilities.hpp"
#include "interface/text_routines.hpp"

namespace {

struct WrapCase {
    const char* text;
    int length;
    const char* wrapped;
};

class Convsize : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Convsize, BreaksAtTheLastSpaceBeforeTheCountPasses) {
    EXPECT_EQ(string_convsize(GetParam().text, GetParam().length), GetParam().wrapped);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Convsize,
    ::testing::Values(WrapCase{"I dont have enough space!", 12, "I dont have#enough space!"},
                      WrapCase{"I have already finished building that!", 12, "I have#already finished#building that!"},
                      WrapCase{"Empty!", 12, "Empty!"}, WrapCase{"", 12, ""},
                      // Exactly the length: the count never passes it.
                      WrapCase{"abcdefghijkl m", 13, "abcdefghijkl m"},
                      // No space yet: the break goes before the 12th character, which stays.
                      WrapCase{"Supercalifragilistic word", 12, "Supercalifr#agilistic word"},
                      // A long word after a break runs on: the old break is hit again.
                      WrapCase{"a bcdefghijklmnopqrstuvwxyz", 4, "a#bcdefghijklmnopqrstuvwxyz"},
                      // Positions are characters, not bytes.
                      WrapCase{"\xC3\xA9t\xC3\xA9 chaud encore", 6, "\xC3\xA9t\xC3\xA9#chaud#encore"},
                      // A length of 0 or less breaks at every space and reads nothing outside the text.
                      WrapCase{"a b c", 0, "a#b#c"}, WrapCase{"a b c", -5, "a#b#c"}));

TEST(Typewrite, RevealsAFractionOfACharacterPerCallAndBlipsOnNewLetters) {
    const std::string text = "Hi you";
    double position = 0;
    std::string shown;
    int blips = 0, calls = 0;
    while (shown != text && calls < 1000) {
        TypewriteStep step = typewrite_step(text, 10, position);  // a third of a character a call
        shown = step.shown;
        blips += step.blip;
        ++calls;
    }
    EXPECT_EQ(shown, text);
    EXPECT_EQ(calls, 17);  // round(17 / 3) = 6
    // H, i, y, o: the space is silent and so is the last character.
    EXPECT_EQ(blips, 4);
    // Past the end the whole text stays shown, silently.
    TypewriteStep after = typewrite_step(text, 300, position);
    EXPECT_EQ(after.shown, text);
    EXPECT_FALSE(after.blip);
}

TEST(Typewrite, AdvancesTheCallersPosition) {
    double position = 0.2;
    EXPECT_EQ(string_typewrite("abc", 30, 0, position), "a");
    EXPECT_DOUBLE_EQ(position, 1.2);
}

struct BetweenCase {
    const char* text;
    const char* open;
    const char* close;
    const char* between;
};

class Between : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(Between, GivesTheTextBetweenTheMarkersOrNothing) {
    EXPECT_EQ(string_between(GetParam().text, GetParam().open, GetParam().close), GetParam().between);
}

INSTANTIATE_TEST_SUITE_P(Tags, Between,
                         ::testing::Values(BetweenCase{"[i]12[/i][n]3[/n]", "[n]", "[/n]", "3"},
                                           BetweenCase{"[i]12[/i][n]3[/n]", "[i]", "[/i]", "12"},
                                           BetweenCase{"[i][/i]", "[i]", "[/i]", ""},
                                           BetweenCase{"[i]12", "[i]", "[/i]", ""},
                                           BetweenCase{"12[/i]", "[i]", "[/i]", ""},
                                           BetweenCase{"", "[i]", "[/i]", ""},
                                           // A closing marker before the opening one is not its end.
                                           BetweenCase{"[/d][d]7[/d]", "[d]", "[/d]", "7"},
                                           BetweenCase{"[/d][d]7", "[d]", "[/d]", ""},
                                           BetweenCase{"abc", "", "c", ""}));

TEST(StringExplode, ReturnsEachPieceBeforeASeparator) {
    engine::Value three = scr_string_explode("4,5,6", ",");
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0].real(), 4);
    EXPECT_EQ(three[1].real(), 5);
    engine::Value trailing = scr_string_explode("4,5,6,", ",");
    ASSERT_EQ(trailing.size(), 3u);
    EXPECT_EQ(trailing[2].real(), 6);
    EXPECT_EQ(scr_string_explode("4", ","), engine::Value(-1));
    EXPECT_EQ(scr_string_explode("4,5", ""), engine::Value(-1));
    engine::Value odd = scr_string_explode("x,,2.5,", ",");
    ASSERT_EQ(odd.size(), 3u);
    EXPECT_EQ(odd[0].real(), 0);
    EXPECT_EQ(odd[1].real(), 0);
    EXPECT_EQ(odd[2].real(), 2.5);
}

TEST(MixColors, MixesEachChannelAndKeepsTheWeightInRange) {
    EXPECT_EQ(src_mix_colors(0x0000FF, 0xFF0000, 0), 0x0000FF);
    EXPECT_EQ(src_mix_colors(0x0000FF, 0xFF0000, 1), 0xFF0000);
    EXPECT_EQ(src_mix_colors(0x000000, 0xFFFFFF, 0.5), 0x808080);  // 127.5 rounds up
    EXPECT_EQ(src_mix_colors(0x102030, 0x102030, 0.3), 0x102030);
    EXPECT_EQ(src_mix_colors(0x000000, 0xFFFFFF, 2), 0xFFFFFF);
    EXPECT_EQ(src_mix_colors(0x000000, 0xFFFFFF, -1), 0x000000);
}

TEST(Bezier, SamplesAtWholeMultiplesOfTheStep) {
    // Half steps: one segment, from the start to the curve's middle.
    auto half = bezier_points(0, 0, 0, 100, 100, 100, 100, 0, 0.5);
    ASSERT_EQ(half.size(), 2u);
    EXPECT_DOUBLE_EQ(half[0].x, 0);
    EXPECT_DOUBLE_EQ(half[1].x, 50);
    EXPECT_DOUBLE_EQ(half[1].y, 75);
    // Tenths summed up run to 0.9999..., one sample too many; multiples stop at 0.9.
    auto tenths = bezier_points(0, 0, 10, 0, 20, 0, 30, 0, 0.1);
    ASSERT_EQ(tenths.size(), 10u);
    EXPECT_NEAR(tenths.back().x, 27, 1e-9);
    EXPECT_EQ(bezier_points(0, 0, 1, 1, 2, 2, 3, 3, 0.005).size(), 200u);
    EXPECT_TRUE(bezier_points(0, 0, 1, 1, 2, 2, 3, 3, 0).empty());
    EXPECT_TRUE(bezier_points(0, 0, 1, 1, 2, 2, 3, 3, -0.1).empty());
    EXPECT_TRUE(bezier_points(0, 0, 1, 1, 2, 2, 3, 3, std::nan("")).empty());
    EXPECT_EQ(bezier_points(0, 0, 1, 1, 2, 2, 3, 3, 1e-12).size(), static_cast<std::size_t>(bezier_max_samples));
}

struct BarCase {
    double current, maximum;
    bool drawn;
    int fill_end;
};

class HealthBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(HealthBar, FillsTheShareOfHealthWithinTheBar) {
    HealthBarLayout bar = health_bar_layout(10.4, 20.6, 40, 6, GetParam().current, GetParam().maximum);
    EXPECT_EQ(bar.drawn, GetParam().drawn);
    if (!bar.drawn) return;
    EXPECT_EQ(bar.left, 10);
    EXPECT_EQ(bar.top, 21);
    EXPECT_EQ(bar.right, 50);
    EXPECT_EQ(bar.bottom, 27);
    EXPECT_EQ(bar.fill_end, GetParam().fill_end);
}

INSTANTIATE_TEST_SUITE_P(Health, HealthBar,
                         ::testing::Values(BarCase{100, 100, true, 50}, BarCase{0, 100, true, 10},
                                           BarCase{25, 100, true, 20}, BarCase{150, 100, true, 50},
                                           BarCase{-30, 100, true, 10}, BarCase{5, 0, false, 0},
                                           BarCase{5, -10, false, 0}));

}  // namespace
