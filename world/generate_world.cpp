#include "world/generate_world.hpp"

#include <array>

#include "core/globals.hpp"
#include "core/gui_file.hpp"
#include "core/leave_world.hpp"
#include "core/load_game.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/feedback_color.hpp"
#include "interface/loading_bar.hpp"
#include "world/world_generation.hpp"

namespace {

constexpr double bar_width_px = 300, bar_height_px = 20;

}  // namespace

const std::array<std::string, 6> generation_captions{
    "Generating terrain",   "Populating world",     "Asking wizards for help",
    "Storing world data", "Verifying game world", "Loading the loading bars"};

void scr_generate_world(int world_size, double hair_style, double hair_colour, std::string_view name) {
    engine::Runtime& rt = engine::runtime();
    if (rt.any_including_suspended(kinds::obj_generate_world)) return;
    auto* generator = rt.create<obj_generate_world>(0, 0);
    generator->world_size = world_size;
    generator->hair_type = hair_style;
    generator->hair_color = hair_colour;
    generator->character_name = std::string(name);
}

void generation_start_stage(int world_size) {
    Globals& g = globals();
    // No file of the slot exists yet: these give the new character, named and dressed by character
    // creation, and its starting interface.
    scr_load_player_data();
    scr_load_gui_data();
    g.player_array[pa::location] = loc_overworld;
    // The start search may make the world again (a bounded number of times).
    const ScenePoint start = world_generation_start(world_size);
    g.player_array[pa::pos_x] = start.x;
    g.player_array[pa::pos_y] = start.y;
    // The grids in memory are the new slot's overworld, whatever the records said while they were
    // made.
    g.map_location = loc_overworld;
}

void obj_generate_world::on_create() {
    // It outlives the sweep below and the freeing of the world it starts itself.
    persistent = true;
    visible = false;
    engine::rng().reseed_fresh();
    gen_stage = 0;
    scr_clear_non_essential_personnel(1);
    globals().loading_bar =
        scr_create_loading_bar(bar_width_px, bar_height_px, 0, color_neutral, stages, generation_captions);
    set_timer(stage_timer, terrain_delay_frames);
}

void obj_generate_world::on_step() {
    if (auto* bar = engine::runtime().find<obj_loading_bar>(globals().loading_bar)) bar->stage = gen_stage;
}

void obj_generate_world::on_timer(int n) {
    if (n != stage_timer) return;
    switch (gen_stage) {
        case 0:
            world_generation_terrain(world_size);
            gen_stage = 1;
            set_timer(stage_timer, population_delay_frames);
            break;
        case 1:
            world_generation_population();
            gen_stage = 2;
            set_timer(stage_timer, start_delay_frames);
            break;
        case 2:
            generation_start_stage(world_size);
            gen_stage = 3;
            set_timer(stage_timer, save_delay_frames);
            break;
        case 3:
            scr_save_game();
            gen_stage = 4;
            set_timer(stage_timer, free_delay_frames);
            break;
        case 4:
            scr_handle_free_memory();
            gen_stage = 5;
            set_timer(stage_timer, load_delay_frames);
            break;
        default:
            gen_stage = 6;
            scr_load_game();
            engine::runtime().destroy(this);
            break;
    }
}
