#include "core/save_game.hpp"

#include <array>

#include "core/globals.hpp"
#include "core/gui_file.hpp"
#include "core/leave_world.hpp"
#include "core/load_game.hpp"
#include "core/map_files.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "core/save_paths.hpp"
#include "core/settings_file.hpp"
#include "engine/files.hpp"
#include "engine/ini.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "interface/action_text.hpp"
#include "interface/feedback_color.hpp"
#include "interface/score_screen.hpp"
#include "interface/text_log.hpp"

namespace {

constexpr int log_font = font_default_tiny;
constexpr int highscore_last_field = 15;

// The kinds that stay awake behind an open game menu after a save: those of the pause, with the
// pause itself, which shows the world's still and its light (a score screen among them is put back
// to sleep at once).
constexpr std::array<int, 10> awake_behind_menu{kinds::obj_pause,          kinds::obj_dynamic_button,
                                                kinds::obj_action_text,    kinds::obj_mouse,
                                                kinds::obj_loading_bar,    kinds::obj_sound_controller,
                                                kinds::obj_game_menu,      kinds::obj_button_bar,
                                                kinds::obj_exit_save_notification,
                                                kinds::obj_score_screen};

// The six classes of map things, which the write-back must see even while a pause has them asleep.
constexpr std::array<int, 6> map_classes{kinds::obj_object_parent,   kinds::obj_detail_parent,
                                         kinds::obj_enemy_structure, kinds::obj_resource_parent,
                                         kinds::obj_ground_item,     kinds::wall_piece_parent};

// The map files and the interface file, then the player file; the crash backup goes once the map
// is safely on disk.
engine::Result write_slot(bool with_map) {
    Globals& g = globals();
    engine::Result outcome;
    if (with_map) {
        outcome = write_map_files();
        if (outcome) {
            g.temp_data.clear();
            outcome = write_gui_file();
        }
    }
    engine::Result player = write_player_file();
    if (outcome && !player) outcome = player;
    if (!outcome) engine::log_warning("Save of slot " + std::to_string(g.player_slot) + " incomplete: " + outcome.error);
    return outcome;
}

}  // namespace

bool map_save_blocked() {
    const Globals& g = globals();
    if (engine::runtime().any_including_suspended(kinds::obj_load_game)) return true;
    return g.map_location != g.player_array[pa::location].whole();
}

void store_slot_name() {
    Globals& g = globals();
    if (!save_slot_valid(g.player_slot)) return;
    if (g.game_data.row().size() < static_cast<std::size_t>(gd::count)) g.game_data = new_game_data();
    g.game_data[static_cast<std::size_t>(gd::slot_name_0 + g.player_slot)] = g.player_array[pa::player_name].text();
}

engine::Result write_full_save() {
    const bool blocked = map_save_blocked();
    engine::Result r = write_slot(!blocked);
    if (blocked && r) r = engine::Result::failure("a change of map is under way; only the player file was written");
    store_slot_name();
    scr_save_game_data();
    return r;
}

engine::Result write_application_end_save() {
    engine::runtime().activate_all();
    return write_slot(!map_save_blocked());
}

void highscore_save() {
    const Globals& g = globals();
    engine::IniFile ini;
    ini.open(engine::path_join(save_data_root(), "highscores.ini"), engine::IniParse::lenient);
    for (int field = 0; field <= highscore_last_field; ++field)
        ini.write_real("player", "player_" + std::to_string(field), g.player_array[static_cast<std::size_t>(field)].real());
    if (const engine::Result r = ini.save(); !r) engine::log_warning("High scores not written: " + r.error);
}

bool new_game_slot_ready(int slot) {
    const engine::Result r = slot_files_writable(slot);
    if (r) return true;
    engine::log_warning("Slot " + std::to_string(slot) + " cannot take a new character: " + r.error);
    show_save_message(slot_unwritable_text);
    return false;
}

void scr_handle_save() {
    Globals& g = globals();
    const engine::Result saved = write_full_save();
    if (g.ingame == 1) {
        if (saved) {
            action_text("Game saved!", 0, color_positive);
            scr_text_log_add("Game was successfully saved!", log_font, color_positive);
        } else {
            action_text("Save failed!", 0, color_alert);
            scr_text_log_add("The game could not be saved!", log_font, color_alert);
        }
    }
    engine::Runtime& rt = engine::runtime();
    if (engine::runtime().any_including_suspended(kinds::obj_game_menu)) {
        rt.suspend_all(rt.first(kinds::obj_save_game));
        for (int kind : awake_behind_menu) rt.activate_kind(kind);
        // A score screen makes itself anew once the menu's pause is over.
        score_screen_sleep();
    } else {
        rt.activate_all();
    }
    if (g.save_exit == 1) {
        g.save_exit = 0;
        src_exit();
    }
}

void scr_save_game() {
    const engine::Runtime& rt = engine::runtime();
    if (rt.any_including_suspended(kinds::obj_save_game) || rt.any_including_suspended(kinds::obj_load_game)) return;
    // A change of map saves by itself; a save in the middle of one would write the map in memory
    // under the map being changed to.
    if (globals().map_change_pending == 1) return;
    engine::runtime().create<obj_save_game>(0, 0);
}

void obj_save_game::on_create() {
    engine::Runtime& rt = engine::runtime();
    for (int kind : map_classes) rt.activate_kind(kind);
    set_timer(save_timer, delay_frames);
}

void obj_save_game::on_timer(int n) {
    if (n == save_timer) {
        scr_handle_save();
        set_timer(end_timer, delay_frames);
    } else if (n == end_timer) {
        engine::runtime().destroy(this);
    }
}
