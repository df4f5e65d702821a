#pragma once

#include <functional>
#include <optional>

// Searches that put a character on a sensible spot of the current map. They are pure: they read the
// map grids, ask the caller whether the character would touch another instance at a point, and
// answer the point to move to, or nothing to stay. Every search is bounded; a point off the map
// counts as void terrain.

// A position in scene pixels.
struct ScenePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const ScenePoint&, const ScenePoint&) = default;
};

// Would the character, placed at this point, overlap another instance?
using OverlapTest = std::function<bool(double x, double y)>;

// Rings of the collision searches grow by 1 px from the start radius up to this one (ten terrain
// cells); a character that finds no free point within it stays where it is.
constexpr double spawn_ring_limit_px = 640;
constexpr double spawn_ring_angle_step_deg = 10;

// The terrain code under a scene point; void off the map (negative coordinates included).
int terrain_at_point(double x, double y);

// Moves a character off anything it overlaps: rings of growing radius around (x, y), each turned in
// 10-degree steps; the first free angle of a ring is taken when its terrain is not void, otherwise
// the ring is given up and the next one tried. Nothing when (x, y) is free already or no ring up to
// the limit offers a point.
std::optional<ScenePoint> scr_find_player_spawn_collision(double x, double y, const OverlapTest& overlaps);

// Moves a freshly made creature (or a player new to a world) to a nearby open cell: the squares of
// 0 to 4 cells around its terrain cell, columns outer, take the first cell off the map's first row
// and column whose terrain is not void and whose first resource cell holds a cleared record, a spent
// bundle or the instance's own record; the answer is that cell's top-left corner. Failing that,
// while it overlaps something at (x, y), rings from 5 px outward take the first point on terrain,
// with a free resource cell (or the instance's own) and overlapping nothing.
std::optional<ScenePoint> scr_spawn_avoid_collision(double x, double y, int instance, const OverlapTest& overlaps);

// Tries k = 0, 1, 2, ... up to this many.
constexpr int player_spawn_tries = 20000;

// The centre of a grass cell near terrain cell (column, row) whose first resource cell is free and
// whose eight neighbours are grass, spreading by one cell per try. Nothing after player_spawn_tries.
std::optional<ScenePoint> scr_find_player_spawn(int column, int row);
