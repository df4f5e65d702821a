#pragma once

#include <utility>
#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// Every road into play ends here. Made in the game scene once the world's grids and records are
// loaded; over three frames it starts the lighting and hides the interface, makes the path grids
// and the in-game singletons, builds the map things that must live out of view, marks the game as
// running and ends.
class obj_enter_world : public engine::Instance {
    ENGINE_KIND(obj_enter_world, engine::Instance, kinds::obj_enter_world)
public:
    static constexpr int essentials_timer = 0;
    static constexpr int out_of_view_timer = 1;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// Path grid cells: creatures plan on 32-pixel cells, the water test on 64-pixel cells.
constexpr double ai_grid_cell_px = 32;
constexpr double water_grid_cell_px = 64;

// Makes AI_grid and water_grid over the whole scene, every cell free, and sets the creatures'
// obstacle avoidance for the world.
void make_path_grids();

// Creates the in-game singletons, each only when its kind is missing, in their one order.
void scr_add_game_essentials();

// The resource cells (column, row) whose things must live even out of view: depleted resources
// counting down their regrowth, growing crops and beacons, when no instance of theirs lives.
// Column by column, as entry builds them.
std::vector<std::pair<int, int>> cells_living_out_of_view();
