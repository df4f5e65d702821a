#include "core/leave_world.hpp"

#include "core/globals.hpp"
#include "core/scenes.hpp"
#include "core/sound_controller.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/textures.hpp"
#include "engine/tiles.hpp"
#include "interface/fade_in.hpp"
#include "world/lighting.hpp"
#include "world/map_grids.hpp"
#include "world/map_streaming.hpp"

namespace {

using engine::runtime;

constexpr int music_fade_timer = 2;  // the sound controller fades the music out on its next frame

// The black cover that clears once the menu is up; it is made before the scene changes, so it
// must outlive the change.
void start_fade_in() {
    runtime().create<obj_fade_in>(0, 0)->persistent = true;
}

void free_target(int& target) {
    if (engine::target_exists(target)) engine::target_free(target);
    target = engine::noone;
}

void tear_down(bool keep_spawn_and_drawn) {
    Globals& g = globals();
    // Particle systems belong to the kinds that make them and end with them in the sweep.
    scr_clear_non_essential_personnel(0);
    for (engine::Instance* controller : runtime().all(kinds::obj_sound_controller))
        controller->set_timer(music_fade_timer, 1);

    scr_clear_tiles();
    scr_destroy_grids();
    // Tiles outlive scene changes: whatever else placed one, none may be left for the next scene.
    engine::tile_delete_all();
    lsys_free();
    g.AI_grid.reset();
    g.water_grid.reset();

    g.damage_list.clear();
    g.temp_data.clear();
    if (!keep_spawn_and_drawn) {
        g.spawn_list.clear();
        g.drawn_list.clear();
    }
    if (g.pause_sprite >= 0) engine::sprite_delete(g.pause_sprite);
    g.pause_sprite = engine::noone;

    // The interface layer and the character's surfaces are made again when next needed.
    free_target(g.gui_surface);
    free_target(g.player_sprite);
    for (auto& row : g.player_paperdoll)
        for (int& target : row) free_target(target);
    engine::textures_flush();
    g.ingame = 0;
}

}  // namespace

void scr_handle_free_memory() {
    tear_down(false);
}

void scr_clear_non_essential_personnel(int flag) {
    engine::Runtime& rt = runtime();
    for (engine::Instance* i : rt.all_including_suspended(engine::Instance::kind_id))
        if (i->alive() && !i->persistent) rt.destroy(i);
}

void src_exit() {
    engine::Runtime& rt = runtime();
    for (engine::Instance* running : rt.all_including_suspended(kinds::obj_handle_exit)) rt.destroy(running);
    rt.create<obj_handle_exit>(0, 0);
}

void obj_handle_exit::on_create() {
    visible = false;
    runtime().activate_all();
    set_timer(0, delay_frames);
}

void obj_handle_exit::on_timer(int n) {
    if (n != 0) return;
    engine::Runtime& rt = runtime();
    scr_handle_free_memory();
    for (engine::Instance* controller : rt.all_including_suspended(kinds::obj_sound_controller))
        rt.destroy(controller);
    rt.goto_scene(room_menu);
    start_fade_in();
    rt.destroy(this);
}

void obj_handle_free_memory::on_create() {
    visible = false;
    runtime().activate_all();
    set_timer(0, delay_frames);
}

void obj_handle_free_memory::on_timer(int n) {
    if (n != 0) return;
    tear_down(true);
    runtime().destroy(this);
}
