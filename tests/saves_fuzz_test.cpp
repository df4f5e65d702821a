/*
 * Damages the files of one saved slot at random and checks that loading either refuses them with a
 * reason or yields values within bounds. A fixture fills a small map and writes it out, and mutate
 * makes one altered copy of a file's text per round. The first test keeps the seals, so damage has
 * to be noticed and a sound backup used. The second strips the seals, so that damage reaches the
 * parsers themselves. The last writes hand-made map info with huge numbers. All rounds share the
 * slot's files and the global state, so each test puts files back or rewrites them as it goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/gui_file.hpp"
#include "core/load_game.hpp"
#include "core/map_files.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "core/save_paths.hpp"
#include "data/creatures.hpp"
#include "data/map_records.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "items/ground_item.hpp"
#include "tests/saves_support.hpp"
#include "tests/support/debug_log_lines.hpp"
#include "world/map_population.hpp"

// Damaged copies of every kind of save file: cut short, bytes flipped, sections removed, values of
// the wrong type and huge values. The loaders must refuse them or load something sound, never
// crash; the sanitizer build runs the same cases.

namespace {

using engine::Row;
using engine::Value;
using saves_test::file_text;
using saves_test::put_file;
using saves_test::SavesTest;
using test_support::log_mentions;

// Rounds for each of the five files in the sealed test, 750 in all. The unsealed test runs four
// times this number, 600, spread at random over the five bodies.
constexpr int mutations_per_file = 150;

// Gives 0 for an n of 0 or 1, so asking for a position in an empty text does no harm here. The
// result is then still no valid index, which is why callers that index check for empty first.
int random_below(int n) {
    return n <= 1 ? 0 : engine::random_int(n - 1);
}

// The lines of a text, each with its line break.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // Stepping past the break keeps it in the line, and a last line without one runs to the
        // end of the text. "a\nb" gives "a\n" and "b"; an empty text gives no lines.
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// Adds no breaks of its own, since lines_of left them in the lines. Splitting and joining an
// untouched text therefore gives back the same bytes.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

// Texts put after the equals sign of a randomly chosen line. They include numbers too large for a
// double or a 64-bit integer, brackets left open, nesting far deeper than a save needs, and 5000
// digits in a row. The last one holds backslashes and letters rather than a real line break, so it
// stays on one line.
const std::vector<std::string> wrong_values{
    "abc", "", "1e400", "-1e308", "1e308", "nan", "inf", "99999999999999999999", "-0", "2.5", "[1,2",
    "{\"width\":2,\"height\":1,\"cells\":[1]}", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]",
    std::string(5000, '9'), "\"\"", "[\"text\",{\"real\":\"inf\"},[1e308,-1e308]]", "\\x00\\n[player]",
};

// One damaged copy of a text.
std::string mutate(const std::string& text) {
    // Starting from a full copy lets a case that finds nothing to damage simply break. The result
    // can then equal the input, so callers have to compare the two instead of assuming damage.
    std::string out = text;
    switch (random_below(6)) {
        case 0:  // cut short
            // The new length is below the old one for any text that is not empty, and may be 0.
            out.resize(static_cast<std::size_t>(random_below(static_cast<int>(text.size()))));
            break;
        case 1:  // bytes flipped
            // One to four flips of a single bit each. Two flips may land on the same bit and
            // cancel out, which is another way to get the text back unchanged.
            for (int n = 1 + random_below(4); n > 0 && !out.empty(); --n)
                out[static_cast<std::size_t>(random_below(static_cast<int>(out.size())))] ^=
                    static_cast<char>(1 << random_below(8));
            break;
        case 2: {  // a section removed, its lines with it
            std::vector<std::string> lines = lines_of(text), kept;
            std::vector<std::size_t> headers;
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (!lines[i].empty() && lines[i][0] == '[') headers.push_back(i);
            // Without a section there is nothing to drop, and the index drawn below would point
            // into an empty list.
            if (headers.empty()) break;
            const std::size_t drop = headers[static_cast<std::size_t>(random_below(static_cast<int>(headers.size())))];
            bool dropping = false;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (!lines[i].empty() && lines[i][0] == '[') dropping = i == drop;
                if (!dropping) kept.push_back(lines[i]);
            }
            out = joined(kept);
            break;
        }
        case 3:    // a value of the wrong type
        // Both labels share one body, so replacing a value comes up in two draws of six and the
        // other kinds of damage in one each.
        case 4: {  // or a huge one
            std::vector<std::string> lines = lines_of(text);
            if (lines.empty()) break;
            // A reference, so that the change below lands in the list that is joined again.
            std::string& line = lines[static_cast<std::size_t>(random_below(static_cast<int>(lines.size())))];
            const auto equals = line.find('=');
            if (equals == std::string::npos) break;
            const std::string value = wrong_values[static_cast<std::size_t>(random_below(static_cast<int>(wrong_values.size())))];
            // Keeps the key and the equals sign. The old line break went with the old value, so
            // one is added, or the next line would run into this one. "width=6" can become
            // "width=1e308".
            line = line.substr(0, equals + 1) + value + "\n";
            out = joined(lines);
            break;
        }
        default: {  // a number inside a grid or list made something else
            // Digits are collected from the whole text, so one in a key or in a seal line can be
            // hit as well as one in a value.
            std::vector<std::size_t> digits;
            for (std::size_t i = 0; i < out.size(); ++i)
                if (out[i] >= '0' && out[i] <= '9') digits.push_back(i);
            if (digits.empty()) break;
            const std::size_t at = digits[static_cast<std::size_t>(random_below(static_cast<int>(digits.size())))];
            static const char* pieces[] = {"\"x\"", "1e308", "-5", "[0,0]", "", ",", "]", "999999999"};
            // The bound of 8 has to match the number of pieces. Replacing the 6 of "width=60" by
            // "-5" gives "width=-50", and the empty piece just deletes the digit.
            out.replace(at, 1, pieces[random_below(8)]);
            break;
        }
    }
    return out;
}

class SavesFuzz : public SavesTest {
protected:
    // A slot with something of every kind in it, fully saved.
    void make_slot() {
        make_character(6, 5);
        Globals& g = globals();
        world_test::place_resource(1, 1, 1);
        world_test::place_object(3, 2, 9);
        world_test::place_creature(6, 6, data::creature_kind::rabbit);
        world_test::place_detail(2, 7, 6);
        globals().resource_grid.set(8, 8, scr_item_template(6, 8, 8));
        g.temp_data = {data::scr_object_template(6)};
        g.spawn_list = {data::scr_npc_template(data::creature_kind::rabbit)};
        g.inv_item[1] = Row{80, 3, 87.5};
        g.modifier_list[0] = Row{100900, 2, 8, 11, 7, "Poison", 1.5, 2, "You have been poisoned!", 6};
        // An ASSERT leaves only this function, not the test that called it, though the test is
        // still marked as failed.
        ASSERT_TRUE(write_map_files());
        ASSERT_TRUE(write_gui_file());
        ASSERT_TRUE(write_player_file());
    }

    // The order is relied on by the unsealed test, whose switch picks a parser by position:
    // player, interface, map info, map terrain, map resources.
    std::vector<std::string> paths() const {
        const FileLocation t = player_save_file_locations(0);
        return {t.player_file, t.gui_file, t.map_file(2, 0), t.map_file(2, 1), t.map_file(2, 2)};
    }

    // Reads the slot as the load runner would; when it loads, checks it is whole and makes it the
    // live state, then runs the loaders that read one file each.
    engine::Result load_slot() {
        SlotData slot;
        // The false rules out falling back to the save before, so a result here speaks only for
        // the current files and their backups.
        const engine::Result r = read_slot(0, slot, false);
        if (r) {
            EXPECT_TRUE(location_valid(slot.location));
            EXPECT_EQ(slot.map.terrain.width(), slot.map.width);
            // The resource grid has two columns for each map tile, so a map 6 wide needs 12.
            EXPECT_EQ(slot.map.resources.width(), 2 * slot.map.width);
            expect_sound(slot.player);
            apply_slot(std::move(slot));
        } else {
            EXPECT_FALSE(r.error.empty());
        }
        // These run after a refusal too, so each single-file loader also meets the damage. Nothing
        // they return is checked; they only have to come through it.
        scr_load_player_data();
        scr_load_gui_data();
        scr_load_map_data();
        return r;
    }

    // Whatever a damaged file held, what loads keeps to the bounds of its fields.
    static void expect_sound(const PlayerFileData& p) {
        const Value player(p.player_array);
        // Comparisons with a value that is no number are false, so these bounds catch that as well
        // as numbers out of range.
        EXPECT_GE(player[pa::overall_health].real(), 0);
        EXPECT_LE(player[pa::overall_health].real(), 100);
        for (int limb = 0; limb < limb_count; ++limb) EXPECT_LE(player[pa::limb_health][static_cast<std::size_t>(limb)].real(), 100);
        EXPECT_LE(player[pa::player_name].text().size(), 10u);
        for (int field = pa::look_body; field <= pa::look_nose; ++field) EXPECT_TRUE(engine::whole_in(player[static_cast<std::size_t>(field)].real(), 0, 20)) << field;
        EXPECT_TRUE(engine::whole_in(Value(p.world_data)[wd::hour].real(), 0, 23));
        for (const Value& counter : p.statistics) EXPECT_GE(counter.real(), 0);
    }
};

// The values 0 to 2 match what random_below(3) can draw, which is what makes the cast in the test
// valid.
enum class Backup { missing, sound, damaged };

// Damages one file at a time while the other four stay sound. A sound file must load without a
// damage line, a damaged one with a sound backup must load with that line, and one with neither
// must be refused with an error naming its path.
TEST_F(SavesFuzz, DamagedSealedFilesAreRefusedOrGiveWayToTheirBackups) {
    make_slot();
    int refused = 0, from_backup = 0;
    for (const std::string& path : paths()) {
        const std::string sound = file_text(path);
        for (int n = 0; n < mutations_per_file; ++n) {
            const std::string damaged = mutate(sound);
            put_file(path, damaged);
            const auto backup = static_cast<Backup>(random_below(3));
            const std::string backup_text = backup == Backup::sound ? sound : mutate(sound);
            if (backup == Backup::missing) engine::file_delete(engine::backup_path(path));
            else put_file(engine::backup_path(path), backup_text);
            // Clears lines of earlier rounds, which name the same path and would otherwise satisfy
            // or spoil the log checks.
            engine::debug_log_clear();
            const engine::Result r = load_slot();
            const std::string line = "Save file " + path + " damaged";
            const bool main_sound = damaged == sound;
            // Judged by the text, not by the drawn kind, because a backup meant to be damaged may
            // have come out of mutate unchanged.
            const bool backup_sound = backup != Backup::missing && backup_text == sound;
            if (main_sound) {
                EXPECT_TRUE(r) << path << " case " << n << ": " << r.error;
                EXPECT_FALSE(log_mentions(line)) << path << " case " << n;
            } else if (backup_sound) {
                ++from_backup;
                EXPECT_TRUE(r) << path << " case " << n << ": " << r.error;
                EXPECT_TRUE(log_mentions(line)) << path << " case " << n;
            } else {
                ++refused;
                EXPECT_FALSE(r) << path << " case " << n;
                EXPECT_NE(r.error.find(path), std::string::npos) << path << " case " << n << ": " << r.error;
            }
            // The failure mark lasts for the rest of the test, so after one failure every later
            // file gets a single round.
            if (::testing::Test::HasFailure()) break;
        }
        // File and backup both go back to sound, so that the next file's results depend on its own
        // damage alone.
        put_file(path, sound);
        put_file(engine::backup_path(path), sound);
    }
    // Both outcomes came up, for every kind of file.
    EXPECT_GT(refused, mutations_per_file);
    // The counts run over all five files. Of 750 rounds about 250 draw a sound backup, and some of
    // those have an unchanged main file, which still normally leaves more than 150.
    EXPECT_GT(from_backup, mutations_per_file);
}

TEST_F(SavesFuzz, DamagedUnsealedFilesNeverCrashTheLoaders) {
    make_slot();
    std::vector<std::string> bodies;
    for (const std::string& path : paths()) {
        std::string body, serial;
        ASSERT_TRUE(unseal_save_text(file_text(path), body, serial));
        bodies.push_back(body);
        // With the backups gone, no sound copy can stand in for a damaged file.
        engine::file_delete(engine::backup_path(path));
    }
    // Each body on its own through its parser, and whole sets of damaged unsealed files (as other
    // tools might write them) through the load.
    const Value creation(new_creation_data());
    for (int n = 0; n < mutations_per_file * 4; ++n) {
        const std::size_t kind = static_cast<std::size_t>(random_below(static_cast<int>(bodies.size())));
        const std::string damaged = mutate(bodies[kind]);
        PlayerFileData player;
        GuiFileData gui;
        MapFileData map;
        // The terrain and resource parsers run here without the info file, so the map gets the 6
        // by 5 size of the slot beforehand.
        map.width = 6;
        map.height = 5;
        // Whether a parser accepts the text is not checked, as either answer is allowed.
        switch (kind) {
            case 0: player_file_from_text(damaged, creation, player); break;
            case 1: gui_file_from_text(damaged, gui); break;
            case 2: map_info_from_text(damaged, map); break;
            case 3: map_terrain_from_text(damaged, map); break;
            default: map_resources_from_text(damaged, map); break;
        }
        const std::vector<std::string> files = paths();
        // Every file is written again each round, which also undoes the damage of the round
        // before.
        for (std::size_t f = 0; f < files.size(); ++f) put_file(files[f], f == kind ? damaged : bodies[f]);
        load_slot();
    }
}

TEST_F(SavesFuzz, HugeValuesInAWellFormedFileAreRefusedOrBounded) {
    make_slot();
    const FileLocation t = player_save_file_locations(0);
    const std::string info = t.map_file(2, 0);
    struct Case {
        const char* body;
        bool loads;
    };
    // The third case keeps the true 6 by 5 size, so it still fits the grid files on disk, and puts
    // only the spawn point far outside.
    for (const Case& c : {Case{"[room_data]\nwidth=1e9\nheight=1e9\n", false}, Case{"[room_data]\nwidth=1025\nheight=5\n", false},
                          Case{"[room_data]\nwidth=6\nheight=5\nmap_spawn_x=1e308\nmap_spawn_y=-1e308\n", true}}) {
        put_file(info, c.body);
        engine::file_delete(engine::backup_path(info));
        // Drops the serials held in memory since make_slot saved, because the hand-written info
        // file carries none.
        globals().map_save_serials.clear();
        scr_load_map_data();
        if (!c.loads) {
            EXPECT_EQ(globals().map_location, engine::noone) << c.body;
            EXPECT_EQ(globals().world_width, 0) << c.body;
            continue;
        }
        ASSERT_EQ(globals().map_location, loc_overworld) << c.body;
        EXPECT_EQ(globals().world_width, 6) << c.body;
        // The spawn is brought to the nearest edge: 64 units a tile times 6 tiles is 384 across,
        // and the far negative height becomes 0.
        EXPECT_EQ(globals().player_array[pa::pos_x].real(), 64.0 * 6) << c.body;
        EXPECT_EQ(globals().player_array[pa::pos_y].real(), 0) << c.body;
    }
}

}  // namespace
