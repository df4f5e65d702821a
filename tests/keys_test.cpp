/*
 * Checks the key table in both directions: a parameterised suite looks up the names of chosen
 * codes, and a loop over the code range feeds names back through key_from_name and expects the
 * starting code. The single lookups after the loop cover other spellings, codes written as text
 * and input that yields -1.
 */
#include <gtest/gtest.h>

#include "engine/keys.hpp"

using namespace engine;

namespace {

struct NameCase {
    int code;
    const char* name;
};

class KeyNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(KeyNames, CodeGivesTheSettingsScreenName) { EXPECT_EQ(key_name(GetParam().code), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(Keys, KeyNames,
                         ::testing::Values(NameCase{8, "Backspace"}, NameCase{16, "Shift"}, NameCase{17, "Control"},
                                           NameCase{27, "Escape"}, NameCase{34, "Pade down"}, NameCase{37, "Left arrow"},
                                           NameCase{48, "0"}, NameCase{57, "9"}, NameCase{65, "A"}, NameCase{90, "Z"},
                                           NameCase{96, "Numpad 0"}, NameCase{105, "Numpad 9"}, NameCase{112, "F1"},
                                           NameCase{116, "F5"}, NameCase{123, "F12"}, NameCase{187, "+"},
                                           NameCase{192, "\xC3\xA7"}, NameCase{220, "\\"}, NameCase{226, "<"},
                                           NameCase{19, "INVALID"}, NameCase{47, "INVALID"}, NameCase{124, "INVALID"},
                                           NameCase{-1, "INVALID"}, NameCase{999, "INVALID"}));

TEST(Keys, NamesReadBackToTheirCodes) {
    for (int code = 0; code < key_code_count; ++code) {
        // Codes such as 19 are left out: the text INVALID is shared by several codes and cannot
        // lead back to one.
        if (key_has_name(code)) {
            EXPECT_EQ(key_from_name(key_name(code)), code) << key_name(code);
        }
    }
    EXPECT_EQ(key_from_name("left_arrow"), vk::left);
    EXPECT_EQ(key_from_name("SHIFT"), vk::shift);
    EXPECT_EQ(key_from_name("ctrl"), vk::control);
    EXPECT_EQ(key_from_name("f5"), 116);
    // A single digit is read as a key's name before it is read as a number, so "5" does not mean
    // code 5.
    EXPECT_EQ(key_from_name("5"), vk::digit(5));  // the digit's own key
    EXPECT_EQ(key_from_name("19"), 19);           // a code without a name, written as a number
    // A number is taken only within the range of codes: 19 passes, while 256 gives the same -1 as
    // unknown or empty text.
    EXPECT_EQ(key_from_name("256"), -1);
    EXPECT_EQ(key_from_name("Nonsense"), -1);
    EXPECT_EQ(key_from_name(""), -1);
}

}  // namespace
