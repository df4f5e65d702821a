#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/motion_planning.hpp"

class obj_enemy_structure;

// How creatures find their way and see. Paths are planned on AI_grid (32-px cells, blocked only
// under defensive structures); water, cliffs and trees are left to the creature's obstacle-avoiding
// step. Sight is a cone of 120 degrees swept line by line toward the enemies of the creature's kind.

// Plans a path for the creature from where it stands to the goal (rounded to whole pixels), diagonal
// steps allowed, thins it, and sets its steering point: the goal itself for a path of one point, else
// the path's first point (its own position, which the path following passes at once). A patrol the
// creature follows is stopped first. Without a path (no grid, a goal off the world or inside a
// blocked cell, fences enclosing either end) len is 0, the steering point stays and the state becomes
// ai_break_defences for a kind that breaks defences, else ai_wander. True when a path was found.
bool scr_Path_Create(obj_enemy_structure& self, double goal_x, double goal_y);

// Removes each interior point lying exactly on the straight line through its two neighbours, testing
// the same place again with its new neighbours; the first and the last point always stay.
void thin_path(engine::Path& path);

// The sight search of timer 3: a held target is measured and dropped beyond the sight range plus up
// to 100 px; else the nearest enemy of each of the kind's enemy slots within sight is taken when the
// cone sweep meets it or it stands within the near range, which starts a chase; none within sight
// sends the creature wandering.
void scr_npc_sight_search(obj_enemy_structure& self);

// The cone sweep: the triangle's shortest side (side 1 before 2 before 3 on a tie; side 1 runs from
// corner 1 to 2, side 2 from 2 to 3, side 3 from 1 to 3) is walked in 1-px steps, each step testing
// the line from the opposite corner for an instance of the kind. The first line meeting one that is
// not a ground item gives the answer; without one, what the last line met (nothing or a ground item).
engine::Instance* collision_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                                     engine::KindId kind, bool precise, const engine::Instance* notme);

// The instance met first along a line, with an estimate of where the line meets it: the line's end
// is pulled back toward its start in halving steps while the shorter line still meets something.
// Nothing in the game calls it.
struct LineHit {
    engine::Instance* instance = nullptr;
    double collision_x = 0, collision_y = 0;
};
LineHit collision_line_first(double x1, double y1, double x2, double y2, engine::KindId kind, bool precise,
                             const engine::Instance* notme);

// The index of the path point nearest to (x, y): the first among equally near ones, 0 for a path
// without points.
int find_path_point(const engine::Path& path, double x, double y);

// The path assets patrolling kinds would follow. The game defines none, so every number answers null.
const engine::Path* path_asset(int number);

// The developer overlay of a creature with a path: the path, its state 64 px above it and, while it
// follows a path, a ring at its steering point.
void scr_Path_Debug(const obj_enemy_structure& self);

// The state's line in the developer overlay ("" for ai_break_defences and unknown states).
const char* path_debug_state_text(int state);

// A waypoint of the alert-node scheme, which nothing creates: it removes itself 10 s after it is made.
class obj_Alert_Node : public engine::Instance {
    ENGINE_KIND(obj_Alert_Node, engine::Instance, kinds::obj_Alert_Node)

public:
    static constexpr int lifetime_s = 10;
    int type = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

void register_path_planning_kinds();
