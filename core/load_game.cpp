#include "core/load_game.hpp"

#include <cmath>

#include "core/enter_world.hpp"
#include "core/globals.hpp"
#include "core/leave_world.hpp"
#include "core/records.hpp"
#include "core/save_paths.hpp"
#include "core/scenes.hpp"
#include "core/status_effects.hpp"
#include "data/map_records.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "interface/feedback_color.hpp"
#include "interface/loading_bar.hpp"
#include "interface/speech_bubble.hpp"

namespace {

constexpr double bar_width_px = 300;
constexpr double bar_height_px = 20;
constexpr int bar_stages = 4;
constexpr double speaker_player = 8;
constexpr double message_width_px = 460;
constexpr double message_height_px = 120;

}  // namespace

namespace {

// The player file (its newest sound copy, or with `previous` its backup) and the set of files it
// commits to.
engine::Result read_slot_set(int slot, bool previous, SlotData& out) {
    SlotData data;
    engine::Result r = read_player_file(slot, data.player, previous);
    if (!r) return r;
    if (!data.player.has_character) return engine::Result::failure("the player file holds no character");
    data.location = data.player.player_array[pa::location].whole();
    r = read_map_files(slot, data.location, map_serial(data.player.map_serials, data.location), data.map);
    if (!r) return r.not_found ? engine::Result::failure("the map of location " + std::to_string(data.location) +
                                                         " has no files")
                               : r;
    r = read_gui_file(slot, data.player.gui_serial, data.gui);
    if (!r) return r.not_found ? engine::Result::failure("no interface file") : r;
    out = std::move(data);
    return engine::Result::success();
}

}  // namespace

engine::Result read_slot(int slot, SlotData& out, bool allow_previous) {
    const engine::Result newest = read_slot_set(slot, false, out);
    if (newest || newest.not_found || !allow_previous) return newest;
    // The files of the last save do not hold together (one of them damaged past its backup, or
    // sealed with values that contradict the others): the save before it, whose player file the
    // backup keeps, is taken whole rather than a mix of the two.
    SlotData older;
    if (!read_slot_set(slot, true, older)) return newest;
    engine::log_warning("Slot " + std::to_string(slot) + ": the last save does not hold together (" + newest.error +
                        "); the save before it was loaded");
    out = std::move(older);
    return engine::Result::success();
}

void apply_slot(SlotData data) {
    Globals& g = globals();
    apply_player_file(std::move(data.player));
    apply_map_files(std::move(data.map), data.location);
    apply_gui_file(std::move(data.gui));
    // The load reset the penalties; the passive rows it brought back carry theirs again.
    rebuild_status_penalties();
    g.player_file_slot = g.player_slot;
    // Writes that a crash cut short left their temporary files; nothing else is writing now.
    remove_stray_temporaries(save_slot_directory(g.player_slot));
    scr_load_backup_data();
}

void scr_load_backup_data() {
    Globals& g = globals();
    if (!g.temp_data.empty()) {
        for (engine::Value record : g.temp_data) {
            if (!record.is_row() || !sanitize_cell_record(record) || record[od::record_index].real() < 1) continue;
            const int x = static_cast<int>(std::floor(record[od::cell_pos_x].real() / resource_cell_px));
            const int y = static_cast<int>(std::floor(record[od::cell_pos_y].real() / resource_cell_px));
            if (!g.resource_grid.inside(x, y)) continue;
            g.resource_grid.set(x, y, std::move(record));
        }
        if (const engine::Result r = write_map_files(); !r) engine::log_warning("Replayed backup not saved: " + r.error);
    }
    g.temp_data.clear();
}

void scr_load_game() {
    if (engine::runtime().any_including_suspended(kinds::obj_save_game)) return;
    engine::runtime().create<obj_load_game>(0, 0);
}

void obj_load_game::on_create() {
    persistent = true;
    engine::Runtime& rt = engine::runtime();
    Globals& g = globals();
    rt.activate_all();
    was_ingame = g.ingame;
    // A change of map that cannot load its target stays where it was; an older save would put the
    // character back on another map and undo the change's own save.
    if (const engine::Result r = read_slot(g.player_slot, slot, g.map_change_pending != 1); !r) {
        engine::log_warning("Slot " + std::to_string(g.player_slot) + " not loaded: " + r.error);
        if (was_ingame == 1) {
            // Said first: closing the menu ends the pause, whose surface rebuild puts the character
            // to sleep for a few frames.
            scr_speech_bubble(load_refused_play_text, speaker_player, color_banner_plain, 0);
            for (engine::Instance* menu : rt.all_including_suspended(kinds::obj_game_menu)) rt.destroy(menu);
        } else {
            show_save_message(load_refused_menu_text);
            scr_clear_non_essential_personnel(0);
            src_exit();
        }
        rt.destroy(this);
        return;
    }
    g.ingame = 0;
    g.loading_bar = engine::noone;
    if (!engine::runtime().any_including_suspended(kinds::obj_loading_bar))
        g.loading_bar = scr_create_loading_bar(bar_width_px, bar_height_px, 0, color_neutral, bar_stages,
                                               {"Adding Trees", "Loading Npcs", "Asking wizards for help",
                                                "Praying this works", "", ""});
    set_timer(load_timer, load_delay_frames);
}

void obj_load_game::on_timer(int n) {
    engine::Runtime& rt = engine::runtime();
    if (n == load_timer) {
        scr_handle_free_memory();
        apply_slot(std::move(slot));
        const Globals& g = globals();
        rt.set_scene_size(room_game, terrain_cell_px * g.world_width, terrain_cell_px * g.world_height);
        rt.goto_scene(room_game);
        set_timer(enter_timer, enter_delay_frames);
    } else if (n == enter_timer) {
        rt.create<obj_enter_world>(0, 0);
        rt.destroy(this);
    }
}

void show_save_message(std::string_view text) {
    engine::Runtime& rt = engine::runtime();
    for (engine::Instance* old : rt.all_including_suspended(kinds::obj_save_message)) rt.destroy(old);
    rt.create<obj_save_message>(0, 0)->text = std::string(text);
}

void obj_save_message::on_create() {
    persistent = true;
    depth = -100000;
}

void obj_save_message::on_begin_step() {
    bool closed = engine::key_any_pressed();
    for (int touch = 0; touch < engine::max_touches; ++touch) closed = closed || engine::touch_pressed(touch);
    if (!closed) return;
    // The press that closes the message is taken, so it opens nothing behind it.
    globals().mouse_action = 1;
    engine::runtime().destroy(this);
}

void obj_save_message::on_draw_gui() {
    const double w = engine::gui_width(), h = engine::gui_height();
    engine::set_alpha(0.5);
    engine::set_color(engine::c_black);
    engine::draw_rectangle(0, 0, w, h, false);
    engine::set_alpha(1);
    const double left = (w - message_width_px) / 2, top = (h - message_height_px) / 2;
    engine::set_color(0x303030);
    engine::draw_round_rectangle(left, top, left + message_width_px, top + message_height_px, false, 8);
    engine::set_color(engine::c_white);
    engine::draw_round_rectangle(left, top, left + message_width_px, top + message_height_px, true, 8);
    engine::set_font(engine::font_from_number(font_default));
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::middle);
    engine::draw_text_ext(w / 2, h / 2, text, -1, message_width_px - 40);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
}
