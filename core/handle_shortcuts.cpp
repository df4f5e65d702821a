/*
 * Polls two bound keys in each begin step and acts on their release, looking up the live instances
 * every time instead of keeping state of its own.
 */
#include "core/handle_shortcuts.hpp"

#include "core/game_loop.hpp"
#include "core/key_bindings.hpp"
#include "core/records.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "interface/game_menu.hpp"
#include "interface/toggle_gui.hpp"

void obj_handle_shortcuts::on_create() {
    visible = false;
}

void obj_handle_shortcuts::on_begin_step() {
    engine::Runtime& rt = engine::runtime();
    if (engine::key_released(bound_key(gd::key_hide_interface))) {
        // The game loop's visibility is the interface's.
        const obj_game_loop* loop = rt.first<obj_game_loop>();
        // With no game loop the argument is 1, the same as for a hidden one.
        scr_toggle_gui(loop && loop->visible ? 0 : 1);
    }
    if (engine::key_released(bound_key(gd::key_pause))) {
        // While a cell is being chosen for an item, the key ends that instead.
        const bool choosing = rt.count(kinds::obj_place_item) > 0 || rt.count(kinds::obj_remove_detail) > 0;
        // Ending the choice uses up the release: a menu that is open stays open, and none is made.
        if (choosing) {
            for (int kind : {kinds::obj_place_item, kinds::obj_remove_detail})
                for (engine::Instance* mode : rt.all(kind)) rt.destroy(mode);
        } else if (rt.count<obj_game_menu>() > 0) {
            for (engine::Instance* menu : rt.all(obj_game_menu::kind_id)) rt.destroy(menu);
        } else {
            open_game_menu();
        }
    }
}
