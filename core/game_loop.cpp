/*
 * Runs the world frame by frame while a player lives. The begin step is the hub: it reacts to lost
 * focus, streams the map, probes for something to act on, serves the cached interface layer and
 * rearms the timers, whose handlers do the slower work of autosaving, checking combat and culling.
 * The end step counts down the waits. Much of the state is shared through the globals: gui_surface
 * and gui_draw carry the interface cache, and action_wait and action_active decide whether a new
 * probe may start.
 */
#include "core/game_loop.hpp"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/leave_world.hpp"
#include "core/paperdoll.hpp"
#include "core/player.hpp"
#include "core/player_file.hpp"
#include "core/player_scenes.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "crafting/find_target.hpp"
#include "creatures/creature_parent.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/dump.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "interface/game_menu.hpp"
#include "interface/pause.hpp"
#include "interface/score_screen.hpp"
#include "world/map_streaming.hpp"

namespace {

using engine::runtime;

constexpr double pickup_reset_s = 0.5;

// A body sheet that was made and is gone is rebuilt by its own task, one at a time.
void rebuild_lost_character_surfaces() {
    const int sheet = globals().player_sprite;
    if (sheet != engine::noone && !engine::target_exists(sheet) && runtime().count<obj_reinit_surfaces>() == 0)
        runtime().create<obj_reinit_surfaces>(0, 0);
}
bool player_swinging_back(const engine::Instance& player) {
    const obj_player* p = as_player(&player);
    return p && p->reverse_frame == 1;
}
int player_facing(const engine::Instance& player) {
    const obj_player* p = as_player(&player);
    return p ? p->round_dir : facing_down;
}

// An animal whose current target is a player and that stands within reach of this one.
bool creature_fights_player(const engine::Instance& player) {
    // The target may be any player, but the distance is measured to the one passed in. A creature
    // whose stored target no longer exists is passed over, since find then yields null.
    bool fighting = false;
    runtime().each<ai_type_animal>([&](const ai_type_animal& creature) {
        const engine::Instance* target = runtime().find(static_cast<int>(creature.cell(od::current_target)));
        if (target && target->is_a(kinds::obj_player) &&
            engine::point_distance(creature.x, creature.y, player.x, player.y) <= obj_game_loop::combat_reach_px)
            fighting = true;
    });
    return fighting;
}

bool loading_screen_exists() {
    return runtime().count(kinds::obj_loading_bar) > 0;
}

engine::Instance* player_instance() {
    return runtime().first(kinds::obj_player);
}

double overall_health() {
    return globals().player_array[pa::overall_health].real();
}

// Returns a reference into player_array, so assigning to the result changes the stored flag
// itself.
engine::Value& action_flag(int flag) {
    return globals().player_array[pa::action_flags][static_cast<std::size_t>(flag)];
}

nlohmann::json dump_game() {
    // The loop is looked up at each dump rather than captured, so a dump taken when no loop exists
    // gets null for this section.
    const auto* loop = runtime().first<obj_game_loop>();
    if (!loop) return nullptr;
    return {{"store_x", loop->store_x},
            {"store_y", loop->store_y},
            {"map_builds", loop->map_builds},
            {"draw_control", loop->draw_control},
            {"clear_type", loop->clear_type},
            {"visible", loop->visible},
            {"ingame", globals().ingame},
            {"delta", globals().delta},
            {"view", {runtime().view().x, runtime().view().y, runtime().view().width, runtime().view().height}}};
}

}  // namespace

void obj_game_loop::on_create() {
    Globals& g = globals();
    // A layer that still exists is kept; gui_draw is set either way, so its contents are drawn
    // afresh.
    if (!engine::target_exists(g.gui_surface))
        g.gui_surface = engine::target_create(engine::gui_width(), engine::gui_height());
    g.gui_draw = 1;
    engine::add_dump_section("game", dump_game);
}

void obj_game_loop::check_focus() {
    const Globals& g = globals();
    if (g.debug_active == 1 || score_screen_exists()) return;
    // Being paused by the system or lacking window focus is enough to go on; a loading screen
    // holds the menu back in both cases.
    if (!(engine::os_paused() || !engine::window_has_focus()) || loading_screen_exists()) return;
    // One menu stays open for as long as the focus is away, rather than a new one every frame.
    if (runtime().count<obj_game_menu>() == 0) open_game_menu();
}

// Building and freeing take turns, so one frame never pays for both. A move beyond
// redraw_distance_px on either axis builds the map and sets draw_control; the next call frees one
// class of things and clears it again. Distance is measured from the place of the last build, not
// from the last frame, so slow walking adds up until it triggers one.
void obj_game_loop::stream_map(const engine::Instance& player) {
    if (draw_control == 0) {
        if (std::abs(player.x - store_x) > redraw_distance_px || std::abs(player.y - store_y) > redraw_distance_px) {
            scr_draw_map(0);
            ++map_builds;
            store_x = player.x;
            store_y = player.y;
            draw_control = 1;
        }
    } else {
        scr_free_resouces(clear_type);
        // Each build is followed by the freeing of a single class, so going through all of them
        // takes free_class_count builds.
        clear_type = (clear_type + 1) % free_class_count;
        draw_control = 0;
    }
}

// A redraw request spans two passes. The first wipes the layer to transparent and leaves gui_draw
// at 1, which gives the interface one frame to draw into it; the second drops the request.
// Clearing gui_draw in the first pass would leave the layer empty.
void obj_game_loop::serve_interface_cache() {
    Globals& g = globals();
    if (g.gui_draw == 1 && process_draw == 0) {
        if (engine::target_set(g.gui_surface)) {
            engine::draw_clear(engine::c_black, 0);
            engine::target_reset();
        }
        process_draw = 1;
    } else {
        g.gui_draw = 0;
        process_draw = 0;
    }
}

void obj_game_loop::on_begin_step() {
    Globals& g = globals();
    check_focus();
    // Timers are set only when not running. Setting them on every step would restart the countdown
    // each time and they would never fire.
    if (!timer_running(cull_timer)) set_timer(cull_timer, cull_period_frames);

    engine::Instance* player = player_instance();
    if (player && overall_health() > 0) {
        stream_map(*player);
        // The probe waits until the player stands still and neither a running action nor the wait
        // after one remains. The acting flag is cleared before object_discover is called.
        if (g.control_down == 1 && player->speed() <= 0 && g.action_wait <= 0 && g.action_active == 0) {
            action_flag(af::is_acting) = 0;
            const ProbeRect probed = object_discover(*player, player_facing(*player));
            // The character outlines it while debugging.
            if (obj_player* p = as_player(player)) {
                p->xx1 = probed.x1;
                p->yy1 = probed.y1;
                p->xx2 = probed.x2;
                p->yy2 = probed.y2;
            }
        }
        serve_interface_cache();
        if (g.pickup_wait == 1 && !timer_running(pickup_timer))
            set_timer(pickup_timer, static_cast<int>(pickup_reset_s * engine::room_speed));
        // A lost interface layer is made again at once; the next frame's cache pass fills it.
        if (!engine::target_exists(g.gui_surface)) {
            // The new layer has no contents yet, so a redraw is requested along with it.
            g.gui_surface = engine::target_create(engine::gui_width(), engine::gui_height());
            g.gui_draw = 1;
        }
        rebuild_lost_character_surfaces();
        if (!timer_running(combat_timer)) set_timer(combat_timer, engine::room_speed);
        if (!timer_running(autosave_timer)) set_timer(autosave_timer, autosave_period_s * engine::room_speed);
    }
    // Health stays at or below 0 from step to step, so the pause layer test keeps the death scene
    // from being started again while such a layer is up.
    if (player && overall_health() <= 0 && !pause_layer_exists()) start_death_scene();
    if (!player)
        for (int n : {pickup_timer, autosave_timer, combat_timer, cull_timer}) set_timer(n, 0);
}

void obj_game_loop::on_timer(int n) {
    switch (n) {
        case pickup_timer: globals().pickup_wait = 0; break;
        case autosave_timer: game_loop_autosave(); break;
        case combat_timer: combat_check(); break;
        case cull_timer:
            scr_cull_tiles();
            scr_update_score();
            break;
        default: break;
    }
}

void obj_game_loop::combat_check() {
    Globals& g = globals();
    engine::Instance* player = player_instance();
    // The list survives while a swing is under way, including its backward half, and is emptied
    // only once the player is neither acting nor swinging back.
    if (player && action_flag(af::is_acting).real() == 0 && !player_swinging_back(*player)) g.damage_list.clear();
    // The flag is refreshed only when the combat timer fires, so it can trail the real state by
    // about a second. It is 0 without a player.
    g.player_array[pa::in_combat] = player && creature_fights_player(*player) ? 1 : 0;
}

void obj_game_loop::on_end_step() {
    Globals& g = globals();
    if (g.bounce_cooldown > 0) --g.bounce_cooldown;
    if (g.action_wait > 0) --g.action_wait;
}

void obj_game_loop::on_draw_gui() {
    const int target = globals().gui_surface;
    if (engine::target_exists(target)) engine::draw_target(target, 0, 0);
}

void obj_game_loop::on_app_end() {
    game_loop_application_end();
}

// Hands the block on new actions over from action_active to a countdown in frames, which
// on_end_step lowers by one per frame. The product is rounded to the nearest frame: at 30 frames a
// second, 0.25 s is 7.5 and becomes 8.
void scr_action_wait(double seconds) {
    Globals& g = globals();
    g.action_wait = static_cast<int>(std::lround(seconds * engine::room_speed));
    g.action_active = 0;
}

void scr_update_score() {
    engine::Value& s = globals().statistics;
    double sum = 0;
    // Sums every field from nights_survived up to, but not including, score. The total is built
    // anew each time, so repeated calls do not inflate it, and a field added between the two
    // counts without further change.
    for (int field = st::nights_survived; field < st::score; ++field) sum += s[static_cast<std::size_t>(field)].real();
    s[st::score] = sum;
}

// Writes the player file alone. A failure is logged and play goes on; the begin step arms the next
// attempt.
void game_loop_autosave() {
    const int slot = globals().player_slot;
    if (const engine::Result r = write_player_file(); r)
        engine::debug_log("Autosave of the player file (slot " + std::to_string(slot) + ")");
    else
        engine::log_warning("Autosave of slot " + std::to_string(slot) + " failed: " + r.error);
}

void game_loop_application_end() {
    // This only picks the log line below and is not passed to the save.
    const bool whole = !map_save_blocked();
    const engine::Result saved = write_application_end_save();
    if (saved && whole) engine::debug_log("Application end: the slot's player, map and interface files are written");
    else if (saved) engine::debug_log("Application end: a load or a change of map is under way; the player file is written");
    else engine::log_warning("Application end: the slot was not saved whole: " + saved.error);
    // Memory is freed after the save has returned, and also when the save failed.
    scr_handle_free_memory();
}
