/*
 * Freezes the game behind a picture of itself. on_create wakes the world, hides the dynamic
 * buttons and starts a short countdown; on_timer then draws the world into a render target, turns
 * that into the global pause_sprite, and suspends everything except this layer and the kinds
 * listed in awake_in_pause. on_draw shows the picture from then on, and on_destroy wakes
 * everything again, whether or not the picture was ever taken.
 */
#include "interface/pause.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/paperdoll.hpp"
#include "engine/draw.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "engine/textures.hpp"
#include "engine/world_pass.hpp"
#include "interface/score_screen.hpp"
#include "world/lighting.hpp"

namespace {

using engine::runtime;

constexpr double pause_depth = -1e8;  // over the whole world
constexpr double caption_x = 25, caption_y = 25;

// The -1 left behind lets on_destroy call this again after on_timer has already freed the target.
void free_target(int& target) {
    if (engine::target_exists(target)) engine::target_free(target);
    target = -1;
}

}  // namespace

void start_pause() {
    end_pause();
    runtime().create<obj_pause>(0, 0);
}

void end_pause() {
    for (engine::Instance* p : runtime().all_including_suspended(kinds::obj_pause)) runtime().destroy(p);
}

bool pause_layer_exists() {
    return runtime().any_including_suspended(kinds::obj_pause);
}

void obj_pause::on_create() {
    runtime().activate_all();
    depth = pause_depth;
    const engine::View& view = runtime().view();
    // Rounded up so that a fractional view is fully covered: 640.5 px wide gives 641.
    target = engine::target_create(static_cast<int>(std::ceil(view.width)), static_cast<int>(std::ceil(view.height)));
    for (engine::Instance* b : runtime().all(kinds::obj_dynamic_button)) b->visible = false;
    set_timer(snapshot_timer, snapshot_frames);
}

void obj_pause::on_timer(int n) {
    if (n != snapshot_timer) return;
    Globals& g = globals();
    const engine::View& view = runtime().view();
    // If the target cannot be set there is no new picture, but the world is suspended all the
    // same.
    if (engine::target_set(target)) {
        engine::draw_clear(engine::c_black, 0);
        engine::target_reset();
        // The still is of the world alone: the pause lays the light map over it itself.
        std::vector<engine::Instance*> shown;
        for (engine::Instance* i : runtime().all(engine::Instance::kind_id))
            if (i != this && !i->is_a(kinds::obj_lighting_control)) shown.push_back(i);
        engine::draw_world_into_target(target, view.x, view.y, std::move(shown));
        // The global holds one picture, so the previous one is deleted before its number is
        // overwritten and lost.
        if (engine::sprites().exists(g.pause_sprite)) engine::sprite_delete(g.pause_sprite);
        g.pause_sprite = engine::sprite_create_from_target(target, 0, 0, engine::target_width(target),
                                                           engine::target_height(target), 0, 0);
    }
    free_target(target);

    // The order matters: the listed kinds are woken only after everything is suspended, and the
    // button bars are hidden once they are awake.
    runtime().suspend_all(this);
    for (int kind : awake_in_pause) runtime().activate_kind(kind);
    for (engine::Instance* bar : runtime().all(kinds::obj_button_bar)) bar->visible = false;
    // A score screen comes back anew once the pause is over.
    score_screen_sleep();
    initialised = 1;
}

void obj_pause::on_destroy() {
    Globals& g = globals();
    free_target(target);
    engine::textures_flush();
    runtime().activate_all();
    // A menu that replaces this one brings its own pause, and a world being left needs no rebuild.
    const bool replaced = runtime().count(kinds::obj_game_menu) > 0;
    // obj_reinit_surfaces is made only in a running game, and not when one is already there.
    if (g.ingame == 1 && !replaced && !runtime().any_including_suspended(kinds::obj_handle_exit) &&
        runtime().count<obj_reinit_surfaces>() == 0)
        runtime().create<obj_reinit_surfaces>(0, 0);
}

void obj_pause::on_draw() {
    if (initialised != 1) return;
    const engine::View& view = runtime().view();
    if (engine::sprites().exists(globals().pause_sprite)) engine::draw_sprite(globals().pause_sprite, 0, view.x, view.y);
    lsys_draw();
}

void obj_pause::on_draw_gui() {
    engine::set_color(engine::c_white);
    engine::set_font(engine::Font::medium);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::draw_text(caption_x, caption_y, "Game paused");
    engine::set_font(engine::Font::default_font);
}
