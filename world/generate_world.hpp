#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// A new character's world. Character creation calls scr_generate_world; the generator clears the
// scene and runs six stages on its timers behind a six-stage loading screen:
//
//   frame   0  fresh seed, the scene cleared, the loading screen made     "Generating terrain"
//          20  terrain: the size, fresh grids, the three regions          "Populating world"
//          50  population, dungeon mouths, cliff steps, waterfalls       "Asking wizards for help"
//          80  the new slot's files read, the start cell found            "Storing world data"
//          85  a full save of the slot through the save runner            "Verifying game world"
//          95  the world's memory freed                                   "Loading the loading bars"
//         125  the load of the slot; the generator ends
//
// (the caption each stage leaves on screen beside it). The new world reaches play only through
// the slot's files and the ordinary load. The seed is engine::rng().reseed_fresh(): unpredictable
// in play, pinned by tests and the harness (engine::Random::pin_fresh_seeds).
class obj_generate_world : public engine::Instance {
    ENGINE_KIND(obj_generate_world, engine::Instance, kinds::obj_generate_world)

public:
    // One timer runs the stages one after another (a later timer armed from an earlier one's
    // handler would count down in the same frame and run a frame early); gen_stage says which
    // stage is due. Frames from each step to the next:
    static constexpr int stage_timer = 0;
    static constexpr int terrain_delay_frames = 20;
    static constexpr int population_delay_frames = 30;
    static constexpr int start_delay_frames = 30;
    static constexpr int save_delay_frames = 5;
    static constexpr int free_delay_frames = 10;
    static constexpr int load_delay_frames = 30;
    static constexpr int stages = 6;

    int world_size = 0;  // world_small, world_medium, world_large (world/world_generation.hpp)
    int gen_stage = 0;   // stages done, 0 to 6, shown by the loading screen
    // Handed over by character creation and carried; generation reads nothing of them.
    double hair_type = 0, hair_color = 0;
    std::string character_name;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// The captions of the generation's loading screen, stage 0 to 5.
extern const std::array<std::string, 6> generation_captions;

// The generator's third stage: the new character's records as the slot's missing files give them,
// and its start on a grass cell of the new overworld (the search may make the world again).
void generation_start_stage(int world_size);

// Makes the world generator for a world of size 0 to 2 (150, 200 or 250 cells a side) and hands it
// the looks and name chosen. Nothing while a generator is already at work (a second press of the
// creation button would generate and save the slot twice).
void scr_generate_world(int world_size, double hair_style, double hair_colour, std::string_view name);
