/*
 * Runs the loading and saving of the settings against a real file and checks both sides: the
 * record in globals().game_data and the text on disk. A test usually writes a file, calls
 * scr_load_game_data and then looks at the record through field and text, or at the disk through
 * file. Three cases are kept apart: an absent section is written whole with new values, an absent
 * key in a present section takes its own missing value and stays unwritten, and a value out of
 * range gives way to the new one.
 */
#include "core/settings_file.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/ini.hpp"
#include "tests/game_environment.hpp"

namespace {

using game_test::GameTest;

class Settings : public GameTest {
protected:
    double field(int f) const { return globals().game_data[f].real(); }
    std::string text(int f) const { return globals().game_data[f].text(); }
    // Parses the file afresh at each call, so it shows what is on disk now. EXPECT is used because
    // ASSERT can't stand in a function that returns a value; after a failed open the checks go on
    // with the ini as it is.
    engine::IniFile file() const {
        engine::IniFile ini;
        EXPECT_TRUE(ini.open(settings_file_path()).ok);
        return ini;
    }
};

TEST_F(Settings, AFirstStartTakesAndWritesTheNewValues) {
    scr_load_game_data();
    // Compares the whole record at once, so a field added to it is covered here without a line of
    // its own.
    EXPECT_EQ(globals().game_data, engine::Value(new_game_data()));
    EXPECT_EQ(text(gd::saved_version), "1.3.0");
    EXPECT_EQ(text(gd::slot_name_1), "account_1");
    EXPECT_EQ(field(gd::window_mode), -1);
    // W walks up and A walks left.
    EXPECT_EQ(field(gd::key_move_up), 87);
    EXPECT_EQ(field(gd::key_move_left), 65);
    EXPECT_EQ(field(gd::key_pause), 27);

    const engine::IniFile ini = file();
    // The order counts as well as the names, since two vectors are compared.
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"game_data", "player_data", "music_data", "option_data", "keybinding"}));
    EXPECT_EQ(ini.read_real("keybinding", "up", 0), 87);
    EXPECT_EQ(ini.read_real("keybinding", "left", 0), 65);
    EXPECT_EQ(ini.read_real("option_data", "weather_effects", 0), 1);

    // Loading again changes nothing and writes nothing new.
    const std::string written = read(settings_file);
    // The second load finds a complete file, and the text must come out identical to the byte.
    scr_load_game_data();
    EXPECT_EQ(globals().game_data, engine::Value(new_game_data()));
    EXPECT_EQ(read(settings_file), written);
}

TEST_F(Settings, MovementKeysAreReadByWhatTheyDo) {
    // As older versions wrote a new file: A and W under "left" and "up".
    write(settings_file, "[keybinding]\nleft=65\ndown=83\nright=68\nup=87\nattack=17\nrun=16\nhide=72\nescape=27\n");
    scr_load_game_data();
    EXPECT_EQ(field(gd::key_move_up), 87);
    EXPECT_EQ(field(gd::key_move_left), 65);

    // Both keys differ from the new values 87 and 65 and from each other, so neither a fallback
    // nor a swap of up and left could pass.
    write(settings_file, "[keybinding]\nleft=74\nup=73\n");
    scr_load_game_data();
    EXPECT_EQ(field(gd::key_move_up), 73);
    EXPECT_EQ(field(gd::key_move_left), 74);
    EXPECT_EQ(field(gd::key_run), 16);  // missing key: its missing-key value
}

TEST_F(Settings, AMissingKeyTakesItsMissingValueAndIsNotWritten) {
    // The section is there with a single key, which sets its other keys apart from those of an
    // absent section.
    write(settings_file, "[option_data]\nresolution_=2\n");
    scr_load_game_data();
    EXPECT_EQ(field(gd::window_mode), 2);
    // Gore shows the difference between the two fallbacks: 0 when its key is missing, but 1 when
    // the key holds an invalid 3, as in the table below.
    for (int f : {gd::gore_enabled, gd::antialias_choice, gd::vsync_off, gd::power_save_enabled, gd::weather_enabled})
        EXPECT_EQ(field(f), 0) << "field " << f;
    const engine::IniFile ini = file();
    EXPECT_FALSE(ini.key_exists("option_data", "gore_"));
    // The missing sections were written whole, at once.
    EXPECT_EQ(ini.read_text("player_data", "account_2", ""), "account_2");
    EXPECT_EQ(ini.read_real("music_data", "volume_sfx", 0), 1);
}

// One line of a section, the record's field it loads into, and the value that field must then
// have.
struct OutOfRange {
    const char* section;
    const char* line;
    int field;
    double expected;
};

class SettingsOutOfRange : public Settings, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(SettingsOutOfRange, TakesTheNewValue) {
    const OutOfRange& c = GetParam();
    // The file holds just this one line under its section, so nothing else in it can affect the
    // field.
    write(settings_file, std::string("[") + c.section + "]\n" + c.line + "\n");
    scr_load_game_data();
    EXPECT_EQ(field(c.field), c.expected) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsOutOfRange,
    ::testing::Values(OutOfRange{"option_data", "resolution_=13", gd::window_mode, 13},
                      OutOfRange{"option_data", "resolution_=14", gd::window_mode, -1},
                      OutOfRange{"option_data", "resolution_=-7", gd::window_mode, -1},
                      OutOfRange{"option_data", "resolution_=2.5", gd::window_mode, -1},
                      OutOfRange{"option_data", "resolution_=1e300", gd::window_mode, -1},
                      OutOfRange{"option_data", "anti_aliasing=4", gd::antialias_choice, 0},
                      OutOfRange{"option_data", "gore_=3", gd::gore_enabled, 1},
                      OutOfRange{"option_data", "weather_effects=yes", gd::weather_enabled, 1},
                      OutOfRange{"music_data", "volume_music=0.25", gd::music_volume, 0.25},
                      OutOfRange{"music_data", "volume_music=1.5", gd::music_volume, 1},
                      OutOfRange{"music_data", "volume_sfx=-0.1", gd::sfx_volume, 1},
                      OutOfRange{"music_data", "volume_misc=nan", gd::misc_volume, 1},
                      OutOfRange{"keybinding", "up=116", gd::key_move_up, 116},
                      OutOfRange{"keybinding", "up=19", gd::key_move_up, 87},
                      OutOfRange{"keybinding", "left=999", gd::key_move_left, 65},
                      OutOfRange{"keybinding", "run=-16", gd::key_run, 16},
                      OutOfRange{"keybinding", "escape=27.5", gd::key_pause, 27}));

TEST_F(Settings, ADamagedFileKeepsItsSoundSectionsAndRebuildsTheRest) {
    using namespace std::string_literals;
    // The s suffix is needed because the text contains null characters: a plain literal would end
    // at the first one, and the sections after it would never reach the file.
    write(settings_file,
          "[game_data]\nversion=1.2.0\n\0\0garbage\n[player_data]\naccount_0=Ada\nthis line is junk\n"
          "[music_da\nvolume_music=0.2\n[keybinding]\nup=73\nleft=74\n"s);
    scr_load_game_data();
    EXPECT_EQ(text(gd::saved_version), "1.2.0");
    EXPECT_EQ(text(gd::slot_name_0), "Ada");
    EXPECT_EQ(field(gd::music_volume), 1);  // its section header was broken: built from new values
    // There is no option_data section in the damaged text, so it is built from new values.
    EXPECT_EQ(field(gd::window_mode), -1);
    EXPECT_EQ(field(gd::key_move_up), 73);
    // The file was completed and is sound again.
    const engine::IniFile ini = file();
    // The 0.2 that stood under the broken header isn't carried over; the rebuilt section holds the
    // new value 1.
    EXPECT_EQ(ini.read_real("music_data", "volume_music", 0), 1);
    EXPECT_EQ(ini.read_text("player_data", "account_0", ""), "Ada");
}

TEST_F(Settings, SavingWritesEveryFieldAndKeepsTheRestOfTheFile) {
    // Only a section the game doesn't know: loading adds its own sections, and this one has to
    // outlast both the load and the save.
    write(settings_file, "[modding]\nnote=kept\n");
    scr_load_game_data();
    globals().game_data[gd::slot_name_1] = "Bob";
    globals().game_data[gd::key_move_left] = 37;
    globals().game_data[gd::music_volume] = 0.4;
    scr_save_game_data();
    // Loading again replaces the record with what is on disk, so the checks below show that the
    // save wrote the values and not just that memory still holds them.
    scr_load_game_data();
    EXPECT_EQ(text(gd::slot_name_1), "Bob");
    EXPECT_EQ(field(gd::key_move_left), 37);
    EXPECT_EQ(field(gd::music_volume), 0.4);
    EXPECT_EQ(file().read_text("modding", "note", ""), "kept");

    // A record never loaded takes what the file holds: saving it loses nothing and writes no zeros.
    reset_globals();
    // No load comes between the reset and this save. Bob and 37 must still be in the file
    // afterwards, and so must 87, which was never changed by hand.
    scr_save_game_data();
    EXPECT_EQ(file().read_text("player_data", "account_1", ""), "Bob");
    EXPECT_EQ(file().read_real("keybinding", "left", 0), 37);
    EXPECT_EQ(file().read_real("keybinding", "up", 0), 87);
}

}  // namespace
