// Slot files someone else has been at: pipes, links to devices and folders where files belong,
// sealed files holding values no save writes, names of any length, a last save whose files do not
// hold together, and a slot that cannot take a new character.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "core/globals.hpp"
#include "core/gui_file.hpp"
#include "core/load_game.hpp"
#include "core/map_files.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "core/save_paths.hpp"
#include "core/settings_file.hpp"
#include "data/creatures.hpp"
#include "data/kind_numbers.hpp"
#include "data/map_records.hpp"
#include "engine/files.hpp"
#include "engine/ini.hpp"
#include "engine/runtime.hpp"
#include "tests/saves_support.hpp"
#include "tests/support/debug_log_lines.hpp"
#include "world/map_population.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Row;
using engine::Value;
using saves_test::file_text;
using saves_test::finishes_promptly;
using saves_test::put_file;
using saves_test::reseal;
using saves_test::SavesTest;
using saves_test::with_value;
using test_support::log_mentions;

constexpr int rabbit = data::creature_kind::rabbit;
// A cell of the resource grid, which has two columns per map tile: on the 6 wide map column 6 lies
// well within its 12.
constexpr int creature_x = 6, creature_y = 6;

// Shared base of the test classes here. It works on slot 0 throughout, and the parameterised
// classes add only their case type to it.
class SavesHostile : public SavesTest {
protected:
    // A character with a creature on its map, fully saved.
    void make_slot() {
        make_character(6, 5);
        world_test::place_creature(creature_x, creature_y, rabbit);
        // The third entry, 100, is the durability that later tests push far below 0, so the slot
        // has to hold an item.
        globals().plr_eq[starting_armour_slot] = Row{starting_armour_item, 1, 100, -1, -1};
        ASSERT_TRUE(write_full_save());
    }

    static FileLocation files() { return player_save_file_locations(0); }

    // The slot as a fresh start of the game finds it.
    engine::Result read_fresh(SlotData& slot, bool allow_previous = true) {
        // Clears what make_slot left in memory, so that the read rests on the files alone. With
        // allow_previous left true, the save before may stand in for a last save that is refused.
        reset_globals();
        return read_slot(0, slot, allow_previous);
    }

    // A set, so two listings compare equal whatever order the folder gives its entries in.
    std::set<std::string> slot_names() const {
        std::set<std::string> names;
        // Iterating over a folder that does not exist would throw, so a slot never written counts
        // as having no files.
        if (fs::is_directory(save_slot_directory(0)))
            for (const auto& entry : fs::directory_iterator(save_slot_directory(0)))
                names.insert(entry.path().filename().string());
        return names;
    }
};

// ---- files that are no regular files ----

enum class Hostile { named_pipe, link_to_zero, folder };

struct HostileCase {
    const char* name;
    Hostile kind;
    bool settings;  // game_data.ini rather than the player file
};

// GoogleTest finds this by its argument type and prints the name in failure messages instead of
// the raw bytes of the case.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

// Puts something that is no regular file at the path. The folder above must already exist.
// Whatever stood there goes first, since neither mkfifo nor the link can be made over an existing
// entry; a missing one is no error.
void make_hostile(const std::string& path, Hostile kind) {
    fs::remove(path);
    switch (kind) {
        // Opening a pipe for plain reading waits until someone opens it for writing, which nobody
        // does here, so a loader that simply opens it would hang.
        case Hostile::named_pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        // Reading from this device never reaches an end, so a loader that reads until the end of
        // the file would never finish.
        case Hostile::link_to_zero: fs::create_symlink("/dev/zero", path); break;
        case Hostile::folder: fs::create_directory(path); break;
    }
}

class HostileFile : public SavesHostile, public ::testing::WithParamInterface<HostileCase> {};

// The readers run under finishes_promptly, so a loader that blocks shows up as a failed assertion.
// For the settings a refusal means the values of a new game; for the player file it means an
// unreadable summary and a load error.
TEST_P(HostileFile, IsRefusedAtOnceWithoutWaitingOrReadingForever) {
    make_slot();
    const HostileCase& c = GetParam();
    const std::string path = c.settings ? settings_file_path() : files().player_file;
    make_hostile(path, c.kind);
    if (c.settings) {
        ASSERT_TRUE(finishes_promptly([] { scr_load_game_data(); }, path));
        EXPECT_EQ(globals().game_data, Value(new_game_data()));
        EXPECT_TRUE(log_mentions("not a regular file"));
        // The settings have no slot, backup or committed copy to check, so their cases end here.
        return;
    }
    // Declared outside the lambda so that the results can be checked once the timed run is over.
    SlotSummary summary;
    engine::Result loaded;
    // The summary, the load and the check before a save all read the player file, so one timed run
    // covers the three of them.
    ASSERT_TRUE(finishes_promptly(
        [&] {
            summary = scan_save_slot(0);
            SlotData slot;
            loaded = read_slot(0, slot);
            // The next save checks the committed copy's header before it writes.
            keep_committed_copy(path, "0123456789abcdef");
        },
        path));
    EXPECT_FALSE(summary.readable);
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error.find("not a regular file"), std::string::npos) << loaded.error;
    // The write refuses to replace it.
    EXPECT_FALSE(write_player_file());
}

INSTANTIATE_TEST_SUITE_P(SavesHostile, HostileFile,
                         ::testing::Values(HostileCase{"a named pipe for the player file", Hostile::named_pipe, false},
                                           HostileCase{"a link to /dev/zero for the player file", Hostile::link_to_zero, false},
                                           HostileCase{"a folder for the player file", Hostile::folder, false},
                                           HostileCase{"a named pipe for the settings", Hostile::named_pipe, true},
                                           HostileCase{"a link to /dev/zero for the settings", Hostile::link_to_zero, true}));

// The check compares a file's serial with that of the committed save, which needs only the header.
// The final check uses symlink_status because it looks at the link itself, while a plain exists
// would follow it to the device.
TEST_F(SavesHostile, TheCommittedCopyCheckReadsOnlyTheStartOfAFile) {
    make_slot();
    const std::string info = files().map_file(loc_overworld, map_info_column);
    // Taken from memory while the save is still whole, since the info file is about to be moved
    // away.
    const std::string committed = map_serial(globals().committed_map_serials, loc_overworld);
    // A backup of the committed save beside a file that is a link to an endless device.
    fs::rename(info, engine::backup_path(info));
    make_hostile(info, Hostile::link_to_zero);
    ASSERT_TRUE(finishes_promptly([&] { keep_committed_copy(info, committed); }));
    // Not the committed save, so it was cleared out of the way of the write that follows.
    EXPECT_FALSE(fs::exists(fs::symlink_status(info)));
}

// A text without seal lines is accepted as plain, so a seal damaged at both ends must not pass for
// one. The second half of the test makes sure that an ordinary comment on the first line is not
// mistaken for a broken seal.
TEST_F(SavesHostile, ASealWithBothItsLinesDamagedIsRefusedNotReadAsPlainText) {
    std::string text = seal_save_text("[player]\nplayer_24=2\n", "0123456789abcdef");
    // Flipping the lowest bit turns the semicolon into a colon, so the line no longer starts the
    // way a seal does.
    text[0] ^= 1;                                        // "; save " of the first line
    // Two characters on from the semicolon is the "c" of "check", which this flip turns into a
    // "g". Searching from the end finds the closing line even if the body held the same words.
    text[text.rfind("; check ") + 2] ^= 4;               // "; check " of the last
    std::string body, serial;
    EXPECT_FALSE(unseal_save_text(text, body, serial));
    // A text no seal ever touched is still read as it is.
    ASSERT_TRUE(unseal_save_text("; written by hand\n[player]\nplayer_24=2\n", body, serial));
    EXPECT_EQ(serial, "");
}

// ---- values no save writes ----

struct StoredValueCase {
    const char* name;
    int file;  // 0 the player file, 1 the interface file
    const char* key;
    const char* stored;
    // Reads the field under test out of the loaded state, which lets one test body serve fields of
    // the player, the clock, the counters, the equipment and the windows.
    std::function<double(const Globals&)> field;
    double loaded;
    // Only a piece of the expected log line; it names the key or the slot, so a message about
    // another field does not count.
    const char* logged;
};

void PrintTo(const StoredValueCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredValue : public SavesHostile, public ::testing::WithParamInterface<StoredValueCase> {};

// A value out of range in a properly sealed file is no reason to refuse the save. It is brought to
// the nearest bound, or replaced by a default when it is no number, and the log says so.
TEST_P(StoredValue, IsBroughtWithinItsFieldWithALogLine) {
    make_slot();
    const StoredValueCase& c = GetParam();
    const std::string path = c.file == 0 ? files().player_file : files().gui_file;
    // The body is changed and then sealed again, so the file passes the seal check and the value
    // itself reaches the field checks. Editing the sealed text directly would only test the seal.
    reseal(path, [&](const std::string& body) { return with_value(body, c.key, c.stored); });
    SlotData slot;
    ASSERT_TRUE(read_fresh(slot));
    // The fields are read from the globals, which read_fresh has just reset, so the slot must be
    // applied before the comparison.
    apply_slot(std::move(slot));
    EXPECT_EQ(c.field(globals()), c.loaded);
    EXPECT_TRUE(log_mentions(c.logged));
}

// Numbers go to the nearest end of their range: health 1e308 becomes 100, a body part at -5
// becomes 0. A stored text that is no number gives the field's default instead, 20 for health and
// 100 for hunger. The hair style 2147483648 is one more than a signed 32-bit integer holds, so it
// must be bounded before any such conversion.
INSTANTIATE_TEST_SUITE_P(
    SavesHostile, StoredValue,
    ::testing::Values(
        StoredValueCase{"huge health", 0, "player_1", "1e308",
                        [](const Globals& g) { return g.player_array[pa::overall_health].real(); }, 100, "player.player_1 holds 1e+308"},
        // A health that is no number is a new character's, not a dead one.
        StoredValueCase{"health no number", 0, "player_1", "nan",
                        [](const Globals& g) { return g.player_array[pa::overall_health].real(); }, 20, "player.player_1 holds no number"},
        StoredValueCase{"body part below 0", 0, "player_26_3", "-5",
                        [](const Globals& g) { return g.player_array[pa::limb_health][limb_torso].real(); }, 0, "player.player_26_3 holds -5"},
        StoredValueCase{"hair style past its choices", 0, "player_35", "2147483648",
                        [](const Globals& g) { return g.player_array[pa::look_hair_style].real(); }, 9, "player.player_35 holds"},
        StoredValueCase{"hunger empty", 0, "player_3", "",
                        [](const Globals& g) { return g.player_array[pa::hunger].real(); }, 100, "player.player_3 holds no number"},
        StoredValueCase{"clock hour far below 0", 0, "world_data_4", "-1e9",
                        [](const Globals& g) { return g.world_data[wd::hour].real(); }, 0, "world_data.world_data_4 holds"},
        StoredValueCase{"a counter below 0", 0, "statistics_data_2", "-3",
                        [](const Globals& g) { return g.statistics[st::creatures_killed].real(); }, 0, "statistics.statistics_data_2 holds -3"},
        StoredValueCase{"armour durability far below 0", 1, "eq_dur_3", "-1e308",
                        [](const Globals& g) { return g.plr_eq[starting_armour_slot][2].real(); }, 0, "equipment slot 3"},
        StoredValueCase{"a window place off the interface", 1, "x_pos_0", "1e308",
                        [](const Globals& g) { return g.gui_position[0][0].real(); }, 800, "object_position.x_pos_0 holds"}));

// The limit here comes from the creature's own record, not from a fixed number, so the loader has
// to look up the kind in the cell to bound its health.
TEST_F(SavesHostile, ACreaturesHealthPastItsKindsIsBroughtDown) {
    make_slot();
    // Works on a grid of its own, whose text is then put into the saved file in place of the old
    // body.
    engine::Grid<Value> grid = globals().resource_grid;
    (*grid.at(creature_x, creature_y))[od::current_health] = 1e308;
    const std::string body = map_resources_text(grid);
    // The old body is ignored and replaced as a whole, while the file still gets a valid seal.
    reseal(files().map_file(loc_overworld, map_resource_column), [&](const std::string&) { return body; });
    SlotData slot;
    ASSERT_TRUE(read_fresh(slot));
    EXPECT_EQ(slot.map.resources.get(creature_x, creature_y)[od::current_health].real(),
              data::creature_record(rabbit)->npc_max_health);
    EXPECT_TRUE(log_mentions("brought within"));
}

// The other side of the loading tests: the live state itself holds the bad values, and the writers
// must bound them before they reach the disk. The files are read back as raw keys, because going
// through the loaders would bound the values again and hide what was written.
TEST_F(SavesHostile, NothingOutOfRangeIsWritten) {
    make_character(6, 5);
    world_test::place_creature(creature_x, creature_y, rabbit);
    Globals& g = globals();
    g.plr_eq[starting_armour_slot] = Row{starting_armour_item, 1, 100, -1, -1};
    g.player_array[pa::overall_health] = 1e308;
    g.player_array[pa::limb_health][limb_head] = -5;
    g.player_array[pa::look_hair_style] = 2147483648.0;
    g.player_array[pa::player_name] = std::string(100000, 'N');
    g.world_data[wd::hour] = -1e9;
    g.plr_eq[starting_armour_slot][2] = -1e308;
    g.gui_position[1] = Row{1e308, -1e308};
    (*g.resource_grid.at(creature_x, creature_y))[od::current_health] = 1e308;
    ASSERT_TRUE(write_full_save());

    // Uses EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
    // return the ini.
    auto sealed = [](const std::string& path) {
        std::string body, serial;
        EXPECT_TRUE(unseal_save_text(file_text(path), body, serial));
        engine::IniFile ini;
        EXPECT_TRUE(ini.from_text(body));
        return ini;
    };
    const engine::IniFile player = sealed(files().player_file);
    // The fallback of -1 is none of the expected values, so a key missing from the file fails the
    // check instead of passing as 0.
    EXPECT_EQ(player.read_real("player", "player_1", -1), 100);
    EXPECT_EQ(player.read_real("player", "player_26_0", -1), 0);
    EXPECT_EQ(player.read_real("player", "player_35", -1), 9);
    EXPECT_EQ(player.read_text("player", "player_16", ""), "NNNNNNNNNN");
    EXPECT_EQ(player.read_real("world_data", "world_data_4", -1), 0);
    const engine::IniFile gui = sealed(files().gui_file);
    EXPECT_EQ(gui.read_real("equipment", "eq_dur_3", -1), 0);
    // The window at 1e308 and -1e308 is brought to the edges of its area, 800 across and 0 down.
    EXPECT_EQ(gui.read_real("object_position", "x_pos_1", -1), 800);
    EXPECT_EQ(gui.read_real("object_position", "y_pos_1", -1), 0);
    MapFileData map;
    ASSERT_TRUE(read_map_files(0, loc_overworld, "", map));
    EXPECT_EQ(map.fitted_values, 0);  // the file already held the bounded value
    EXPECT_EQ(map.resources.get(creature_x, creature_y)[od::current_health].real(),
              data::creature_record(rabbit)->npc_max_health);
}

// ---- names ----

struct NameCase {
    const char* name;
    bool settings;  // a slot name in game_data.ini rather than the player file's name
    // A string of its own, since some cases build names of 100000 characters.
    std::string stored;
    const char* loaded;
    const char* logged;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredName : public SavesHostile, public ::testing::WithParamInterface<NameCase> {};

// Names reach the game by two ways, the settings file and the player file, and both must end up
// with what character creation would have allowed: only permitted characters, and no more than 10
// of them.
TEST_P(StoredName, GoesThroughTheFilterAndLengthOfCreation) {
    make_slot();
    const NameCase& c = GetParam();
    if (c.settings) {
        // The settings are edited through the ini class and saved, with no seal to renew, unlike
        // the player file below.
        engine::IniFile ini;
        ASSERT_TRUE(ini.open(settings_file_path()));
        ASSERT_TRUE(ini.write_text("player_data", "account_1", c.stored));
        ASSERT_TRUE(ini.save());
        scr_load_game_data();
        EXPECT_EQ(globals().game_data[gd::slot_name_1], Value(c.loaded));
    } else {
        reseal(files().player_file, [&](const std::string& body) { return with_value(body, "player_16", c.stored); });
        // Character select's card and the load take the same name.
        EXPECT_EQ(scan_save_slot(0).name, c.loaded);
        SlotData slot;
        ASSERT_TRUE(read_fresh(slot));
        EXPECT_EQ(slot.player.player_array[pa::player_name], Value(c.loaded));
    }
    EXPECT_TRUE(log_mentions(c.logged));
}

// Filtering comes before cutting. "  Bo<b>Ri  " loses its spaces and angle brackets and keeps B,
// o, b, R and i, which is why its log line speaks of 5. A name with nothing permitted in it loads
// as empty and does not make the file fail.
INSTANTIATE_TEST_SUITE_P(
    SavesHostile, StoredName,
    ::testing::Values(NameCase{"a long name", false, std::string(100000, 'a'), "aaaaaaaaaa", "cut to the 10"},
                      NameCase{"a name of nothing allowed", false, "\xc3\xa9\xc3\xa8!?", "", "left empty"},
                      NameCase{"a name with what creation never lets in", false, "  Bo<b>Ri  ", "BobRi", "cut to the 5"},
                      NameCase{"a long slot name", true, std::string(100000, 'z'), "zzzzzzzzzz", "cut to the 10"},
                      NameCase{"a slot name of nothing allowed", true, "***", "", "left empty"}));

// ---- a last save whose files do not hold together ----

TEST_F(SavesHostile, ALastSaveWhoseFilesDisagreeGivesWayToTheSaveBeforeItWhole) {
    make_character(6, 5);
    Globals& g = globals();
    // The nights in the player file and the item count in the interface file carry the same number
    // in each full save, so the checks at the end can tell which save each part came from.
    g.statistics[st::nights_survived] = 1;
    g.inv_item[1] = Row{80, 1, 100};
    ASSERT_TRUE(write_full_save());
    g.statistics[st::nights_survived] = 2;
    g.inv_item[1] = Row{80, 2, 100};
    ASSERT_TRUE(write_full_save());
    // Autosaves of the player file alone commit to the same files: the backup keeps the save before.
    g.statistics[st::nights_survived] = 3;
    ASSERT_TRUE(write_player_file());
    // The second write matters: a backup that just kept the previous version of the file would now
    // hold the 3 nights of the first autosave, and the save to fall back on would be gone.
    ASSERT_TRUE(write_player_file());
    // A sealed info file of the last save whose size is not its grids'.
    reseal(files().map_file(loc_overworld, map_info_column),
           [](const std::string& body) { return with_value(body, "width", "7"); });

    SlotData slot;
    // Without leave to fall back the slot is refused, which shows that the next read succeeds
    // through the earlier save and not by accepting the mismatch.
    EXPECT_FALSE(read_fresh(slot, false));
    ASSERT_TRUE(read_fresh(slot));
    EXPECT_TRUE(log_mentions("does not hold together"));
    // Everything must come from the first save. A mix would show here as 3 nights, an item count
    // of 2 or a width of 7.
    EXPECT_EQ(slot.player.statistics[st::nights_survived], Value(1));
    EXPECT_EQ(slot.gui.inv_item[1], Value(Row{80, 1, 100}));
    EXPECT_EQ(slot.map.width, 6);
    EXPECT_EQ(slot.map.terrain.width(), 6);
}

// ---- a slot that cannot take a new character ----

struct UnwritableCase {
    const char* name;
    // A function instead of a fixed text, so that the path is worked out when the test runs, from
    // the slot's locations at that time.
    std::function<std::string(const FileLocation&)> path;
    Hostile kind;
};

void PrintTo(const UnwritableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnwritableSlot : public SavesHostile, public ::testing::WithParamInterface<UnwritableCase> {};

// The slot has no character, so it looks free, yet one of its paths cannot be written. The
// readiness check must find this out beforehand, tell the player and leave the folder as it was.
TEST_P(UnwritableSlot, RefusesANewCharacterBeforeAnythingIsWritten) {
    const UnwritableCase& c = GetParam();
    // Nothing has been saved yet, so the slot folder has to be made before anything can be put in
    // it.
    ASSERT_TRUE(ensure_slot_directory(0));
    make_hostile(c.path(files()), c.kind);
    // Taken after the odd entry is in place, so the later comparison shows only what the check
    // itself added or removed.
    const std::set<std::string> before = slot_names();
    EXPECT_FALSE(slot_occupied(0));  // character select offers it as empty
    EXPECT_FALSE(new_game_slot_ready(0));
    EXPECT_EQ(slot_names(), before);
    const auto* message = engine::runtime().first(kinds::obj_save_message);
    // Stops the test if no message was made, since the next line reads through the pointer.
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(static_cast<const obj_save_message*>(message)->text, slot_unwritable_text);
}

// The cases reach past the player file to its backup, the interface file and the terrain of the
// last cave, so a check that tried only the player file or the overworld would fail here.
INSTANTIATE_TEST_SUITE_P(
    SavesHostile, UnwritableSlot,
    ::testing::Values(
        UnwritableCase{"the player file a folder", [](const FileLocation& table) { return table.player_file; }, Hostile::folder},
        UnwritableCase{"the player file's backup a folder",
                       [](const FileLocation& table) { return engine::backup_path(table.player_file); }, Hostile::folder},
        UnwritableCase{"the interface file a named pipe", [](const FileLocation& table) { return table.gui_file; },
                       Hostile::named_pipe},
        UnwritableCase{"a cave's terrain file a link",
                       [](const FileLocation& table) { return table.map_file(loc_cave_last, map_terrain_column); },
                       Hostile::link_to_zero}));

// The opposite case, which a check that refuses everything would fail. An absent folder and an
// empty one both pass, as slot_names gives an empty set for either, but a file left over from
// trying the paths does not.
TEST_F(SavesHostile, AFreeSlotTakesANewCharacterAndKeepsNothingOfTheCheck) {
    EXPECT_TRUE(new_game_slot_ready(0));
    EXPECT_TRUE(slot_names().empty());
    EXPECT_EQ(engine::runtime().first(kinds::obj_save_message), nullptr);
}

}  // namespace
