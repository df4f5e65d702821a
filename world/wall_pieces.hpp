#pragma once

#include "data/kind_numbers.hpp"
#include "engine/grid.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"

// Wall pieces: the quarters of the cave wall, mountain and cliff cells, four per cell, made by
// auto-tiling with the frame of their corner situation (`index`) and handed back out of view by
// streaming without saving anything (they are rebuilt from the terrain). A piece takes its image one
// frame after it is made. A cave piece that touches a dungeon mouth removes itself to open the
// mountain face; a cave piece that goes for any other reason marks its cell unbuilt so that the next
// build makes it again. Cliff pieces are solid except the full quarters and where cliff steps stand.
class wall_piece_parent : public engine::Instance {
    ENGINE_KIND(wall_piece_parent, engine::Instance, kinds::wall_piece_parent)

public:
    static constexpr double piece_depth = -2;

    int index = 0;  // the frame, set by auto-tiling right after the piece is made
    int type = 0;   // targeting class "other"
    int grid_x = 0, grid_y = 0;
    // Set before a removal that must leave the cell's built mark alone: the cell is being tiled
    // again, or a dungeon mouth opened the wall (building the cell again would only make the same
    // piece and lose it again, every time the view passes).
    bool keep_cell_built = false;

    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;

    // The wall sheet of the kind.
    virtual int wall_sprite() const { return -1; }
    // Frames 0, 1, 4 and 5 are never given and show nothing.
    static bool frame_has_image(int frame);

protected:
    virtual void take_frame() {}
};

class obj_cave : public wall_piece_parent {
    ENGINE_KIND(obj_cave, wall_piece_parent, kinds::obj_cave)

public:
    int wall_sprite() const override;
    void on_destroy() override;

protected:
    void take_frame() override;
};

class obj_cliff : public wall_piece_parent {
    ENGINE_KIND(obj_cliff, wall_piece_parent, kinds::obj_cliff)

public:
    // The four full-quarter frames, inside the cliff, let the character walk.
    static bool frame_is_open(int frame) { return frame == 13 || frame == 14 || frame == 17 || frame == 18; }
    int wall_sprite() const override;

protected:
    void take_frame() override;
};

// The key of terrain cell (x, y) in globals().wall_pieces.
long long wall_piece_key(long long x, long long y);

// The frame that joins a fence, wall block or gate in resource cell (x, y) to its four side
// neighbours holding a record of the same record_index; cells outside the grid or without a record
// differ. Left + right and left + right + down have frames of their own too, so that a straight
// run of fence or wall reads as one line instead of a row of separate posts.
int fence_frame(int record_index, int x, int y, const engine::Grid<engine::Value>& grid);

// Hands the fence frame of cell (x, y) to the cell's live instance (its current_frame, shown one
// frame later through its timer 0). A cell without a live instance is left alone.
void autotile_object(int record_index, int x, int y, const engine::Grid<engine::Value>& grid);

// A facility nothing calls: runs of equal pieces of exactly `kind` become single stretched pieces.
// Twice over: each such instance lying wholly inside the scene across takes in the one just left of
// it (same y, same vertical scale: it moves left by that one's width and adds its horizontal scale)
// and then the one at its right edge; then each lying wholly inside the scene up and down does the
// same with the one just above it (moving up) and the one at its bottom edge (same x, same
// horizontal scale). The pieces taken in are destroyed.
void merge_walls(int kind);
