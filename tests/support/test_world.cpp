/*
 * Turns ASCII maps into playable test worlds. enter_named picks a map by name and passes it to
 * enter, which makes fresh records, has fill_grids check the map and write the grids, prepares the
 * game scene and creates the object that enters the world. Back in enter_named, the records that
 * set this world apart are laid over the fresh ones. Everything ends up in the shared Globals and
 * the engine runtime, so the order of these steps matters: a later step may overwrite what an
 * earlier one wrote.
 */
#include "tests/support/test_world.hpp"

#include <array>
#include <span>

#include "core/enter_world.hpp"
#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/settings_file.hpp"
#include "data/creatures.hpp"
#include "data/map_records.hpp"
#include "interface/gui_reinit.hpp"
#include "items/inventory.hpp"
#include "engine/runtime.hpp"
#include "game/game_start.hpp"
#include "game/scenes.hpp"
#include "world/item_tag.hpp"
#include "world/map_grids.hpp"

namespace test_world {

namespace {

struct TerrainChar {
    char c;
    int code;
};

// Characters that are terrain in themselves. Those that put something on the ground are in
// thing_chars instead and get grass beneath them.
constexpr std::array<TerrainChar, 20> terrain_chars{{
    {' ', -1}, {',', 0},  {':', 1},  {';', 2},  {'L', 3},  {'-', 4},  {'~', 5},
    {'.', 6},  {'r', 7},  {'\'', 8},  {'%', 9},  {'f', 12}, {'*', 13}, {'=', 14},
    {'#', 15}, {'c', 17}, {'M', 18}, {'S', 21}, {'l', 22}, {'C', 25},
}};

constexpr int grass = 6;
constexpr double terrain_cell_px = 64;
// The top-left corner of the camp's loose-stacks cell (7, 8).
constexpr double camp_stand_x = 7 * terrain_cell_px, camp_stand_y = 8 * terrain_cell_px;
// A character handled in thing_record has to be listed here too, or fill_grids refuses the map as
// holding an unknown cell. '@' is listed but has no record, since it only marks the start.
constexpr std::string_view thing_chars = "tdopPBie@khHuaqEwWbsFRZmx";

// The stacks of an 'i' cell, at these offsets from the cell's corner: {dx, dy, item, count,
// durability}. Under a player standing in the cell above, all four lie within its reach.
struct LooseStack {
    // A negative dy puts the stack in the cell above, and a negative dx in the cell to the left.
    double dx, dy, item, count, durability;
};
constexpr std::array<LooseStack, 5> loose_stacks{{{-8, 2, arrow_item, 7, 100},
                                                 {24, 2, arrow_item, 5, 100},
                                                 {40, -42, rock_item, 4, 100},
                                                 {-44, -42, apple_item, 2, 100},
                                                 {-44, 2, rock_item, 8, 50}}};
// The stacks of an 'e' cell, the same way: a dagger, and a helmet that has seen use.
constexpr std::array<LooseStack, 2> kit_stacks{{{-8, 2, dagger_item, 1, 85}, {24, 2, helmet_item, 1, 60}}};
// The stacks of an 'm' cell, the same way.
constexpr std::array<LooseStack, 3> workbench_stacks{
    {{-8, 2, tree_branch_item, 3, 100}, {24, 2, rock_item, 6, 100}, {40, -42, axe_item, 16, 100}}};

// Builds the record of a loose-item cell, joining one tag per stack, in array order, into its last
// field. The tags hold world positions: for the camp's cell (7, 8) the corner is (448, 512), so
// the first loose stack lies at (440, 514) and the one at {40, -42} at (488, 470). The corner is
// reckoned with the fixed 64 px, so the stacks match their cell only while tile_size is 64 as
// well.
engine::Value bundle_of(std::span<const LooseStack> stacks, int x, int y) {
    const double cx = x * terrain_cell_px, cy = y * terrain_cell_px;
    std::string tags;
    for (const LooseStack& s : stacks) tags += map_item_tag(cx + s.dx, cy + s.dy, s.item, s.count, s.durability);
    return engine::Row{1.0, static_cast<double>(data::kind_items), -4.0, tags};
}

// What a 'k' chest holds: {slot, item, count}, each at durability 100.
struct ChestStack {
    int slot;
    double item, count;
};
constexpr std::array<ChestStack, 3> chest_stacks{{{0, rock_item, 6}, {1, arrow_item, 12}, {4, apple_item, 3}}};

// Gives the resource_grid value for one map character. Only the loose-item bundles use x and y,
// because their tags hold world positions; the other records do not depend on the cell.
engine::Value thing_record(char c, int x, int y) {
    engine::Value cell;
    switch (c) {
        case 't': return data::scr_resource_template(tree_record);
        case 'd':
            cell = data::scr_resource_template(tree_record);
            cell[od::cell_state] = data::resource_depleted;
            return cell;
        case 'o': return data::scr_resource_template(stone_record);
        case 'p': return data::scr_resource_template(crop_record);
        case 'P':
            cell = data::scr_resource_template(crop_record);
            cell[od::cell_state] = data::resource_grown;
            return cell;
        case 'B': return data::scr_object_template(beacon_record);
        case 'k':
            cell = data::scr_object_template(chest_record);
            // Item, count and durability sit in three parallel lists indexed by slot, so a stack
            // has to be written to all three. Slots that chest_stacks does not name keep what the
            // template gave them.
            for (const ChestStack& s : chest_stacks) {
                cell[od::storage_items][static_cast<std::size_t>(s.slot)] = s.item;
                cell[od::storage_counts][static_cast<std::size_t>(s.slot)] = s.count;
                cell[od::storage_durabilities][static_cast<std::size_t>(s.slot)] = 100.0;
            }
            return cell;
        case 'h': return data::scr_object_template(campfire_record);
        case 'H':
            cell = data::scr_object_template(campfire_record);
            cell[od::cell_state] = data::object_active;
            return cell;
        case 'u': return data::scr_object_template(furnace_record);
        case 'a': return data::scr_object_template(anvil_record);
        // Both letters share one template. 'q' leaves it as the template makes it, while 'E' moves
        // it to its last stage and marks it active; the two fields are set together. The well
        // below works the same way with 'w' and 'W'.
        case 'q':
        case 'E':
            cell = data::scr_object_template(bed_record);
            if (c == 'E') {
                cell[od::current_frame] = bed_stages;
                cell[od::cell_state] = data::object_active;
            }
            return cell;
        case 'w':
        case 'W':
            cell = data::scr_object_template(well_record);
            if (c == 'W') {
                cell[od::current_frame] = well_stages;
                cell[od::cell_state] = data::object_active;
            }
            return cell;
        case 'b': return data::scr_object_template(barrel_record);
        case 's': return data::scr_object_template(statue_record);
        case 'i': return bundle_of(loose_stacks, x, y);
        case 'e': return bundle_of(kit_stacks, x, y);
        case 'm': return bundle_of(workbench_stacks, x, y);
        case 'F': return data::scr_npc_template(data::creature_kind::wolf);
        case 'R': return data::scr_npc_template(data::creature_kind::rabbit);
        case 'Z': return data::scr_npc_template(data::creature_kind::bee);
        // A loose-item cell whose items were laid out long ago.
        case 'x': return engine::Row{-1.0, static_cast<double>(data::kind_items), -4.0, ""};
        // Plain terrain and '@' end here. The number is not a row, which is how fill_grids knows
        // to leave the resource cell alone.
        default: return 0.0;
    }
}

}  // namespace

// Looks among the terrain characters first, then among the things, which all stand on grass: '~'
// gives 5, 't' gives 6. When the character is unknown, code keeps the value the caller gave it.
bool terrain_of(char c, int& code) {
    for (const TerrainChar& t : terrain_chars)
        if (t.c == c) {
            code = t.code;
            return true;
        }
    if (thing_chars.find(c) != std::string_view::npos) {
        code = grass;
        return true;
    }
    return false;
}

// Works in two passes. The first only reads the map, and the globals are written once every row
// and character has passed, so a refused map leaves them as they were.
std::string fill_grids(const Map& map) {
    if (map.empty() || map.front().empty()) return "the map has no cells";
    const int width = static_cast<int>(map.front().size());
    const int height = static_cast<int>(map.size());
    for (int y = 0; y < height; ++y) {
        // The first row sets the width that the other rows have to match.
        if (static_cast<int>(map[static_cast<std::size_t>(y)].size()) != width)
            return "row " + std::to_string(y) + " is not " + std::to_string(width) + " cells long";
        for (char c : map[static_cast<std::size_t>(y)]) {
            int code = 0;
            if (!terrain_of(c, code)) return std::string("row ") + std::to_string(y) + ": unknown cell '" + c + "'";
        }
    }

    // scr_create_grids takes no size, so the width and height have to be in the globals before it
    // is called.
    Globals& g = globals();
    g.world_width = width;
    g.world_height = height;
    scr_create_grids();
    // The start is in pixels. Without an '@' it stays at the map's centre, so the 12 x 12
    // snowfield starts at (384, 384) with 64-px tiles. With one, it is the middle of that cell:
    // the yard's '@' in cell (6, 4) gives 6 * 64 + 32 = 416 and 4 * 64 + 32 = 288. If a map has
    // several, the last one read wins.
    double start_x = width * g.tile_size / 2.0, start_y = height * g.tile_size / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = map[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            int code = 0;
            // The result can be ignored here, because the first pass has already accepted every
            // character.
            terrain_of(c, code);
            g.terrain_grid.set(x, y, code);
            if (c == '@') {
                start_x = x * g.tile_size + g.tile_size / 2.0;
                start_y = y * g.tile_size + g.tile_size / 2.0;
            }
            const engine::Value cell = thing_record(c, x, y);
            // The resource grid is twice as fine as the terrain grid each way, so a thing in map
            // cell (7, 8) goes to resource cell (14, 16).
            if (cell.is_row()) g.resource_grid.set(2 * x, 2 * y, cell);
        }
    }
    // Complete records are kept and only the position in them changes, so those enter has just
    // made survive. A test that calls fill_grids alone gets fresh ones, which have to exist before
    // the position can be written.
    if (!g.player_array.is_row() || g.player_array.size() < static_cast<std::size_t>(pa::count)) prepare_records();
    g.player_array[pa::pos_x] = start_x;
    g.player_array[pa::pos_y] = start_y;
    return "";
}

void prepare_records() {
    Globals& g = globals();
    engine::Row creation = new_creation_data();
    creation[cd::chosen_name] = "Tester";
    g.player_array = new_player_array(creation);
    // The test character has been here before: the opening scene plays where a test asks for it.
    g.player_array[pa::intro_seen] = 1;
    g.world_data = new_world_data();
    g.statistics = new_statistics();
    // A row of full length counts as loaded settings and is kept, key bindings included; a shorter
    // one is replaced whole.
    if (g.game_data.size() < static_cast<std::size_t>(gd::count)) g.game_data = new_game_data();
    // The test world's character stands in for the slot's own, as a load would make it, with a new
    // character's window places.
    g.player_file_slot = g.player_slot;
    scr_reset_gui_positions();
}

std::string enter(const Map& map) {
    engine::Runtime& rt = engine::runtime();
    if (rt.in_frame()) return "a world is entered between frames";
    // The records come before the map check, so a map that fill_grids refuses still leaves a fresh
    // character behind, though the grids and the scene are untouched.
    prepare_records();
    if (std::string error = fill_grids(map); !error.empty()) return error;
    connect_game_hooks();
    // The scenes are added once; entering another world in the same runtime reuses room_game and
    // only changes its size.
    if (!rt.scene(room_game)) scr_add_scenes();
    const Globals& g = globals();
    rt.set_scene_size(room_game, g.world_width * g.tile_size, g.world_height * g.tile_size);
    rt.goto_scene(room_game);
    // This only creates the object. The caller has to run frames afterwards for the world to be
    // entered.
    rt.create<obj_enter_world>(0, 0);
    return "";
}

// The changes below have to follow enter, whose fresh records and grids would wipe them out, and
// they are made before any frame runs. A name with no branch here, such as "den" or "objects",
// keeps the plain character.
std::string enter_named(std::string_view name) {
    const Map map = map_named(name);
    if (map.empty()) return "there is no test world '" + std::string(name) + "'";
    if (std::string error = enter(map); !error.empty()) return error;
    Globals& g = globals();
    if (name == "snowfield") {
        g.world_data[wd::hour] = night_hour;
        g.world_data[wd::darkness] = 1;
    } else if (name == "camp" || name == "armoury" || name == "workshop") {
        // The character has been here before and stands at the corner of the loose stacks' cell,
        // where the camp's tests have it.
        g.player_array[pa::pos_x] = camp_stand_x;
        // Together with the line above, this replaces the '@' start at (480, 480), the centre of
        // cell (7, 7), with the corner at (448, 512).
        g.player_array[pa::pos_y] = camp_stand_y;
    } else if (name == "famished") {
        g.player_array[pa::hunger] = famished_hunger;
    } else if (name == "nightwatch") {
        g.world_data[wd::hour] = watch_hour;
        g.world_data[wd::minute] = watch_minute;
        g.world_data[wd::darkness] = 1;
        // An equipment row has five fields, the last two set to -4 here, while the inventory rows
        // written further down have three.
        g.plr_eq[0] = engine::Row{static_cast<double>(longsword_item), 1.0, 100.0, -4.0, -4.0};
        // No slot is given for the bow and arrows, and the hotbar entries are set by item number,
        // so nothing here depends on where inventory_add puts them.
        inventory_add(bow_item, 1, 100);
        inventory_add(arrow_item, watch_arrows, 100);
        hotbar_set_item(0, bow_item);
        hotbar_set_item(1, longsword_item);
    } else if (name == "dying") {
        g.player_array[pa::hunger] = 0;
        g.player_array[pa::limb_health] = engine::make_row(limb_count, 0.0);
        g.player_array[pa::limb_health][limb_head] = dying_health;
        // The overall value is the mean over the limbs. All are 0 but the head, which has 1, so it
        // is 1 / limb_count; dying_health is a double, so the fraction is not cut off.
        g.player_array[pa::overall_health] = dying_health / limb_count;
        g.inv_item[1] = engine::Row{static_cast<double>(bow_item), 1.0, dying_bow_durability};
    } else if (name == "field") {
        // A day in the field: the hoe in hand, the rod, raw meat and seeds in inventory slots 1 to 3.
        g.plr_eq[0] = engine::Row{static_cast<double>(hoe_item), 1.0, 100.0, -4.0, -4.0};
        g.inv_item[1] = engine::Row{static_cast<double>(fishing_rod_item), 1.0, 100.0};
        g.inv_item[2] = engine::Row{static_cast<double>(raw_meat_item), field_meat_count, 100.0};
        g.inv_item[3] = engine::Row{static_cast<double>(tomato_seed_item), field_seed_count, 100.0};
    } else if (name == "grove") {
        // The grove's character comes with an axe in the main hand.
        g.plr_eq[0] = engine::Row{static_cast<double>(axe_item), 1.0, 100.0, -4.0, -4.0};
    } else if (name == "yard") {
        // The first stack goes to slot 1, so the ten stacks take slots 1 to 10 and slot 0 is left
        // alone.
        for (std::size_t i = 0; i < yard_stacks.size(); ++i) {
            const auto& [item, count, durability] = yard_stacks[i];
            g.inv_item[i + 1] = engine::Row{static_cast<double>(item), static_cast<double>(count), durability};
        }
        // Grass flowers to dig, and a cave hole to lower the ladder into, east of the far end.
        g.resource_grid.set(yard_flowers_cell[0], yard_flowers_cell[1], data::scr_detail_template(flowers_record));
        // Both positions are in resource cells, two to a terrain cell: (32, 8) and (33, 8) are the
        // top-left and top-right of terrain cell (16, 4), the last grass before the shallows.
        g.resource_grid.set(yard_hole_cell[0], yard_hole_cell[1], data::scr_object_template(cave_hole_record));
    }
    return "";
}

// This list is separate from the branches of map_named, so a new map has to be added to both.
std::vector<std::string> names() {
    return {"meadow",   "camp",      "armoury",   "grove",    "den",   "objects",   "workshop",
            "island250", "snowfield", "famished", "dying", "yard", "nightwatch", "field"};
}

Map map_named(std::string_view name) {
    if (name == "meadow")
        return {
            "~~~~~~~~~~~~~~~~",
            "~--------------~",
            "~-''''''''''''-~",
            "~-'..t....t..'-~",
            "~-'..........'-~",
            "~-'.t..o..pP.'-~",
            "~-'..........'-~",
            "~-'....@.....'-~",
            "~-'..........'-~",
            "~-'..%%%..d..'-~",
            "~-'..%%%.....'-~",
            "~-'...t...B..'-~",
            "~-'..........'-~",
            "~-''''''''''''-~",
            "~--------------~",
            "~~~~~~~~~~~~~~~~",
        };
    if (name == "camp")
        return {
            "~~~~~~~~~~~~~~~~",
            "~--------------~",
            "~-''''''''''''-~",
            "~-'..........'-~",
            "~-'..t.......'-~",
            "~-'..........'-~",
            "~-'..........'-~",
            "~-'....@.....'-~",
            "~-'....i.....'-~",
            "~-'..........'-~",
            "~-'..........'-~",
            "~-'..........'-~",
            "~-'..........'-~",
            "~-''''''''''''-~",
            "~--------------~",
            "~~~~~~~~~~~~~~~~",
        };
    if (name == "objects")
        return {
            "~~~~~~~~~~~~~~~~",
            "~--------------~",
            "~-''''''''''''-~",
            "~-'..........'-~",
            "~-'..k.b.w.W.'-~",
            "~-'.....@....'-~",
            "~-'..h.H.u.a.'-~",
            "~-'..........'-~",
            "~-'..q.E.s...'-~",
            "~-'..........'-~",
            "~-'...t...p..'-~",
            "~-'....P.....'-~",
            "~-'..........'-~",
            "~-''''''''''''-~",
            "~--------------~",
            "~~~~~~~~~~~~~~~~",
        };
    // The camp with the kit, or a workbench's leavings, in place of its loose items.
    if (name == "armoury" || name == "workshop") {
        const char things = name == "armoury" ? 'e' : 'm';
        // The copy differs from the camp only in the 'i' cell, so camp_stand_x and camp_stand_y
        // fit all three worlds. Moving the camp's 'i' means changing those two constants as well.
        Map map = map_named("camp");
        for (std::string& row : map)
            for (char& c : row)
                if (c == 'i') c = things;
        return map;
    }
    if (name == "grove")
        return {
            "~~~~~~~~~~~~~~~~",
            "~--------------~",
            "~-''''''''''''-~",
            "~-'..........'-~",
            "~-'..........'-~",
            "~-'..........'-~",
            "~-'..........'-~",
            "~-'....@.....'-~",
            "~-'....ot....'-~",
            "~-'..........'-~",
            "~-'..........'-~",
            "~-'..........'-~",
            "~-'..........'-~",
            "~-''''''''''''-~",
            "~--------------~",
            "~~~~~~~~~~~~~~~~",
        };
    if (name == "field")
        return {
            // Open grass where the character stands, then a pond a rod's cast to its right.
            "~~~~~~~~~~~~",
            "~''''''''''~",
            "~'........'~",
            "~'......--'~",
            "~'...@..--'~",
            "~'...H..--'~",
            "~'........'~",
            "~'........'~",
            "~'........'~",
            "~'........'~",
            "~''''''''''~",
            "~~~~~~~~~~~~",
        };
    if (name == "den")
        return {
            "~~~~~~~~~~~~~~~~~~~~",
            "~------------------~",
            "~-''''''''''''''''-~",
            "~-'..............'-~",
            "~-'..R.......t...'-~",
            "~-'..............'-~",
            "~-'......F@......'-~",
            "~-'..............'-~",
            "~-'..Z.......t...'-~",
            "~-'..............'-~",
            "~-''''''''''''''''-~",
            "~------------------~",
            "~~~~~~~~~~~~~~~~~~~~",
        };
    if (name == "nightwatch") {
        Map map;
        const std::string edge(40, '~');
        map.push_back(edge);
        // Each inner row is 1 + 9 + 20 + 9 + 1 = 40 characters, as long as the edge rows; 22 of
        // them between two edges make the map 24 high.
        for (int row = 1; row < 23; ++row) map.push_back("~" + std::string(9, 'x') + std::string(20, '.') + std::string(9, 'x') + "~");
        map.push_back(edge);
        // The row comes first in these indices: the player is in cell (20, 12) and the wolf in
        // (21, 12).
        map[12][20] = '@';
        map[12][21] = 'F';
        return map;
    }
    if (name == "island250") return island(250);
    if (name == "snowfield")
        return {
            // The character starts at the map's centre, on the snow.
            "~~~~~~~~~~~~",
            "~..........~",
            "~.SSSSSSSS.~",
            "~.S******S.~",
            "~.S******S.~",
            "~.S******S.~",
            "~.S******S.~",
            "~.S******S.~",
            "~.S******S.~",
            "~.SSSSSSSS.~",
            "~..........~",
            "~~~~~~~~~~~~",
        };
    // These share the meadow's map; what sets them apart is the health, hunger and inventory
    // written in enter_named.
    if (name == "famished" || name == "dying") return map_named("meadow");
    if (name == "yard")
        return {
            "~~~~~~~~~~~~~~~~~~~~~~~~~~",
            "~------------------------~",
            "~-...............-~~-...-~",
            "~-...............-~~-...-~",
            "~-....@..........-~~-...-~",
            "~-...............-~~-...-~",
            "~-...............-~~-...-~",
            "~------------------------~",
            "~~~~~~~~~~~~~~~~~~~~~~~~~~",
        };
    // enter_named takes an empty map to mean that the name is unknown.
    return {};
}

// Trees stand where both coordinates divide by 3. At size 250 the land runs from 3 to 246, which
// gives 82 x 82 = 6724 trees. The size must not be negative, as it is cast to an unsigned length.
Map island(int size) {
    constexpr int frame = 3;
    Map map(static_cast<std::size_t>(size), std::string(static_cast<std::size_t>(size), '~'));
    for (int y = frame; y < size - frame; ++y)
        for (int x = frame; x < size - frame; ++x)
            map[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = (x % 3 == 0 && y % 3 == 0) ? 't' : '.';
    // With a size of 6 or less the frame leaves no land, so no '@' is placed and the map is all
    // water. Otherwise '@' replaces whatever the pattern put in the middle: at size 7 that is the
    // only land cell, a tree.
    if (size > 2 * frame) map[static_cast<std::size_t>(size / 2)][static_cast<std::size_t>(size / 2)] = '@';
    return map;
}

// Steps the runtime directly, without the platform frame that PlayerScene::frames goes through.
void run_frames(int n) {
    for (int i = 0; i < n; ++i) engine::runtime().run_frame();
}

}  // namespace test_world
