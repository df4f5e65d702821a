/*
 * Moves the character between maps by way of the slot's files. Descent, warp and return follow one
 * order: test map_change_refused, raise map_change_pending, save the current map, and only then
 * switch pa::location and load. Descents and warps do this within one call, while the return
 * spreads it over the timer of obj_return_overworld. A load counts as started when its runner
 * exists afterwards; if it does not, stay_on puts the location back and lowers the latch.
 */
#include "world/levels.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/leave_world.hpp"
#include "core/load_game.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "core/save_paths.hpp"
#include "engine/dump.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/strings.hpp"
#include "interface/action_text.hpp"
#include "interface/fade_in.hpp"
#include "interface/feedback_color.hpp"
#include "interface/loading_bar.hpp"
#include "interface/text_log.hpp"
#include "world/generate_world.hpp"
#include "world/level_generation.hpp"
#include "world/warp_nodes.hpp"

namespace {

using engine::runtime;

constexpr double bar_width_px = 300, bar_height_px = 20;
constexpr int return_bar_stages = 4;
// The map whose warp arrives at node 0 under a title.
constexpr int warp_fortress_map = 8;
const std::array<std::string, obj_loading_bar::max_stages> return_captions{
    "Adding Trees", "Loading Npcs", "Asking wizards for help", "Praying this works", "", ""};

bool is_cave(int code) {
    return code >= loc_cave && code <= loc_cave_last;
}

bool is_dungeon(int code) {
    return code >= loc_dungeon && code <= loc_dungeon_last;
}

// The map being left must be on disk before anything else happens: the change loads the maps back
// from their files, so an unsaved map would lose everything since its last save.
bool save_before_change() {
    const engine::Result saved = write_full_save();
    if (saved) {
        if (globals().ingame == 1) {
            action_text("Game saved!", 0, color_positive);
            scr_text_log_add("Game was successfully saved!", font_default_tiny, color_positive);
        }
        return true;
    }
    engine::log_warning("Change of map refused, the map could not be saved: " + saved.error);
    scr_text_log_add("The game could not be saved!", font_default_tiny, color_alert);
    return false;
}

// Back on the map in memory after a change that could not load its target: the character's file
// names that map again and changes of map are free.
void stay_on(int location) {
    // The location goes back before the player file is written, so the file names the map the
    // character is really on.
    Globals& g = globals();
    g.player_array[pa::location] = location;
    scr_save_player_data();
    g.map_change_pending = 0;
}

bool load_runner_started() {
    return runtime().any_including_suspended(kinds::obj_load_game);
}

// The new level was made but cannot be entered, and the world left is gone already: the way back
// is the load of the map left, saved a moment ago, or the menu when even that cannot start.
void reload_map_left(int from) {
    // stay_on lowers the latch, but another load follows at once, so it is raised again to keep
    // other changes of map out.
    stay_on(from);
    globals().map_change_pending = 1;
    scr_load_game();
    if (!load_runner_started()) src_exit();
}

// Steps 2 to 4 of a descent, after the latch is set and the map left is saved.
void descend(int code, int from) {
    Globals& g = globals();
    g.player_array[pa::location] = code;
    // A level the slot already holds only needs the player file to name it. Nothing has freed the
    // map left at this point, so stay_on alone undoes a load that did not start.
    if (scr_dungeon_exists(code) == 1) {
        scr_save_player_data();
        scr_load_game();
        if (!load_runner_started()) stay_on(from);
        return;
    }
    // From here on the map left exists only in the slot's files, so later failures go through
    // reload_map_left instead of stay_on.
    scr_handle_free_memory();
    engine::rng().reseed_fresh();
    scr_dungeon_generate(code);
    // The builder may generate the level again while it looks for an exit, so the full save has to
    // wait until it has returned and its arrival point is stored.
    const ScenePoint arrival = is_cave(code) ? scr_cave_logic(code) : scr_dungeon_logic(code);
    g.player_array[pa::pos_x] = arrival.x;
    g.player_array[pa::pos_y] = arrival.y;
    if (const engine::Result saved = write_full_save(); !saved) {
        engine::log_warning("The new level could not be saved: " + saved.error);
        reload_map_left(from);
        return;
    }
    runtime().create<obj_load_game>(0, 0);
    if (!load_runner_started()) reload_map_left(from);
}

bool start_descent(int code, bool cave) {
    if (map_change_refused()) return false;
    if (cave ? !is_cave(code) : !is_dungeon(code)) {
        engine::debug_log("No " + std::string(cave ? "cave" : "dungeon level") + " has the code " + std::to_string(code));
        return false;
    }
    Globals& g = globals();
    // The latch goes up before the save and comes down here only if that save fails; after that,
    // descend and the load decide its fate.
    g.map_change_pending = 1;
    if (!save_before_change()) {
        g.map_change_pending = 0;
        return false;
    }
    // The current location is read for this argument before descend overwrites it with the target,
    // and is what a failed change returns to.
    descend(code, g.player_array[pa::location].whole());
    return true;
}

}  // namespace

bool map_change_refused() {
    return globals().map_change_pending == 1 || runtime().any_including_suspended(kinds::obj_load_game) ||
           runtime().any_including_suspended(kinds::obj_save_game);
}

int scr_dungeon_exists(int location) {
    const FileLocation files = player_save_file_locations(globals().player_slot);
    const std::string& info = files.map_file(location, map_info_column);
    if (info.empty()) return 0;
    // The backup counts too, so a level whose info file is lost but whose backup remains is not
    // generated afresh over its other files.
    return engine::file_exists(info) || engine::file_exists(engine::backup_path(info)) ? 1 : 0;
}

int free_cave_code() {
    for (int code = loc_cave_last; code >= loc_cave; --code)
        if (scr_dungeon_exists(code) == 0) return code;
    return -1;
}

int scr_cave_enter(int code) {
    return start_descent(code, true) ? 1 : 0;
}

void scr_dungeon_enter(const engine::Value& code) {
    double number = code.real();
    if (code.is_text() && !engine::real_from_text(code.text(), number)) {
        engine::debug_log("No dungeon level has the code \"" + code.text() + "\"");
        return;
    }
    // The cast drops any fraction before start_descent checks the range: 7.9 asks for level 7,
    // while 2.9 becomes 2 and is refused.
    start_descent(static_cast<int>(number), false);
}

int scr_map_warp(int code) {
    if (map_change_refused()) return 0;
    // Making a map here would store the map in memory as the target's: only maps the slot holds.
    if (scr_dungeon_exists(code) == 0) {
        engine::debug_log("No warp to map " + std::to_string(code) + ": the slot holds no such map");
        return 0;
    }
    Globals& g = globals();
    const int from = g.player_array[pa::location].whole();
    g.map_change_pending = 1;
    if (!save_before_change()) {
        g.map_change_pending = 0;
        return 0;
    }
    g.player_array[pa::location] = code;
    scr_save_player_data();
    runtime().create<obj_fade_in>(0, 0);
    if (code == warp_fortress_map) scr_node_warp(0, "The Lost Fortress", true);
    scr_load_game();
    if (!load_runner_started()) {
        stay_on(from);
        return 0;
    }
    return 1;
}

void scr_return_overworld() {
    if (map_change_refused()) return;
    // Raised before the instance is made, because its on_create does not test the latch; a second
    // call is refused from this line on.
    globals().map_change_pending = 1;
    runtime().create<obj_return_overworld>(0, 0);
}

void obj_return_overworld::on_create() {
    Globals& g = globals();
    visible = false;
    from_location = g.player_array[pa::location].whole();
    g.loading_bar = scr_create_loading_bar(bar_width_px, bar_height_px, 0, color_neutral, return_bar_stages,
                                           return_captions);
    // Nothing has been switched yet, so a failed save is undone by removing the bar, clearing its
    // handle, lowering the latch and ending before the timer is armed.
    if (!save_before_change()) {
        runtime().destroy(g.loading_bar);
        g.loading_bar = engine::noone;
        g.map_change_pending = 0;
        runtime().destroy(this);
        return;
    }
    set_timer(step_timer, switch_delay_frames);
}

void obj_return_overworld::on_timer(int n) {
    Globals& g = globals();
    if (n != step_timer) return;
    if (!switched) {
        switched = true;
        g.player_array[pa::location] = loc_overworld;
        scr_save_player_data();
        set_timer(step_timer, load_delay_frames);
    } else {
        // When the load starts, this handler leaves the latch raised and the loading bar standing,
        // and just ends itself. That is 25 frames after on_create armed the timer: 15 to the
        // switch and 10 more to here.
        runtime().create<obj_load_game>(0, 0);
        if (!load_runner_started()) {
            stay_on(from_location);
            // The sweep takes every loading bar, suspended ones included, and not just the one
            // whose handle is in g.loading_bar.
            for (engine::Instance* bar : runtime().all_including_suspended(kinds::obj_loading_bar))
                runtime().destroy(bar);
            g.loading_bar = engine::noone;
        }
        runtime().destroy(this);
    }
}

void add_levels_dump_section() {
    engine::add_dump_section("levels", [] {
        const Globals& g = globals();
        engine::Runtime& rt = runtime();
        // Stays null in the dump when no generator exists, which tells that case apart from a
        // generator still at stage 0.
        nlohmann::json generator = nullptr;
        if (const auto* gen = rt.first<obj_generate_world>())
            generator = {{"gen_stage", gen->gen_stage}, {"world_size", gen->world_size}};
        nlohmann::json bar = nullptr;
        if (const auto* b = rt.first<obj_loading_bar>())
            bar = {{"stage", b->stage}, {"stages", b->stages}, {"caption", b->caption()}};
        return nlohmann::json{{"location", g.player_array[pa::location].whole()},
                              {"map_change_pending", g.map_change_pending},
                              {"world_width", g.world_width},
                              {"world_height", g.world_height},
                              {"generator", generator},
                              {"loading_bar", bar}};
    });
}
