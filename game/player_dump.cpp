/*
 * Builds a JSON object about the player and hands the function that builds it to the engine's
 * dump. The object is filled in two stages. Control flags, equipment and interface visibility come
 * first and need no character; motion, animation, vitals and statistics follow only when a
 * character instance is found. Reading changes no game state here.
 */
#include "game/player_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"

namespace {

// Keeps the row's order, so an index in the JSON array is the same index in the row. Starting from
// an explicit array makes an empty row read [] and not null.
nlohmann::json reals(const engine::Value& row) {
    nlohmann::json out = nlohmann::json::array();
    for (const engine::Value& v : row.row()) out.push_back(v.real());
    return out;
}

nlohmann::json player_section() {
    const Globals& g = globals();
    const engine::Value& pa = g.player_array;
    nlohmann::json out;
    const obj_joystick* stick = engine::runtime().first<obj_joystick>();
    // Without a joystick instance stick_active reads -1.
    out["controls"] = {{"control_down", g.control_down}, {"control_tap", g.control_tap},
                       {"shift_down", g.shift_down},     {"dbl_click", g.dbl_click},
                       {"mouse_action", g.mouse_action}, {"stick_active", stick ? stick->stick_active : -1},
                       {"gui_x", g.gui_x},               {"gui_y", g.gui_y}};
    nlohmann::json equipment = nlohmann::json::array();
    // Each slot is itself a row, and only its element 0 is reported.
    for (const engine::Value& slot : g.plr_eq.row()) equipment.push_back(slot[0].real());
    out["equipment"] = equipment;
    // The game loop carries the interface's visibility.
    const obj_game_loop* loop = engine::runtime().first<obj_game_loop>();
    // Reads false both when the loop is hidden and when there is none.
    out["interface_shown"] = loop && loop->visible;

    const obj_player* p = as_player(engine::runtime().first(kinds::obj_player));
    out["exists"] = p != nullptr;
    // Everything below dereferences p. The vitals and statistics live in the globals, yet they too
    // are left out without a character.
    if (!p) return out;
    out["x"] = p->x;
    out["y"] = p->y;
    out["speed"] = p->speed();
    out["direction"] = p->direction();
    out["facing"] = p->round_dir;
    out["visible"] = p->visible;
    out["anim_state"] = p->active_state;
    out["frame_counter"] = p->a_image_index;
    out["sheet_cell"] = {p->sprite_cell_x, p->sprite_cell_y};
    out["water_depth"] = p->water_depth;
    out["grass_depth"] = p->grass_depth;
    out["keys"] = {{"up", p->Key_up}, {"down", p->Key_down}, {"left", p->Key_left}, {"right", p->Key_right},
                   {"run", p->Key_shift}};
    out["vitals"] = {{"overall_health", pa[pa::overall_health].real()},
                     {"hunger", pa[pa::hunger].real()},
                     {"energy", pa[pa::energy].real()},
                     {"warmth", pa[pa::warmth].real()},
                     {"limb_health", reals(pa[pa::limb_health])},
                     {"life_state", pa[pa::life_state].real()}};
    out["action_flags"] = reals(pa[pa::action_flags]);
    out["pos"] = {pa[pa::pos_x].real(), pa[pa::pos_y].real()};
    const engine::Value& stats = g.statistics;
    out["statistics"] = {{"seconds_alive", stats[st::seconds_alive].real()},
                         {"seconds_on_land", stats[st::seconds_on_land].real()},
                         {"seconds_in_water", stats[st::seconds_in_water].real()}};
    return out;
}

}  // namespace

void add_player_dump_section() {
    engine::add_dump_section("player", player_section);
}
