#include "core/enter_world.hpp"

#include <array>

#include "core/action_controls.hpp"
#include "core/admin.hpp"
#include "core/camera.hpp"
#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/handle_click.hpp"
#include "core/handle_shortcuts.hpp"
#include "core/handle_vitals.hpp"
#include "core/joystick.hpp"
#include "core/mouse.hpp"
#include "core/player_health.hpp"
#include "core/records.hpp"
#include "core/window_drag.hpp"
#include "core/world_time.hpp"
#include "creatures/night_spawner.hpp"
#include "data/map_records.hpp"
#include "data/resources.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/textures.hpp"
#include "interface/button_bar.hpp"
#include "interface/gui_reinit.hpp"
#include "interface/hotbar.hpp"
#include "interface/modifiers.hpp"
#include "interface/text_log.hpp"
#include "interface/toggle_gui.hpp"
#include "world/lighting.hpp"
#include "world/map_streaming.hpp"
#include "world/weather.hpp"

namespace {

using engine::runtime;

constexpr int beacon_record = 20;

// The creatures' step-wise steering, one setting for the whole world.
constexpr double avoid_max_turn_deg = 45;
constexpr int avoid_look_ahead_steps = 25;
constexpr double avoid_turn_step_deg = 25;

template <class T>
engine::Instance* create_if_missing() {
    return runtime().count<T>() == 0 ? runtime().create<T>(0, 0) : nullptr;
}

// One line of the essentials: a kind made when missing, or a kind still to come (no maker yet),
// which keeps its place in the order.
struct Essential {
    const char* kind_name;
    bool touch_layout_only;
    engine::Instance* (*make)();
};

// Rows 4 to 20 of the entry order; the camera, the player and the developer overlay come before
// them and the weather after.
constexpr std::array<Essential, 17> essentials{{
    {"obj_game_loop", false, create_if_missing<obj_game_loop>},
    {"obj_lighting_control", false, create_if_missing<obj_lighting_control>},
    {"obj_spawn_phantoms", false, create_if_missing<obj_spawn_phantoms>},
    {"obj_button_bar", false, create_if_missing<obj_button_bar>},
    {"obj_action_click", false, create_if_missing<obj_action_click>},
    {"obj_hotbar", false, create_if_missing<obj_hotbar>},
    {"obj_text_log", false, create_if_missing<obj_text_log>},
    {"obj_modifiers", false, create_if_missing<obj_modifiers>},
    {"obj_handle_click", false, create_if_missing<obj_handle_click>},
    {"obj_handle_shortcuts", false, create_if_missing<obj_handle_shortcuts>},
    {"obj_mouse", false, create_if_missing<obj_mouse>},
    {"obj_window_drag", false, create_if_missing<obj_window_drag>},
    {"obj_handle_world_time", false, create_if_missing<obj_handle_world_time>},
    {"obj_handle_vitals", false, create_if_missing<obj_handle_vitals>},
    {"obj_action_button", true, create_if_missing<obj_action_button>},
    {"obj_run_button", true, create_if_missing<obj_run_button>},
    {"obj_joystick", false, create_if_missing<obj_joystick>},
}};

bool lives_out_of_view(const engine::Value& cell) {
    if (!data::cell_holds_thing(cell) || runtime().exists(cell[od::live_instance].whole())) return false;
    const int record = cell[od::record_index].whole();
    const double state = cell[od::cell_state].real();
    switch (cell[od::cell_kind].whole()) {
        case data::kind_resource: {
            if (state == data::resource_depleted) return true;
            const data::ResourceRecord* r = data::resource_record(record);
            return r && r->spawn_object == kinds::obj_resource_grow_framework && state <= 0;
        }
        case data::kind_object: return record == beacon_record;
        default: return false;
    }
}

}  // namespace

void make_path_grids() {
    Globals& g = globals();
    engine::Runtime& rt = runtime();
    const double w = rt.scene_width(), h = rt.scene_height();
    g.AI_grid = std::make_unique<engine::PathGrid>(0, 0, static_cast<int>(w / ai_grid_cell_px),
                                                   static_cast<int>(h / ai_grid_cell_px), ai_grid_cell_px,
                                                   ai_grid_cell_px);
    g.water_grid = std::make_unique<engine::PathGrid>(0, 0, static_cast<int>(w / water_grid_cell_px),
                                                      static_cast<int>(h / water_grid_cell_px), water_grid_cell_px,
                                                      water_grid_cell_px);
    engine::PotentialSettings& steering = rt.potential_settings();
    steering.maxrot = avoid_max_turn_deg;
    steering.ahead = avoid_look_ahead_steps;
    steering.rotstep = avoid_turn_step_deg;
    steering.onspot = true;
}

void scr_add_game_essentials() {
    Globals& g = globals();
    engine::Runtime& rt = runtime();
    create_if_missing<obj_camera>();
    if (rt.count(kinds::obj_player) == 0)
        rt.create_kind(kinds::obj_player, g.player_array[pa::pos_x].real(), g.player_array[pa::pos_y].real());
    if (auto* camera = rt.first<obj_camera>()) {
        if (const engine::Instance* player = rt.first(kinds::obj_player)) {
            camera->x = player->x;
            camera->y = player->y;
            camera->set_timer(obj_camera::snap_timer, 1);
        }
    }
    if (g.debug_active == 1) create_if_missing<obj_admin>();

    for (const Essential& e : essentials) {
        if (e.touch_layout_only && g.android != 1) continue;
        if (e.make) e.make();
    }

    if (g.game_data[gd::weather_enabled].real() == 1) {
        rt.create<obj_weather_controller>(0, 0);
        engine::debug_log("WEATHER EFFECTS ENABLED");
    } else {
        engine::debug_log("WEATHER EFFECTS DISABLED");
    }
    scr_update_player_health();
    scr_toggle_gui(0);
}

std::vector<std::pair<int, int>> cells_living_out_of_view() {
    const auto& grid = globals().resource_grid;
    std::vector<std::pair<int, int>> cells;
    for (int column = 0; column < grid.width(); ++column)
        for (int row = 0; row < grid.height(); ++row)
            if (lives_out_of_view(grid.get(column, row))) cells.emplace_back(column, row);
    return cells;
}

void obj_enter_world::on_create() {
    Globals& g = globals();
    visible = false;
    engine::textures_flush();
    lsys_init(g.light_quality);
    scr_toggle_gui(0);
    g.intro_interstitial = 0;
    // An action that the load or the change of map cut short never ended (a scene change runs no
    // destroy handler): no action runs in a world just entered, or the action key would stay dead.
    g.action_active = 0;
    g.action_wait = 0;
    set_timer(essentials_timer, 1);
}

void obj_enter_world::on_timer(int n) {
    if (n == essentials_timer) {
        make_path_grids();
        scr_add_game_essentials();
        // Armed with 1 here it would fire in this same timer phase; the singletons get a frame first.
        set_timer(out_of_view_timer, 2);
    } else if (n == out_of_view_timer) {
        for (const auto& [column, row] : cells_living_out_of_view()) scr_add_resource(column, row);
        globals().ingame = 1;
        // The change of map that led here, if any, is over.
        globals().map_change_pending = 0;
        // The places the interface file brought back stay, unless they fall outside this interface.
        keep_gui_positions_inside();
        runtime().destroy(this);
    }
}
