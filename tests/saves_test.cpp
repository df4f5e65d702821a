/*
 * Checks saving and loading from the path table and the seal, through the player, interface and
 * map files, up to whole slots and the runners that work over several frames. A typical test fills
 * the globals, writes with the game's own functions, resets or changes the globals, then loads and
 * compares. The player file commits a save: map files written after the last commit give way to
 * the committed ones. Two numbers guard it: player_slot is where a write goes, player_file_slot is
 * where the record in memory came from, and a write needs them equal. Grid cells are 32 px wide,
 * two to a map tile each way, so x = 300 falls in column 9.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/gui_file.hpp"
#include "core/leave_world.hpp"
#include "core/load_game.hpp"
#include "core/map_files.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "core/save_paths.hpp"
#include "core/scenes.hpp"
#include "core/settings_file.hpp"
#include "data/creatures.hpp"
#include "data/map_records.hpp"
#include "engine/files.hpp"
#include "engine/ini.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "game/button_action.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/game_menu.hpp"
#include "items/drop_item.hpp"
#include "items/ground_item.hpp"
#include "tests/saves_support.hpp"
#include "tests/support/debug_log_lines.hpp"
#include "tests/support/test_world.hpp"
#include "world/item_tag.hpp"
#include "world/map_grids.hpp"
#include "world/map_population.hpp"
#include "world/map_streaming.hpp"
#include "world/map_thing.hpp"
#include "world/map_write_back.hpp"

namespace {

using engine::Row;
using engine::Value;
using saves_test::file_text;
using saves_test::put_file;
using saves_test::SavesTest;
using test_support::log_mentions;
using world_test::cell_at;
using world_test::thing_of;

// Each number counts within its own kind of record: 1 is a resource, 6 an object and 80 an item,
// so the same number under another kind names something else.
constexpr int dying_tree = 1;
constexpr int campfire = 6;
constexpr int rabbit = data::creature_kind::rabbit;
constexpr int apple = 80;

// Looked up at each call and not kept in a constant, because each test has a temporary data folder
// of its own.
std::string player_path() {
    return player_save_file_locations(0).player_file;
}

// Column 0 is the map's info file, 1 its terrain and 2 its resources, as the path table below
// spells out.
std::string map_path(int location, int column) {
    return player_save_file_locations(0).map_file(location, column);
}

// The body of a sealed file, parsed.
engine::IniFile sealed_ini(const std::string& path) {
    // EXPECT and not ASSERT in here: a gtest ASSERT returns from the function without a value,
    // which does not compile in one that returns something.
    std::string body, serial;
    EXPECT_TRUE(unseal_save_text(file_text(path), body, serial));
    engine::IniFile ini;
    EXPECT_TRUE(ini.from_text(body));
    return ini;
}

// ---- the path table ----

struct PathCase {
    int slot, location, column;
    const char* file;  // "" for no path
};

// Joins the fixture with the parameter interface, since the expected paths need the data folder
// that SetUp has set.
class PathTable : public SavesTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTable, NamesEveryFileOfASlot) {
    const PathCase& c = GetParam();
    const FileLocation table = player_save_file_locations(c.slot);
    const std::string& path = table.map_file(c.location, c.column);
    if (std::string_view(c.file).empty()) {
        EXPECT_EQ(path, "");
    } else {
        EXPECT_EQ(path, engine::path_join(dir, "save_data", "player_" + std::to_string(c.slot), c.file));
    }
}

// The cases sit on the edges of the ranges. Location 2 is the overworld, 3 to 20 are dungeons and
// 21 to 30 caves, and the number in the file name is the location minus 3: 20 gives 17, 21 gives
// 18, 30 gives 27. Locations 1 and 31, column 3, and slots 3 and -1 lie just outside and give no
// path.
INSTANTIATE_TEST_SUITE_P(
    Maps, PathTable,
    ::testing::Values(PathCase{0, 2, 0, "world_data_map.ini"}, PathCase{2, 2, 1, "world_data_terrain.txt"},
                      PathCase{1, 2, 2, "world_data_resource.txt"}, PathCase{0, 3, 0, "dungeon_data_0.ini"},
                      PathCase{0, 20, 1, "dungeon_data_terrain_17.txt"}, PathCase{0, 21, 2, "cave_data_resource_18.txt"},
                      PathCase{0, 30, 0, "cave_data_27.ini"}, PathCase{0, 1, 0, ""}, PathCase{0, 31, 0, ""},
                      PathCase{0, 2, 3, ""}, PathCase{3, 2, 0, ""}, PathCase{-1, 2, 0, ""}));

TEST_F(SavesTest, ASlotIsOccupiedByItsPlayerFileOnly) {
    make_character();
    ASSERT_TRUE(ensure_slot_directory(1));
    EXPECT_FALSE(slot_occupied(1));  // a folder without a player file is an empty slot
    EXPECT_EQ(player_save_file_locations(0).player_file, engine::path_join(dir, "save_data/player_0/player_data.ini"));
    EXPECT_EQ(player_save_file_locations(0).gui_file, engine::path_join(dir, "save_data/player_0/gui_data.ini"));
    ASSERT_TRUE(write_player_file());
    EXPECT_TRUE(slot_occupied(0));
    // Slot 3 is one past the last slot. It has no path, and asking about it has to answer no
    // instead of failing.
    EXPECT_FALSE(slot_occupied(3));
}

// ---- sealing ----

TEST_F(SavesTest, ASealedTextReadsBackAndAnyCutOrFlippedByteIsRefused) {
    const std::string body = "[player]\nplayer_0=1\nplayer_16=Mira\n";
    const std::string text = seal_save_text(body, "00ff");
    std::string read_body, serial;
    ASSERT_TRUE(unseal_save_text(text, read_body, serial));
    EXPECT_EQ(read_body, body);
    EXPECT_EQ(serial, "00ff");
    // Starts at 1 because the empty text has its own check below. Unsealed text is accepted, so
    // this loop holds only as long as no shortened sealed text passes for an unsealed one; a seal
    // placed wholly after the body would fail here at the cut that leaves just the body.
    for (std::size_t cut = 1; cut < text.size(); ++cut)
        EXPECT_FALSE(unseal_save_text(text.substr(0, cut), read_body, serial)) << "cut at " << cut;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::string damaged = text;
        // Flips one bit, which can turn one digit into another, such as 0 into 4. The text may
        // then still look well formed, so the check has to notice the changed value and not just a
        // broken layout. Damage to the seal itself must not make the text count as unsealed
        // either.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        EXPECT_FALSE(unseal_save_text(damaged, read_body, serial)) << "flip at " << at;
    }
    EXPECT_FALSE(unseal_save_text("", read_body, serial));
    // Unsealed text (written by anything else) is taken as it is.
    ASSERT_TRUE(unseal_save_text(body, read_body, serial));
    EXPECT_EQ(read_body, body);
    EXPECT_EQ(serial, "");
}

// ---- the player file ----

TEST_F(SavesTest, TheSlotScanReadsEachSlotWithoutTouchingTheLiveCharacter) {
    make_character();
    Globals& g = globals();
    // The other counters of the new character are 0, so the score that the scan reports is 6 as
    // well.
    g.statistics[st::creatures_killed] = 6;
    g.player_array[pa::life_state] = life_dead;
    ASSERT_TRUE(write_player_file());
    ensure_slot_directory(2);
    // This text has no seal and parses well, but 77 is not a map location. The slot therefore
    // counts as occupied, because its file exists, and as unreadable.
    put_file(player_save_file_locations(2).player_file, "[player]\nplayer_24=77\n");
    // Changed after the write, so the file says Mira and the record in memory says Live. The scan
    // has to report the first and leave the second alone.
    g.player_array[pa::player_name] = "Live";
    const SlotSummary dead = scan_save_slot(0), empty = scan_save_slot(1), damaged = scan_save_slot(2);
    EXPECT_TRUE(dead.readable);
    EXPECT_EQ(dead.name, "Mira");
    EXPECT_EQ(dead.life_state, life_dead);
    EXPECT_EQ(Value(dead.statistics)[st::score], Value(6));
    EXPECT_FALSE(empty.occupied);
    EXPECT_TRUE(damaged.occupied);
    EXPECT_FALSE(damaged.readable);
    EXPECT_EQ(g.player_array[pa::player_name], Value("Live"));
}

TEST_F(SavesTest, ThePlayerFileRoundTripsTheRecordsWithTheFieldsEveryLoadSets) {
    make_character();
    Globals& g = globals();
    Value& p = g.player_array;
    // A value of its own for each field, each one the field may hold.
    for (const auto& [field, value] : std::initializer_list<std::pair<int, double>>{
             {3, 33.25}, {4, 44.5}, {5, 55.75}, {10, 10.25}, {11, -11.25}, {12, 12.25}, {13, 13.25}, {14, 1400.5},
             {15, 1500.5}, {17, 170}, {18, 18.25}, {19, 1}, {21, 1}, {25, 3}, {32, 32.25}, {34, 4}, {35, 9}, {36, 7},
             {37, 2}, {38, 14}, {39, 20}, {40, 0}, {41, 1}, {42, 1}, {43, 1}, {44, 44.25}, {45, 45.25}, {46, -46.25}})
        p[static_cast<std::size_t>(field)] = value;
    p[pa::location] = loc_cave;
    p[pa::life_state] = life_dead;
    p[pa::limb_health] = Row{25, 1, 2, 3, 4, 5};  // above the maximum: kept as it is
    p[pa::attack_damage] = 9;                     // bonuses of a moment: back to the base
    // Instance ids mean something only within one run. A load sets this one to 0 and the weather
    // instance below to noone, or they could point at an unrelated thing.
    p[pa::raft_ridden] = 100123;
    p[pa::action_flags][af::is_acting] = 1;
    // Field n holds n + 1, so the nine counters hold 1 to 9 and add up to 45. The stored score is
    // not part of that sum.
    for (int field = 0; field < st::count; ++field) g.statistics[static_cast<std::size_t>(field)] = field + 1;
    g.world_data[wd::hour] = 7;
    g.world_data[wd::minute] = 7.5;
    g.world_data[wd::weather_instance] = 100777;
    ASSERT_TRUE(write_player_file());
    // Copied before the reset, because the records they are compared with later are loaded afresh.
    const Value saved_player = g.player_array;
    const Value saved_world = g.world_data;

    // No slot is set again after this, so the load relies on the reset leaving slot 0 selected.
    reset_globals();
    scr_load_player_data();
    const Globals& l = globals();
    for (int field : {3, 4, 5, 10, 14, 17, 21, 34, 40, 41, 42, 46, pa::location, pa::life_state, pa::limb_health})
        EXPECT_EQ(l.player_array[static_cast<std::size_t>(field)], saved_player[static_cast<std::size_t>(field)]) << field;
    EXPECT_EQ(l.player_array[pa::player_name], Value("Mira"));
    EXPECT_EQ(l.player_array[pa::limb_max_health], Value(20));
    EXPECT_EQ(l.player_array[pa::attack_damage], Value(1.5));
    EXPECT_EQ(l.player_array[pa::raft_ridden], Value(0));
    EXPECT_EQ(l.player_array[pa::action_flags], Value(engine::make_row(af::count)));
    EXPECT_EQ(l.player_array[pa::facing_direction], Value(0));  // no character stood anywhere
    EXPECT_EQ(l.world_data[wd::hour], saved_world[wd::hour]);
    EXPECT_EQ(l.world_data[wd::minute], saved_world[wd::minute]);
    EXPECT_EQ(l.world_data[wd::weather_instance], Value(engine::noone));
    // The score is the sum of the nine counters, whatever it held.
    EXPECT_EQ(l.statistics[st::score], Value(45));
}

TEST_F(SavesTest, ANameCanNeitherBreakTheFileNorForgeAKey) {
    make_character();
    // Written as it is, this name would end its own line, open a second [player] section and set
    // player_24, the stored location, to 9. The filter leaves "Miraplayer": the line breaks and
    // brackets are gone, and so is everything after the tenth remaining character.
    const std::string name = "Mi\nra]\r\n[player]\nplayer_24=9 =\"x\"\\ ";
    globals().player_array[pa::player_name] = name;
    ASSERT_TRUE(write_player_file());
    engine::IniFile ini = sealed_ini(player_path());
    // The location is still the overworld, so the text in the name did not become a key.
    EXPECT_EQ(ini.read_real("player", "player_24", -1), loc_overworld);
    EXPECT_EQ(ini.sections().size(), 4u);  // player, player_extended, world_data, statistics
    // What is written is what the name filter leaves of it.
    EXPECT_EQ(ini.read_text("player", "player_16", ""), "Miraplayer");
    scr_load_player_data();
    EXPECT_EQ(globals().player_array[pa::player_name], Value("Miraplayer"));
}

TEST_F(SavesTest, SectionsFallBackOnTheirOwnAndAStoredLocationMustBeAMap) {
    // The record a character is created from, used when a file has no [player] section. The name
    // is at index 0, and the 6 at index 6 is the one that turns up as look_nose.
    const Value creation(Row{"Nox", 1, 2, 3, 4, 5, 6, 0});
    PlayerFileData data;
    // Two keys are enough for a character: the location has to be there, and fields without a key,
    // such as poisoned, take their defaults. The absent [world_data] section gives a new world.
    ASSERT_TRUE(player_file_from_text("[player]\nplayer_24=21\nplayer_3=40\n", creation, data));
    EXPECT_TRUE(data.has_character);
    EXPECT_EQ(data.player_array[pa::hunger], Value(40));
    EXPECT_EQ(data.player_array[pa::poisoned], Value(0));
    EXPECT_EQ(data.world_data, Value(new_world_data()));
    // A file without [player] is still accepted and says so through has_character. The player
    // comes from the creation record, while the hour is read from the section that is there.
    ASSERT_TRUE(player_file_from_text("[world_data]\nworld_data_4=3\n", creation, data));
    EXPECT_FALSE(data.has_character);
    EXPECT_EQ(data.player_array[pa::player_name], Value("Nox"));
    EXPECT_EQ(data.player_array[pa::look_nose], Value(6));
    EXPECT_EQ(data.world_data[wd::hour], Value(3));
    // A [player] section that is present has to hold a usable location. 31 and 1 are outside 2 to
    // 30, 2.5 is not whole, abc is no number and the empty section has none. The sixth text has a
    // good location and is refused for player_23=7. The last one has no sections at all.
    for (const char* bad : {"[player]\nplayer_24=31\n", "[player]\nplayer_24=1\n", "[player]\nplayer_24=2.5\n",
                            "[player]\nplayer_24=abc\n", "[player]\n", "[player]\nplayer_24=2\nplayer_23=7\n",
                            "not ini at all\n"})
        EXPECT_FALSE(player_file_from_text(bad, creation, data)) << bad;
}

TEST_F(SavesTest, ListsAreKeptPerMapAndNeverCarriedIntoAnotherMapOrSlot) {
    make_character();
    Globals& g = globals();
    // Slot 1 holds a character without lists, slot 0 one with both.
    g.player_slot = 1;
    g.player_file_slot = 1;
    ASSERT_TRUE(write_player_file());
    g.player_slot = 0;
    g.player_file_slot = 0;
    Row creature = data::scr_npc_template(rabbit).row();
    // Both ids belong to the running world. A load has to clear them to noone, or the creature
    // would seem to be live already and to be chasing something.
    creature[od::live_instance] = 100500;
    creature[od::current_target] = 100501;
    g.spawn_list = {creature};
    g.temp_data = {data::scr_object_template(campfire)};
    ASSERT_TRUE(write_player_file());

    scr_load_player_data();
    ASSERT_EQ(g.spawn_list.size(), 1u);
    EXPECT_EQ(g.spawn_list[0][od::live_instance], Value(engine::noone));
    EXPECT_EQ(g.spawn_list[0][od::current_target], Value(engine::noone));
    EXPECT_EQ(g.temp_data.size(), 1u);
    g.player_slot = 1;
    // The lists still hold slot 0's creature and campfire here. Slot 1 has none stored, so the
    // load has to empty them and not merely skip the missing sections.
    scr_load_player_data();
    EXPECT_TRUE(g.spawn_list.empty());
    EXPECT_TRUE(g.temp_data.empty());

    // Slot 0's character in cave 21 with nothing there: map 2's sections stay untouched.
    g.player_slot = 0;
    // The record in memory was last read from slot 1. Slot 0 is read again before it is written,
    // because write_player_file refuses a record that came from another slot.
    scr_load_player_data();
    g.player_array[pa::location] = 21;
    g.map_location = 21;
    g.spawn_list.clear();
    g.temp_data.clear();
    ASSERT_TRUE(write_player_file());
    engine::IniFile ini = sealed_ini(player_path());
    // The write keeps the sections of other maps that the old file held, and creates none for an
    // empty list. Rewriting the file from memory alone would lose map 2's lists as soon as the
    // character saved in a cave.
    EXPECT_TRUE(ini.section_exists("temp_data_2"));
    EXPECT_TRUE(ini.section_exists("spawn_list_2"));
    EXPECT_FALSE(ini.section_exists("temp_data_21"));
    EXPECT_FALSE(ini.section_exists("spawn_list_21"));
}

TEST_F(SavesTest, TheListsInMemoryAreWrittenForTheMapInMemoryAfterTheLocationMoves) {
    make_character();
    Globals& g = globals();
    g.spawn_list = {data::scr_npc_template(rabbit)};
    // A change of map has set the new location; its load has not happened yet.
    g.player_array[pa::location] = 21;
    // player_array says 21 but map_location is still 2, and the section name has to follow
    // map_location. Under 21 the rabbit would turn up in the cave and be missing from the meadow.
    ASSERT_TRUE(write_player_file());
    engine::IniFile ini = sealed_ini(player_path());
    EXPECT_TRUE(ini.section_exists("spawn_list_2"));
    EXPECT_FALSE(ini.section_exists("spawn_list_21"));
}

TEST_F(SavesTest, APlayerFileIsNeverWrittenOverWithAnotherSlotsOrADamagedFilesCharacter) {
    make_character();
    ASSERT_TRUE(write_player_file());
    const std::string before = file_text(player_path());
    // Character select has read slot 1 last; slot 0's file keeps its own character.
    globals().player_file_slot = 1;
    EXPECT_FALSE(write_player_file());
    EXPECT_EQ(file_text(player_path()), before);
    // A file that cannot be read (nor its backup) gives a stand-in, which is not saved over it.
    put_file(player_path(), "garbage");
    engine::file_delete(engine::backup_path(player_path()));
    scr_load_player_data();
    EXPECT_EQ(globals().player_file_slot, engine::noone);
    EXPECT_FALSE(write_player_file());
    EXPECT_EQ(file_text(player_path()), "garbage");
}

// ---- the interface file ----

TEST_F(SavesTest, TheInterfaceFileRoundTripsWhatTheCharacterCarries) {
    make_character();
    Globals& g = globals();
    // Inventory rows hold item, count and durability. The half in 87.5 shows that durability is
    // not cut to a whole number on its way through the file.
    g.hotbar_data[2] = Row{apple};
    g.inv_item[1] = Row{apple, 7, 87.5};
    g.inv_item[20] = Row{5, 1, 100};
    g.plr_eq[0] = Row{20, 1, 42, "/a/worn.png", "/a/attack.png"};
    g.gui_position[2] = Row{123, 45};
    g.modifier_list[0] = Row{100900, 2, 8, 11, 7, "Poison", 1.5, 2, "You have been poisoned!", 6};
    g.modifier_list[1] = Row{100901, 0, 8, 7, 7, "Legs", 0, 0, "Your Legs are damaged.", 0};
    ASSERT_TRUE(write_gui_file());
    const Value saved_poison = g.modifier_list[0];
    const std::string serial = g.gui_save_serial;

    reset_globals();
    // The serial that the interface file was sealed under is put back after the reset, so that the
    // load can recognise the file as belonging to this save.
    globals().gui_save_serial = serial;
    scr_load_gui_data();
    const Globals& l = globals();
    EXPECT_EQ(l.hotbar_data[2], Value(Row{apple}));
    EXPECT_EQ(l.inv_item[1], Value(Row{apple, 7, 87.5}));
    EXPECT_EQ(l.inv_item[20], Value(Row{5, 1, 100}));
    EXPECT_EQ(l.inv_item[2], Value(Row{0, 0, 0}));
    // Image paths come back when the character re-equips on creation.
    EXPECT_EQ(l.plr_eq[0], Value(Row{20, 1, 42, -1, -1}));
    EXPECT_EQ(l.plr_eq[3], Value(Row{0, 0, 0, -1, -1}));  // a stored empty chest gets no armour
    EXPECT_EQ(l.gui_position[2], Value(Row{123, 45}));
    // The poison row keeps its values, with an instance no live thing has; the legs row is free.
    Row poison = l.modifier_list[0].row();
    EXPECT_EQ(poison[ml::mod_instance], Value(loaded_effect_instance));
    // The instance is the one field that is meant to differ. With it put back, the whole row can
    // be compared in one step.
    poison[ml::mod_instance] = 100900;
    EXPECT_EQ(Value(poison), saved_poison);
    EXPECT_EQ(l.modifier_list[1], Value(Row{0, 0, 0, 0, 0, "", 0, 0, "", 0}));
}

TEST_F(SavesTest, ALoadRebuildsThePenaltiesOfTheRowsItBringsBack) {
    make_character();
    Globals& g = globals();
    // Cold and slowed by a freezing foot and the rain; only the cold row is stored.
    g.player_array[pa::move_penalty] = 0.8;
    g.modifier_list[0] = Row{100900, 0, 100, 5, 2004, "*Warning*", 0, 0, "Your movement has slowed from the cold!", 0};
    g.modifier_list[1] = Row{100901, 0, 100, 9, 2008, "*Warning*", 0, 0, "Your feet are freezing.", 0};
    g.modifier_list[2] = Row{100902, 0, 100, 12, 2010, "*Warning*", 0, 0, "Your movement has been slowed", 0};
    ASSERT_TRUE(write_full_save());
    SlotData slot;
    // read_slot fills a SlotData and apply_slot puts it into the globals. The move hands the data
    // over, so `slot` must not be used again before another read_slot fills it.
    ASSERT_TRUE(read_slot(0, slot));
    apply_slot(std::move(slot));
    EXPECT_DOUBLE_EQ(g.player_array[pa::move_penalty].real(), 0.2);
    EXPECT_EQ(g.modifier_list[0][ml::mod_type], Value(5));
    EXPECT_EQ(g.modifier_list[1][ml::mod_instance], Value(0));
}

TEST_F(SavesTest, WithoutAnEquipmentSectionTheLeatherChestIsWornWithoutItsBonusesYet) {
    make_character();
    // Starts at 0 so that an armour bonus added too early would show.
    globals().player_array[pa::armor_value] = 0;
    GuiFileData data;
    ASSERT_TRUE(gui_file_from_text("[inventory]\nitem_slot_1=80\nitem_num_1=2\nitem_dur_1=100\n", data));
    apply_gui_file(data);
    const Globals& g = globals();
    EXPECT_EQ(g.plr_eq[starting_armour_slot], Value(Row{17, 1, 100, -1, -1}));
    for (int slot = 0; slot < 7; ++slot) {
        if (slot == starting_armour_slot) continue;
        EXPECT_EQ(g.plr_eq[static_cast<std::size_t>(slot)][0], Value(0)) << slot;
    }
    // The character adds what it wears when it is made: a bonus added here would count twice.
    EXPECT_EQ(g.player_array[pa::armor_value], Value(0));
    // The missing equipment section does not affect the inventory, which is read as it stands.
    EXPECT_EQ(g.inv_item[1], Value(Row{80, 2, 100}));
    // A missing file is a new character: the armour, and nothing else.
    scr_load_gui_data();
    EXPECT_EQ(g.plr_eq[starting_armour_slot][0], Value(17));
    EXPECT_EQ(g.inv_item[1], Value(Row{0, 0, 0}));
}

TEST_F(SavesTest, StacksThatNameNoItemAreEmptied) {
    GuiFileData data;
    // Five entries, each spoiled in another way: item 999 does not exist, 3.5 is not whole, a
    // count of -4 is negative, hotbar item -7 does not exist, and the modifier row has a 44 in its
    // field 3. A bad entry is emptied and the file is still accepted.
    ASSERT_TRUE(gui_file_from_text("[inventory]\nitem_slot_1=999\nitem_num_1=2\nitem_slot_2=3.5\nitem_slot_3=80\n"
                                   "item_num_3=-4\n[hotbar]\nhotbar_slot_0=-7\n[modifiers]\nmodifier_0_0=5\nmodifier_0_3=44\n",
                                   data));
    for (int a = 1; a <= 3; ++a) EXPECT_EQ(data.inv_item[static_cast<std::size_t>(a)], Value(Row{0, 0, 0})) << a;
    EXPECT_EQ(data.hotbar_data[0], Value(Row{0}));
    EXPECT_EQ(data.modifier_list[0][ml::mod_instance], Value(0));
    // Counted once for each spoiled entry: three stacks, one hotbar slot and one modifier row. The
    // keys that entries 1 to 3 leave out do not add to it.
    EXPECT_EQ(data.skipped_values, 5);
}

// ---- the map files ----

TEST_F(SavesTest, AMapRoundTripsItsGridsAndSpawnPoint) {
    make_character(6, 4);
    Globals& g = globals();
    g.terrain_grid.set(3, 2, 13);
    world_test::place_resource(1, 1, dying_tree);
    world_test::place_object(4, 5, campfire);
    world_test::place_creature(9, 2, rabbit);
    // A target id from the running world, which must not come back from the file.
    cell_at(9, 2)[od::current_target] = 100444;
    cell_at(10, 6) = scr_item_template(6, 10, 6);
    g.player_array[pa::pos_x] = 300;
    g.player_array[pa::pos_y] = 200;
    ASSERT_TRUE(write_map_files());
    const engine::Grid<double> terrain = g.terrain_grid;
    engine::Grid<Value> resources = g.resource_grid;
    // The expected grid gets the same clearing that a load does; apart from this field the two
    // grids have to be equal cell for cell.
    resources.at(9, 2)->row_mut()[od::current_target] = engine::noone;

    // Moved away from 300, so that the 300 checked below can come only from the files. The grids
    // are destroyed next for the same reason.
    g.player_array[pa::pos_x] = 0;
    scr_destroy_grids();
    scr_load_map_data();
    EXPECT_EQ(g.map_location, loc_overworld);
    EXPECT_EQ(g.world_width, 6);
    EXPECT_EQ(g.world_height, 4);
    EXPECT_EQ(g.terrain_grid, terrain);
    EXPECT_EQ(g.resource_grid, resources);
    EXPECT_EQ(g.player_array[pa::pos_x], Value(300));
    EXPECT_EQ(g.player_array[pa::pos_y], Value(200));
}

TEST_F(SavesTest, TheMapInMemoryIsWrittenUnderTheLocationItWasLoadedAs) {
    make_character();
    Globals& g = globals();
    g.player_array[pa::location] = 21;  // a change of map has moved on
    ASSERT_TRUE(write_map_files());
    EXPECT_TRUE(engine::file_exists(map_path(2, 0)));
    EXPECT_FALSE(engine::file_exists(map_path(21, 0)));
    // The write above went through under location 2. This separately reports that the player's
    // location, 21, is no longer that of the map in memory.
    EXPECT_TRUE(map_save_blocked());
}

TEST_F(SavesTest, AMapThatDidNotLoadIsNeverWrittenBack) {
    make_character();
    globals().player_array[pa::location] = 5;  // never generated
    scr_load_map_data();
    // A failed load leaves no location for the map, so a later write has no file to go to. Neither
    // location 5 nor the overworld that was in memory before gets a file.
    EXPECT_EQ(globals().map_location, engine::noone);
    EXPECT_EQ(globals().grids_init, 0);
    EXPECT_FALSE(write_map_files());
    EXPECT_FALSE(engine::file_exists(map_path(5, 0)));
    EXPECT_FALSE(engine::file_exists(map_path(2, 0)));
}

struct BadMapCase {
    const char* name;
    const char* info;
    int terrain_width, terrain_height;  // of the stored terrain grid
};
// gtest finds this by argument type and prints a failing case by its name instead of its raw
// bytes.
void PrintTo(const BadMapCase& c, std::ostream* os) { *os << c.name; }

class BadMapFiles : public SavesTest, public ::testing::WithParamInterface<BadMapCase> {};

TEST_P(BadMapFiles, AreAFailedLoad) {
    const BadMapCase& c = GetParam();
    ASSERT_TRUE(ensure_slot_directory(0));
    // The info text is unsealed, which a load takes as it is, so a bad size in it has to be caught
    // by the reader's own checks.
    put_file(map_path(2, 0), c.info);
    put_file(map_path(2, 1), map_terrain_text(engine::Grid<double>(c.terrain_width, c.terrain_height, 6, -1)));
    // Twelve by eight cells fits a map of 6 x 4 tiles and no other size.
    put_file(map_path(2, 2), map_resources_text(engine::Grid<Value>(12, 8, 0.0, 0.0)));
    MapFileData data;
    EXPECT_FALSE(read_map_files(0, 2, "", data));
}

// The first four cases have an unusable size: zero, far too large, not a number, or in a section
// of another name. In the last two the size is fine but a grid disagrees with it: terrain 5 wide
// for a map 6 wide, and 12 x 8 resource cells where 6 x 5 tiles need 12 x 10.
INSTANTIATE_TEST_SUITE_P(
    Damage, BadMapFiles,
    ::testing::Values(BadMapCase{"zero_width", "[room_data]\nwidth=0\nheight=4\n", 0, 4},
                      BadMapCase{"huge", "[room_data]\nwidth=100000\nheight=4\n", 6, 4},
                      BadMapCase{"text_size", "[room_data]\nwidth=six\nheight=4\n", 6, 4},
                      BadMapCase{"no_section", "[room]\nwidth=6\nheight=4\n", 6, 4},
                      BadMapCase{"terrain_of_other_size", "[room_data]\nwidth=6\nheight=4\n", 5, 4},
                      BadMapCase{"resources_of_other_size", "[room_data]\nwidth=6\nheight=5\n", 6, 5}),
    [](const ::testing::TestParamInfo<BadMapCase>& p) { return std::string(p.param.name); });

struct CellCase {
    const char* name;
    Value stored;
    Value loaded;  // 0 for a cell that is emptied
};
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class StoredCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(StoredCells, AreKeptReLinkedOrEmptied) {
    Value cell = GetParam().stored;
    // sanitize_cell_record mends the record in place and returns false when nothing can be kept.
    // The caller then has to empty the cell, as here.
    if (!sanitize_cell_record(cell)) cell = 0.0;
    EXPECT_EQ(cell, GetParam().loaded);
}

const Row fence = data::scr_object_template(16).row();
// Takes the row by value, so the shared fence stays as it was for the other cases.
Row with(Row r, std::size_t field, Value v) {
    r[field] = std::move(v);
    return r;
}

// Records that can be mended are kept. Field 2, the live instance, becomes -4, a creature's target
// in field 8 becomes -4 too, and a flat detail's tile in field 3 becomes -1. A bundle loses just
// its bad group: the second one has no y and no count, and names item 999. Cells that hold no row,
// rows with an unknown kind or index, and rows of the wrong length or with an infinite value are
// emptied, since later code uses these fields as indexes and numbers.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredCells,
    ::testing::Values(
        CellCase{"empty", 0.0, 0.0}, CellCase{"a_number", 5.0, 0.0}, CellCase{"a_text", "tree", 0.0},
        CellCase{"dug", Row{0, 0, 0, 0}, Row{0, 0, -4, 0}},
        CellCase{"live_instance_cleared", with(fence, od::live_instance, 100321), fence},
        CellCase{"creature_forgets_its_target", Row{3, 2, 100321, 0, 0, 5, 0, 1, 100999},
                 Row{3, 2, -4, 0, 0, 5, 0, 1, -4}},
        CellCase{"flat_detail_forgets_its_tile", Row{6, 4, -4, 1234, 2}, Row{6, 4, -4, -1, 2}},
        CellCase{"bundle_keeps_sound_groups",
                 Row{1, 5, -4, "[x]1[/x][y]2[/y][i]80[/i][n]1[/n][d]100[/d][x]1[/x][i]999[/i][/d]"},
                 Row{1, 5, -4, "[x]1[/x][y]2[/y][i]80[/i][n]1[/n][d]100[/d]"}},
        CellCase{"bundle_with_a_number_for_tags", Row{1, 5, -4, 7}, 0.0},
        CellCase{"unknown_kind", Row{1, 9, -4}, 0.0}, CellCase{"kind_not_whole", Row{1, 1.5, -4}, 0.0},
        CellCase{"no_such_resource", Row{25, 1, -4}, 0.0}, CellCase{"no_such_creature", Row{23, 2, -4}, 0.0},
        CellCase{"too_short", Row{1, 1}, 0.0}, CellCase{"too_long", engine::make_row(65), 0.0},
        CellCase{"header_text", Row{"1", 1, -4}, 0.0},
        CellCase{"row_outside_storage", with(fence, 5, Row{1, 2}), 0.0},
        CellCase{"storage_too_long", with(fence, od::storage_items, engine::make_row(13)), 0.0},
        CellCase{"infinite", with(fence, 13, std::numeric_limits<double>::infinity()), 0.0}),
    [](const ::testing::TestParamInfo<CellCase>& p) { return std::string(p.param.name); });

// ---- files that a crash or damage left behind ----

TEST_F(SavesTest, ADamagedFileTakesItsBackupAndTheLogSaysSo) {
    make_character();
    Globals& g = globals();
    world_test::place_resource(1, 1, dying_tree);
    ASSERT_TRUE(write_full_save());
    // Copied between the two saves. The second save turns this state into the backup, so it is
    // what the load should give.
    const engine::Grid<Value> first = g.resource_grid;
    world_test::place_resource(2, 1, dying_tree);
    ASSERT_TRUE(write_full_save());
    // A byte of the newest resource file goes bad; its backup (the save before) is read instead.
    std::string text = file_text(map_path(2, 2));
    text[text.size() / 2] = static_cast<char>(text[text.size() / 2] ^ 1);
    put_file(map_path(2, 2), text);
    SlotData slot;
    // The backup is one save older than the other files and is still accepted, because the newest
    // copy is damaged. The load then loses the second tree but not the slot.
    ASSERT_TRUE(read_slot(0, slot));
    EXPECT_EQ(slot.map.resources, first);
    EXPECT_TRUE(log_mentions("its backup was loaded"));
}

TEST_F(SavesTest, MapFilesOfASaveCutShortGiveWayToTheCommittedOnesEvenAfterSeveralCrashes) {
    make_character();
    Globals& g = globals();
    world_test::place_resource(1, 1, dying_tree);
    ASSERT_TRUE(write_full_save());
    const engine::Grid<Value> committed = g.resource_grid;
    // Two saves in a row die after their map files, before the player file.
    const auto serials = g.map_save_serials;
    // One crash is not enough to show the danger. After the first, the newest file is uncommitted
    // and the committed one is the backup; a second write that simply turned the newest file into
    // the backup would push the committed map out.
    for (int crash = 0; crash < 2; ++crash) {
        world_test::place_resource(3 + crash, 1, dying_tree);
        ASSERT_TRUE(write_map_files());
        g.map_save_serials = serials;  // the process died: what it had not committed is gone
    }
    SlotData slot;
    ASSERT_TRUE(read_slot(0, slot));
    EXPECT_EQ(slot.map.resources, committed);
}

TEST_F(SavesTest, AMissingOrCutOffFileIsAFailedLoadOfTheSlot) {
    make_character();
    ASSERT_TRUE(write_full_save());
    SlotData slot;
    ASSERT_TRUE(read_slot(0, slot));
    for (const std::string& path : {player_path(), player_save_file_locations(0).gui_file, map_path(2, 1)}) {
        const std::string kept = file_text(path), kept_backup = file_text(engine::backup_path(path));
        engine::file_delete(path, true);
        EXPECT_FALSE(read_slot(0, slot)) << path << " missing";
        // Removing the last nine bytes breaks the seal, so the file is refused instead of being
        // read as a shorter one.
        put_file(path, kept.substr(0, kept.size() - 9));
        EXPECT_FALSE(read_slot(0, slot)) << path << " cut off";
        // Each file is put back and read once more before the next is tried, which shows that the
        // failure came from that file alone.
        put_file(path, kept);
        ASSERT_TRUE(read_slot(0, slot));
    }
}

// ---- the write-back of live things ----

// The resource grid the map file holds.
engine::Grid<Value> stored_resources() {
    // Reads with the serial held in memory, not the one in the player file, so it sees what
    // write_map_files has just written even before a player file commits it.
    MapFileData data;
    EXPECT_TRUE(read_map_files(0, 2, globals().map_save_serials[2], data));
    return data.resources;
}

TEST_F(SavesTest, ASaveWritesLiveThingsIntoTheFileAndLeavesTheLiveWorldAsItWas) {
    make_character(8, 6);
    world_test::place_resource(1, 1, dying_tree);
    world_test::place_creature(6, 2, rabbit);
    // Makes live things from the cells. Without it thing_of would find nothing, and the save would
    // have only the grid to write.
    scr_draw_map(1);
    MapThing* tree = thing_of(1, 1);
    MapThing* creature = thing_of(6, 2);
    ASSERT_TRUE(tree && creature);
    tree->object_data[od::resource_hp] = 2;
    // 300 / 32 is 9 and 200 / 32 is 6, so the creature now stands on cell (9, 6) although its
    // record is still at (6, 2). The item below, at (400, 300), falls in cell (12, 9).
    creature->x = 300;
    creature->y = 200;
    obj_ground_item* item = add_ground_item(400, 300, apple, 3, 100, 0);
    const engine::Grid<Value> live = globals().resource_grid;

    ASSERT_TRUE(write_map_files());
    const engine::Grid<Value> stored = stored_resources();
    EXPECT_EQ(stored.get(1, 1)[od::resource_hp], Value(2));
    EXPECT_EQ(stored.get(6, 2), Value(0.0));  // the creature's record moved under it
    EXPECT_EQ(stored.get(9, 6)[od::cell_pos_x], Value(300));
    EXPECT_EQ(stored.get(12, 9)[od::item_tags], Value("[x]400[/x][y]300[/y][i]80[/i][n]3[/n][d]100[/d]"));
    // The live things are written into a copy of the grid. If the save changed the live grid, the
    // item would exist both as a thing and as a bundle, and the creature's cell would no longer
    // match its grid_x.
    EXPECT_EQ(globals().resource_grid, live);
    EXPECT_TRUE(item->alive());
    EXPECT_EQ(item->saved, 0);
    EXPECT_EQ(creature->grid_x, 6);

    // Saved twice in a row, the item is in the file once.
    ASSERT_TRUE(write_map_files());
    EXPECT_EQ(stored_resources().get(12, 9)[od::item_tags], Value("[x]400[/x][y]300[/y][i]80[/i][n]3[/n][d]100[/d]"));
}

TEST_F(SavesTest, GroundItemsFindTheNextFreeCellAndShareABundle) {
    make_character(8, 6);
    world_test::place_resource(4, 4, dying_tree);
    world_test::place_resource(5, 4, dying_tree);
    world_test::place_resource(6, 4, dying_tree);
    // 130 / 32 and 131 / 32 are both 4. Columns 4, 5 and 6 of that row hold trees, so the search
    // goes on at column 4 of the next row and finds (4, 5).
    add_ground_item(130, 131, apple, 1, 100, 0);  // home (4, 4): the tree's, and the row's next two
    add_ground_item(64, 64, apple, 1, 100, 0);    // home (2, 2), free
    add_ground_item(66, 70, 5, 2, 50, 0);         // the same home, written second
    ASSERT_TRUE(write_map_files());
    const engine::Grid<Value> stored = stored_resources();
    EXPECT_EQ(stored.get(4, 5)[od::item_tags], Value("[x]130[/x][y]131[/y][i]80[/i][n]1[/n][d]100[/d]"));
    // The group added later stands in front of the one already in the cell. The two share one
    // record, and each keeps its own position.
    EXPECT_EQ(stored.get(2, 2)[od::item_tags], Value("[x]66[/x][y]70[/y][i]5[/i][n]2[/n][d]50[/d]"
                                                     "[x]64[/x][y]64[/y][i]80[/i][n]1[/n][d]100[/d]"));
    EXPECT_EQ(stored.get(4, 4)[od::record_index], Value(dying_tree));
}

TEST_F(SavesTest, AnItemAtTheMapsEdgeSearchesPastIt) {
    make_character(4, 4);
    // Home column 7 is the last; its row is full, so the item goes to the next row inside the grid.
    world_test::place_resource(7, 3, dying_tree);
    // 230 / 32 is 7 and 100 / 32 is 3. Columns 8 and 9 would be tried next but lie outside the
    // grid of 8 x 8 cells, so they have to be passed over without ending the search. The item
    // lands in (7, 4).
    add_ground_item(230, 100, apple, 1, 100, 0);
    ASSERT_TRUE(write_map_files());
    EXPECT_EQ(stored_resources().get(7, 4)[od::item_tags], Value("[x]230[/x][y]100[/y][i]80[/i][n]1[/n][d]100[/d]"));
}

TEST_F(SavesTest, AnItemNoCellTakesStaysOnTheGroundWhenHandedBack) {
    make_character(10, 10);
    // Fills a block of 4 x 8 cells around the item's home cell (0, 0), enough to cover each cell
    // the search may try.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) world_test::place_resource(x, y, dying_tree);
    obj_ground_item* item = add_ground_item(1, 1, apple, 1, 100, 0);
    // Moves the view far away, so that the item is out of sight when ground items are handed back
    // to the grid.
    view_at(5000, 5000);
    scr_free_resouces(data::free_ground_items);
    // With no cell to take it, removing the item would lose it, so it stays a live thing and is
    // not marked as saved.
    EXPECT_TRUE(item->alive());
    EXPECT_EQ(item->saved, 0);
}

// Counts single items, not cells: a bundle of two adds 2. An item that is written twice or left
// behind therefore shows in the total wherever it lies.
int stored_item_groups() {
    int groups = 0;
    const engine::Grid<Value> stored = stored_resources();
    for (const Value& cell : stored.cells())
        if (cell.is_row() && cell[od::cell_kind].whole() == data::kind_items)
            groups += static_cast<int>(parse_item_tags(cell[od::item_tags].text()).size());
    return groups;
}

TEST_F(SavesTest, APickedUpItemLeavesItsBundle) {
    make_character(8, 6);
    // Both groups lie in cell (3, 3), since 96 / 32 and 100 / 32 are 3, so the two live items have
    // the same home.
    world_test::place_bundle(3, 3, "[x]96[/x][y]96[/y][i]80[/i][n]1[/n][d]100[/d][x]100[/x][y]100[/y][i]5[/i][n]1[/n][d]9[/d]");
    scr_add_resource(3, 3);
    std::vector<engine::Instance*> items = engine::runtime().all(kinds::obj_ground_item);
    ASSERT_EQ(items.size(), 2u);
    ASSERT_TRUE(write_map_files());
    // Two and not four: the bundle that the cell already held is replaced by the live items, not
    // added to them.
    EXPECT_EQ(stored_item_groups(), 2);
    engine::runtime().destroy(items[0]);  // picked up after the save
    ASSERT_TRUE(write_map_files());
    // The item that is gone must not come back from the old bundle, so the group in the file has
    // to follow what is still live.
    EXPECT_EQ(stored_item_groups(), 1);
}

TEST_F(SavesTest, ACreatureWritesOnlyACellThatIsItsOwn) {
    make_character(8, 6);
    world_test::place_resource(5, 5, dying_tree);
    world_test::place_creature(2, 2, rabbit);
    scr_add_resource(2, 2);
    MapThing* creature = thing_of(2, 2);
    ASSERT_NE(creature, nullptr);
    // It stands on the tree's cell: its record stays home, with where it stands.
    creature->x = 170;
    creature->y = 170;
    ASSERT_TRUE(write_map_files());
    EXPECT_EQ(stored_resources().get(2, 2)[od::cell_pos_x], Value(170));
    EXPECT_EQ(stored_resources().get(5, 5)[od::record_index], Value(dying_tree));

    // Its home cell has since been taken by a campfire; moving on, it must not clear it.
    cell_at(2, 2) = data::scr_object_template(campfire);
    // Cell (9, 1) is free, so the creature is written there. Its grid_x and grid_y still say (2,
    // 2), and clearing that cell without checking whose it is would delete the campfire.
    creature->x = 300;
    creature->y = 40;
    ASSERT_TRUE(write_map_files());
    EXPECT_EQ(stored_resources().get(2, 2)[od::record_index], Value(campfire));
    EXPECT_EQ(stored_resources().get(9, 1)[od::cell_kind], Value(data::kind_creature));
    // Standing on the tree with its home taken, it goes to a free cell beside the tree, nowhere else.
    creature->x = 170;
    creature->y = 170;
    // This call writes to the live grid, unlike the saves above, and moves the creature's home
    // along with the record. That is why the checks use cell_at and the new grid_x and grid_y.
    ASSERT_TRUE(scr_save_npc_data(creature->grid_x, creature->grid_y, *creature));
    EXPECT_EQ(cell_at(2, 2)[od::record_index], Value(campfire));
    EXPECT_EQ(cell_at(5, 5)[od::record_index], Value(dying_tree));
    EXPECT_EQ(std::abs(creature->grid_x - 5) <= 1 && std::abs(creature->grid_y - 5) <= 1, true);
}

TEST_F(SavesTest, AStackInTheAirIsSavedWhereItIs) {
    make_character(8, 6);
    auto* stack = engine::runtime().create<obj_drop_item>(200, 100);
    stack->item = apple;
    stack->amount = 4;
    const engine::InstanceId id = stack->id();
    frames(3);  // on its way
    // Looked up by id, because the stack is destroyed when it lands and the pointer from create
    // would then dangle.
    const obj_drop_item* flying = engine::runtime().find<obj_drop_item>(id);
    ASSERT_NE(flying, nullptr);
    // Built from the position right now, with no frame run before the save, so the text has to
    // match exactly. The stack is expected in the file with durability 100.
    const std::string tag = map_item_tag(flying->x, flying->y, apple, 4, 100);
    ASSERT_TRUE(write_map_files());
    const engine::Grid<Value> stored = stored_resources();
    int found = 0;
    for (const Value& cell : stored.cells())
        if (cell.is_row() && cell[od::cell_kind].whole() == data::kind_items && cell[od::item_tags].text() == tag) ++found;
    EXPECT_EQ(found, 1);
    // It lands as an item of full durability, and is then saved as one, once.
    frames(60);
    EXPECT_FALSE(engine::runtime().exists(id));
    ASSERT_EQ(engine::runtime().count(kinds::obj_ground_item), 1);
    ASSERT_TRUE(write_map_files());
    EXPECT_EQ(stored_item_groups(), 1);
}

// ---- full saves, the crash backup and the application's end ----

TEST_F(SavesTest, ASlotRoundTripsWholeThroughAFullSave) {
    make_character(8, 6);
    Globals& g = globals();
    world_test::place_resource(1, 1, dying_tree);
    g.inv_item[4] = Row{apple, 5, 100};
    // The image fields hold -4 here and are -1 after the load, which shows that they are set by
    // the load and not read back.
    g.plr_eq[2] = Row{30, 1, 64, -4, -4};
    g.gui_position[0] = Row{500, 110};
    g.statistics[st::creatures_killed] = 3;
    // A slot other than 0, so that a function that falls back on slot 0 would fail here.
    g.player_slot = 2;
    g.player_file_slot = 2;
    ASSERT_TRUE(write_full_save());
    engine::IniFile settings;
    ASSERT_TRUE(settings.open(engine::path_join(dir, "game_data.ini")));
    // A full save also puts the character's name in the settings file, under a key for its slot.
    EXPECT_EQ(settings.read_text("player_data", "account_2", ""), "Mira");
    const Value player = g.player_array, stats = g.statistics, inventory = g.inv_item;
    const engine::Grid<Value> resources = g.resource_grid;
    const engine::Grid<double> terrain = g.terrain_grid;

    reset_globals();
    globals().player_slot = 2;
    SlotData slot;
    ASSERT_TRUE(read_slot(2, slot));
    apply_slot(std::move(slot));
    const Globals& l = globals();
    EXPECT_EQ(l.player_array[pa::hunger], player[pa::hunger]);
    EXPECT_EQ(l.statistics, stats);
    EXPECT_EQ(l.resource_grid, resources);
    EXPECT_EQ(l.terrain_grid, terrain);
    EXPECT_EQ(l.inv_item, inventory);
    EXPECT_EQ(l.plr_eq[2], Value(Row{30, 1, 64, -1, -1}));
    EXPECT_EQ(l.gui_position[0], Value(Row{500, 110}));
    EXPECT_EQ(l.map_location, loc_overworld);
}

TEST_F(SavesTest, TheCrashBackupIsEmptiedOnlyOnceTheMapFilesAreWritten) {
    make_character();
    Globals& g = globals();
    ASSERT_TRUE(write_full_save());
    const std::string gui_before = file_text(player_save_file_locations(0).gui_file);
    g.temp_data = {data::scr_object_template(campfire)};
    g.inv_item[1] = Row{apple, 1, 100};
    engine::file_faults::inject(engine::file_faults::Step::replace);  // the first map file cannot be put in place
    EXPECT_FALSE(write_full_save());
    engine::file_faults::clear();
    EXPECT_EQ(g.temp_data.size(), 1u);
    // The player file is written although the map files failed, and holds the placed campfire. The
    // campfire is therefore still on disk, and the list in memory is kept for the next try.
    EXPECT_TRUE(sealed_ini(player_path()).section_exists("temp_data_2"));
    // The inventory is not committed without the map it must match.
    EXPECT_EQ(file_text(player_save_file_locations(0).gui_file), gui_before);
    // With the fault cleared, the same save goes through. The map files hold the placements now,
    // so the list is emptied in memory and leaves the player file as well.
    ASSERT_TRUE(write_full_save());
    EXPECT_TRUE(g.temp_data.empty());
    EXPECT_FALSE(sealed_ini(player_path()).section_exists("temp_data_2"));
}

TEST_F(SavesTest, PlacementsSinceTheLastFullSaveSurviveAnAutosaveAndAnAbruptEnd) {
    make_character();
    Globals& g = globals();
    ASSERT_TRUE(write_full_save());
    Row placed = data::scr_object_template(campfire).row();
    // The position says where the record belongs when it is replayed: 96 / 32 is 3 and 64 / 32 is
    // 2, the cell it is set in below.
    placed[od::cell_pos_x] = 96;
    placed[od::cell_pos_y] = 64;
    g.resource_grid.set(3, 2, placed);
    g.temp_data = {placed};
    // An autosave leaves the map files alone, so the campfire reaches the disk only as a placement
    // in the player file.
    game_loop_autosave();
    // The process ends here without a word.
    reset_globals();
    SlotData slot;
    ASSERT_TRUE(read_slot(0, slot));
    EXPECT_EQ(slot.map.resources.get(3, 2), Value(0.0));
    // Replays the stored placements into the grid and writes the map files. Until then the map
    // that was read has nothing at (3, 2).
    apply_slot(std::move(slot));
    EXPECT_EQ(globals().resource_grid.get(3, 2)[od::record_index], Value(campfire));
    EXPECT_TRUE(globals().temp_data.empty());
    // The map files hold it now; the player file keeps its backup until its next save.
    EXPECT_EQ(stored_resources().get(3, 2)[od::record_index], Value(campfire));
    EXPECT_TRUE(sealed_ini(player_path()).section_exists("temp_data_2"));
    game_loop_autosave();
    EXPECT_FALSE(sealed_ini(player_path()).section_exists("temp_data_2"));
    ASSERT_TRUE(read_slot(0, slot));
    EXPECT_EQ(slot.map.resources.get(3, 2)[od::record_index], Value(campfire));
}

TEST_F(SavesTest, TheApplicationEndEmptiesTheBackupSoNoStaleCopyIsReplayed) {
    make_character();
    Globals& g = globals();
    ASSERT_TRUE(write_full_save());
    Row placed = data::scr_object_template(campfire).row();
    placed[od::cell_pos_x] = 96;
    placed[od::cell_pos_y] = 64;
    // The list holds a copy made before the fuel changes, so from here on it is older than the
    // grid. Replayed over the saved map, it would set the fire's fuel back to what it was when
    // placed.
    g.temp_data = {placed};
    placed[od::campfire_fuel] = 5;  // burnt on since it was placed
    g.resource_grid.set(3, 2, placed);
    ASSERT_TRUE(write_application_end_save());
    EXPECT_TRUE(g.temp_data.empty());
    reset_globals();
    SlotData slot;
    ASSERT_TRUE(read_slot(0, slot));
    apply_slot(std::move(slot));
    EXPECT_EQ(globals().resource_grid.get(3, 2)[od::campfire_fuel], Value(5));
}

TEST_F(SavesTest, WhileAMapChangeIsUnderWayTheApplicationEndWritesThePlayerFileOnly) {
    make_character();
    Globals& g = globals();
    ASSERT_TRUE(write_full_save());
    const std::string map_before = file_text(map_path(2, 2));
    // Added after the save, so the map file would change if the ending wrote it.
    world_test::place_resource(1, 1, dying_tree);
    g.player_array[pa::location] = 21;
    ASSERT_TRUE(write_application_end_save());
    EXPECT_EQ(file_text(map_path(2, 2)), map_before);
    EXPECT_FALSE(engine::file_exists(map_path(21, 0)));
    // The new location is saved although its map has not been loaded, and the overworld's files
    // keep their last full save.
    EXPECT_EQ(sealed_ini(player_path()).read_real("player", "player_24", 0), 21);
}

// ---- the runners ----

class SaveRunners : public SavesTest {
protected:
    // A game in play on the meadow of the test world, saved once in full.
    void play() {
        globals().player_slot = 0;
        ASSERT_EQ(test_world::enter(test_world::map_named("meadow")), "");
        frames(3);
        ASSERT_EQ(globals().ingame, 1);
        // The slot is claimed by hand: a write to slot 0 is refused unless the record in memory
        // counts as slot 0's.
        globals().player_file_slot = 0;
    }
    // Counts sleeping instances too. A pause or an open menu suspends things, and runtime().count
    // does not see those.
    static int live(int kind) { return static_cast<int>(engine::runtime().all_including_suspended(kind).size()); }
};

TEST_F(SaveRunners, ASecondSaveAskedForWhileOneRunsIsDropped) {
    play();
    scr_save_game();
    scr_save_game();
    EXPECT_EQ(live(kinds::obj_save_game), 1);
    frames(obj_save_game::delay_frames + 1);
    EXPECT_TRUE(slot_occupied(0));
    const std::string saved = file_text(player_path());
    // Waits the whole delay again, so that a second save that had been queued and not dropped
    // would have time to write.
    frames(obj_save_game::delay_frames + 1);
    EXPECT_EQ(live(kinds::obj_save_game), 0);
    EXPECT_EQ(file_text(player_path()), saved);  // written once
    // A load is refused while a save runs, and a save while a load runs.
    scr_save_game();
    scr_load_game();
    EXPECT_EQ(live(kinds::obj_load_game), 0);
}

TEST_F(SaveRunners, TheSaveRunnerWakesTheMapForTheWriteBackAndTheExitFollowsWhenAsked) {
    play();
    world_test::place_resource(2, 2, dying_tree);
    scr_add_resource(2, 2);
    MapThing* tree = thing_of(2, 2);
    ASSERT_NE(tree, nullptr);
    // Changed on the live tree alone. The 1 can reach the file only if the save finds the tree
    // while the game is paused.
    tree->object_data[od::resource_hp] = 1;
    engine::runtime().suspend_all();  // a pause
    globals().save_exit = 1;
    scr_save_game();
    frames(obj_save_game::delay_frames + 1);
    EXPECT_EQ(stored_resources().get(2, 2)[od::resource_hp], Value(1));
    // The request is used up by this save. Left at 1, it would make the next ordinary save leave
    // the game too.
    EXPECT_EQ(globals().save_exit, 0);
    EXPECT_EQ(live(kinds::obj_handle_exit), 1);
}

TEST_F(SaveRunners, AGameSavedWhileItsMenuIsOpenStaysPausedBehindIt) {
    play();
    engine::runtime().create<obj_game_menu>(0, 0);
    scr_handle_save();
    EXPECT_EQ(engine::runtime().count(kinds::obj_game_loop), 0);  // asleep
    EXPECT_EQ(engine::runtime().count(kinds::obj_game_menu), 1);
    EXPECT_EQ(engine::runtime().count(kinds::obj_mouse), 1);
}

TEST_F(SaveRunners, ALoadEntersTheSavedWorld) {
    play();
    Globals& g = globals();
    g.statistics[st::fires_lit] = 4;
    g.inv_item[3] = Row{apple, 2, 100};
    ASSERT_TRUE(write_full_save());
    // Changed after the save, so that the values checked at the end can come only from the slot.
    g.statistics[st::fires_lit] = 9;
    g.inv_item[3] = Row{0, 0, 0};
    scr_load_game();
    EXPECT_EQ(live(kinds::obj_loading_bar), 1);
    // The game counts as not in play from the moment the load starts, before any frame has run.
    EXPECT_EQ(g.ingame, 0);
    // The load reads after one delay and enters the world after another; the five extra frames
    // leave room for the scene to change and settle.
    frames(obj_load_game::load_delay_frames + obj_load_game::enter_delay_frames + 5);
    const Globals& l = globals();
    EXPECT_EQ(live(kinds::obj_load_game), 0);
    EXPECT_EQ(engine::runtime().current_scene(), room_game);
    EXPECT_EQ(l.ingame, 1);
    EXPECT_EQ(l.statistics[st::fires_lit], Value(4));
    EXPECT_EQ(l.inv_item[3], Value(Row{apple, 2, 100}));
    EXPECT_EQ(l.map_location, loc_overworld);
}

TEST_F(SaveRunners, WhileALoadIsUnderWayTheApplicationEndWritesThePlayerFileOnly) {
    play();
    ASSERT_TRUE(write_full_save());
    const std::string map_before = file_text(map_path(2, 2));
    world_test::place_resource(2, 2, dying_tree);
    scr_load_game();
    ASSERT_EQ(live(kinds::obj_load_game), 1);
    // The load has not run a frame yet, so the tree placed above is still in the grid. A full save
    // here would put it in the map file.
    ASSERT_TRUE(write_application_end_save());
    EXPECT_EQ(file_text(map_path(2, 2)), map_before);
}

TEST_F(SaveRunners, SaveAndExitRefusedWhileALoadRunsLeavesNoExitArmed) {
    play();
    ASSERT_TRUE(write_full_save());
    scr_load_game();
    auto* button = engine::runtime().create<obj_dynamic_button>(0, 0);
    button->action = act_save_and_exit;
    button_action_run(*button);
    EXPECT_EQ(live(kinds::obj_save_game), 0);
    // The button asks for a save and then an exit. As the save is refused, the exit has to be
    // called off too, or it would wait for the next save that runs.
    EXPECT_EQ(globals().save_exit, 0);
}

TEST_F(SaveRunners, ASlotThatDoesNotLoadLeavesAGameInPlayAsItWas) {
    play();
    ASSERT_TRUE(write_full_save());
    put_file(map_path(2, 2), "damaged");
    // Damaged as well, because a good backup would let the slot load.
    put_file(engine::backup_path(map_path(2, 2)), "damaged too");
    engine::runtime().create<obj_game_menu>(0, 0);
    const engine::Grid<Value> before = globals().resource_grid;
    scr_load_game();
    frames(2);
    EXPECT_EQ(live(kinds::obj_load_game), 0);
    EXPECT_EQ(live(kinds::obj_game_menu), 0);
    EXPECT_EQ(live(kinds::obj_speech_bubble), 1);
    EXPECT_EQ(globals().ingame, 1);
    // The slot is read in full before anything in the globals is replaced, so a failure part of
    // the way leaves the running world as it was. The player gets a speech bubble, and the menu is
    // closed.
    EXPECT_EQ(globals().resource_grid, before);
    EXPECT_EQ(globals().map_location, loc_overworld);
}

TEST_F(SaveRunners, ASlotThatDoesNotLoadFromTheMenuShowsTheMessageAndGoesBack) {
    globals().player_slot = 1;  // never saved
    // No frames are run after this call, so the refusal, the message and the exit have to be in
    // place when it returns.
    scr_load_game();
    EXPECT_EQ(live(kinds::obj_load_game), 0);
    // ASSERT, because the next check takes the first message from the list and would read past the
    // end of an empty one.
    ASSERT_EQ(live(kinds::obj_save_message), 1);
    EXPECT_EQ(static_cast<obj_save_message*>(engine::runtime().all(kinds::obj_save_message)[0])->text,
              "Save data corrupt or non-existant. Returning to menu.");
    EXPECT_EQ(live(kinds::obj_handle_exit), 1);
    EXPECT_NE(engine::runtime().current_scene(), room_game);
}

// ---- the item tag ----

TEST(ItemTag, IsWrittenAndReadGroupByGroup) {
    EXPECT_EQ(map_item_tag(640, 1184, 80, 1, 100), "[x]640[/x][y]1184[/y][i]80[/i][n]1[/n][d]100[/d]");
    // Positions are rounded to whole pixels, so 10.4 gives 10 and 20.5 gives 21. A durability that
    // is not whole is written with two decimals, while 100 above has none.
    EXPECT_EQ(map_item_tag(10.4, 20.5, 80, 2, 87.5), "[x]10[/x][y]21[/y][i]80[/i][n]2[/n][d]87.50[/d]");
    const auto groups = parse_item_tags("[x]1[/x][y]2[/y][i]80[/i][n]3[/n][d]87.50[/d]"
                                        "[x]5[/x][i]7[/i][n]1[/n][d]9[/d]"  // no y: skipped, steals nothing
                                        "[x]6[/x][y]7[/y][i]7[/i][n]1[/n][d]9[/d]tail");
    // Two of the three groups are kept. The middle one has no y, and must not borrow the y of the
    // group after it; the loose text at the end is ignored.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].durability, 87.5);
    EXPECT_EQ(groups[0].count, 3);
    EXPECT_EQ(groups[1].x, 6);
    EXPECT_EQ(groups[1].item, 7);
    int skipped = 0;
    EXPECT_EQ(clean_item_tags("[x]9[/x][y]9[/y][i]80[/i][n]1[/n][d]1[/d]", 8, 100, &skipped), "");
    EXPECT_EQ(skipped, 1);  // lies off a map 8 px wide
    // Item 6 in cell (20, 37) gets the cell's corner as its position: 20 * 32 = 640 and 37 * 32 =
    // 1184. It is a single item of durability 100.
    EXPECT_EQ(scr_item_template(6, 20, 37), Value(Row{6, 5, -4, "[x]640[/x][y]1184[/y][i]80[/i][n]1[/n][d]100[/d]"}));
}

TEST_F(SavesTest, HighScoresTakeTheFirstSixteenFields) {
    make_character();
    globals().player_array[pa::pos_x] = 321;
    highscore_save();
    engine::IniFile ini;
    ASSERT_TRUE(ini.open(engine::path_join(dir, "highscores.ini")));
    // pos_x is field 14, inside the range of 0 to 15 that is written. Field 16, the name, is the
    // first one left out.
    EXPECT_EQ(ini.read_real("player", "player_14", 0), 321);
    EXPECT_FALSE(ini.key_exists("player", "player_16"));
}

// ---- deleting a slot ----

TEST_F(SavesTest, DeletingASlotRemovesEveryFileAndBackupOfItOnly) {
    make_character();
    ASSERT_TRUE(write_full_save());
    ASSERT_TRUE(write_full_save());  // backups too
    Globals& g = globals();
    g.player_array[pa::location] = 21;
    // Both locations are moved to 21, so the write below adds a second map to slot 0 and the
    // deletion has to remove more than the overworld's files.
    g.map_location = 21;
    ASSERT_TRUE(write_map_files());
    // A terrain file with no info file beside it. A deletion that looked for info files first, to
    // learn which maps exist, would leave this one behind.
    put_file(map_path(5, 1), "a terrain file without its info file");
    g.player_slot = 1;
    g.player_file_slot = 1;
    ASSERT_TRUE(write_player_file());
    // The deletion goes by player_slot. player_file_slot is still 1 here, and slot 1 has to keep
    // its file.
    g.player_slot = 0;
    scr_delete_character();
    EXPECT_FALSE(slot_occupied(0));
    // The folder itself stays; what counts is that nothing is left in it.
    EXPECT_TRUE(std::filesystem::is_empty(save_slot_directory(0)));
    EXPECT_TRUE(slot_occupied(1));
}

}  // namespace
