/*
 * Plans a creature's walk and picks whom it goes after, leaving both results in the creature's own
 * fields. The planner fills mypath, len and the steering point xx, yy; the sight search sets
 * target, activity and state. Neither calls the other, so those fields are where they meet, and
 * both of them write state. The sight search relies on the triangle sweep, which asks the engine
 * about one line at a time. The debug drawing reads the same fields and changes none of them.
 */
#include "creatures/path_planning.hpp"

#include <cmath>
#include <limits>

#include "core/globals.hpp"
#include "creatures/creature_parent.hpp"
#include "data/creatures.hpp"
#include "data/map_records.hpp"
#include "engine/collision.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "world/map_thing.hpp"

namespace {

using engine::runtime;

constexpr double cone_half_angle_deg = 60;
constexpr double sight_drop_spread_px = 100;
constexpr double debug_state_rise_px = 64;
constexpr double debug_text_alpha = 0.6;

// The targeting class of an instance: map things carry theirs, anything else counts as other.
int targeting_type(const engine::Instance& inst) {
    const auto* thing = dynamic_cast<const MapThing*>(&inst);
    return thing ? thing->type : data::type_other;
}

struct Side {
    double x0, y0, x1, y1;    // walked from (x0, y0) toward (x1, y1)
    double ox, oy;            // the corner opposite
};

}  // namespace

void thin_path(engine::Path& path) {
    int i = 1;
    while (i < path.size() - 1) {
        const double x1 = path.point_x(i - 1), y1 = path.point_y(i - 1);
        const double x2 = path.point_x(i), y2 = path.point_y(i);
        const double x3 = path.point_x(i + 1), y3 = path.point_y(i + 1);
        // Two steps run along one line when their cross product is zero. (0,0), (32,32), (64,64)
        // gives 1024 on both sides and loses its middle point; (0,0), (32,32), (64,32) gives 0
        // against 1024 and keeps the corner. The comparison is exact, with no tolerance for points
        // slightly off the line.
        if ((x2 - x1) * (y3 - y2) == (x3 - x2) * (y2 - y1))
            path.delete_point(i);
        else
            ++i;
    }
}

bool scr_Path_Create(obj_enemy_structure& self, double goal_x, double goal_y) {
    goal_x = engine::round(goal_x);
    goal_y = engine::round(goal_y);
    // The running walk ends before mypath is rewritten below, since the planner fills that same
    // path.
    if (self.path_active == 1) {
        self.path_end();
        self.path_active = 0;
    }
    const engine::PathGrid* grid = globals().AI_grid.get();
    if (!grid || !grid->find_path(self.mypath, self.x, self.y, goal_x, goal_y, true)) {
        // A failed plan leaves no points behind, so mypath agrees with len and scr_Path_Debug
        // draws nothing.
        self.mypath.clear();
        self.len = 0;
        self.state = self.npc(data::nd::npc_breaks_defences) >= 0.5 ? data::ai_break_defences : data::ai_wander;
        return false;
    }
    if (self.mypath.size() > 2) thin_path(self.mypath);
    // Counted after thinning: len is the number of points left, not the number of cells crossed.
    self.len = self.mypath.size();
    if (self.len <= 1) {
        self.xx = goal_x;
        self.yy = goal_y;
    } else {
        // pos is the index of the point held in xx, yy, so the three are set together.
        self.pos = 0;
        self.xx = self.mypath.point_x(0);
        self.yy = self.mypath.point_y(0);
    }
    return true;
}

engine::Instance* collision_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                                     engine::KindId kind, bool precise, const engine::Instance* notme) {
    // Every line of the sweep lies inside the triangle: when nothing of the kind touches the
    // triangle, no line can meet anything.
    if (!engine::collision_triangle(x1, y1, x2, y2, x3, y3, kind, precise, notme)) return nullptr;
    const double l1 = engine::point_distance(x1, y1, x2, y2);
    const double l2 = engine::point_distance(x2, y2, x3, y3);
    const double l3 = engine::point_distance(x1, y1, x3, y3);
    // The strict comparisons below replace side 1 only with a shorter one. In the sight cone the
    // sides meeting at the creature are the short ones (100 px each against about 173 for a sight
    // of 100), so the lines fan out from a far corner, not from the creature.
    Side side{x1, y1, x2, y2, x3, y3};
    double length = l1;
    if (l2 < length) side = {x2, y2, x3, y3, x1, y1}, length = l2;
    if (l3 < length) side = {x1, y1, x3, y3, x2, y2}, length = l3;
    engine::Instance* met = nullptr;
    // A side of 10.5 px gives eleven lines, t = 0 to 10. A side of no length still gives one line,
    // with share held at 0 so that nothing is divided by zero.
    for (double t = 0; t <= length; t += 1) {
        const double share = length > 0 ? t / length : 0;
        const double px = side.x0 + (side.x1 - side.x0) * share, py = side.y0 + (side.y1 - side.y0) * share;
        met = engine::collision_line(side.ox, side.oy, px, py, kind, precise, notme);
        if (met && targeting_type(*met) != data::type_ground_item) return met;
    }
    return met;
}

LineHit collision_line_first(double x1, double y1, double x2, double y2, engine::KindId kind, bool precise,
                             const engine::Instance* notme) {
    LineHit hit;
    hit.instance = engine::collision_line(x1, y1, x2, y2, kind, precise, notme);
    if (!hit.instance) return hit;
    // The line's far end stands as the answer unless a shorter line also meets something.
    hit.collision_x = x2;
    hit.collision_y = y2;
    double step_x = (x2 - x1) / 2, step_y = (y2 - y1) / 2;
    double end_x = x2, end_y = y2;
    // A miss leaves the end where it is and the next try pulls back half as far. On a level line
    // from 0 to 16 with an obstacle starting at 5.5, the tries are 8 (met), 4 (missed), 6 (met)
    // and 5 (missed), so the answer is 6.
    while (std::abs(step_x) >= 1 || std::abs(step_y) >= 1) {
        const double try_x = end_x - step_x, try_y = end_y - step_y;
        if (engine::Instance* nearer = engine::collision_line(x1, y1, try_x, try_y, kind, precise, notme)) {
            end_x = try_x;
            end_y = try_y;
            hit = {nearer, try_x, try_y};
        }
        step_x /= 2;
        step_y /= 2;
    }
    return hit;
}

void scr_npc_sight_search(obj_enemy_structure& self) {
    namespace nd = data::nd;
    const double sight = self.npc(nd::npc_sight_range);
    if (engine::Instance* held = self.target()) {
        self.set_timer(obj_enemy_structure::wander_timer, 0);
        const double distance = engine::distance_to_object(self, *held);
        self.data(od::target_distance) = distance;
        self.set_activity(data::activity_alerted);
        // The extra distance is drawn anew on each search, so there is no fixed edge: with a sight
        // of 200, a target at 250 is dropped in about half of the searches.
        if (distance > sight + engine::random_real(sight_drop_spread_px)) {
            self.set_target(engine::noone);
            // Losing the target leaves the creature chasing without one. A later search goes
            // through the slots again and may take a new target or send it wandering.
            self.state = data::ai_chase;
        }
        // While a target is held no slot is looked at, so a nearer enemy does not replace it.
        return;
    }
    for (int slot = 0; slot < nd::npc_enemy_object_slots; ++slot) {
        const int kind = static_cast<int>(self.npc(nd::npc_enemy_object_0 + slot));
        if (kind == kinds::none || !runtime().kind_info(kind)) continue;
        self.set_target(engine::noone);
        engine::Instance* nearest = engine::instance_nearest(self.x, self.y, kind, &self);
        const double distance = nearest ? engine::distance_to_object(self, *nearest) : 0;
        if (nearest) self.data(od::target_distance) = distance;
        // This verdict is provisional: a later slot can still find a target and overwrite it. The
        // first slot that yields one wins, even if a later slot's enemy stands nearer.
        if (!nearest || distance > sight) {
            self.set_activity(data::activity_idle);
            self.state = data::ai_wander;
            continue;
        }
        const double heading = self.direction();
        self.xx1 = self.x;
        self.yy1 = self.y;
        // The cone is a flat triangle, so the full sight range is reached only at its two far
        // corners. Straight ahead the far side lies at half the range: 50 px for a sight of 100.
        self.xx2 = self.x + engine::lengthdir_x(sight, heading - cone_half_angle_deg);
        self.yy2 = self.y + engine::lengthdir_y(sight, heading - cone_half_angle_deg);
        self.xx3 = self.x + engine::lengthdir_x(sight, heading + cone_half_angle_deg);
        self.yy3 = self.y + engine::lengthdir_y(sight, heading + cone_half_angle_deg);
        // The leading :: picks the sweep above. Without it, argument-dependent lookup would also
        // bring in the engine's function of the same name.
        engine::Instance* seen =
            ::collision_triangle(self.xx1, self.yy1, self.xx2, self.yy2, self.xx3, self.yy3, kind, false, &self);
        // Within the near range the facing does not matter, so an enemy right behind the creature
        // is noticed too.
        if (!seen && distance <= self.npc(nd::npc_near_range)) seen = nearest;
        if (!seen) continue;
        self.set_target(seen->id());
        self.set_activity(data::activity_alerted);
        self.data(od::chase_origin_x) = self.x;
        self.data(od::chase_origin_y) = self.y;
        self.state = data::ai_chase;
        return;
    }
}

int find_path_point(const engine::Path& path, double x, double y) {
    int best = 0;
    double best_distance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < path.size(); ++i) {
        const double d = engine::point_distance(x, y, path.point_x(i), path.point_y(i));
        if (d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

const engine::Path* path_asset(int) {
    return nullptr;
}

const char* path_debug_state_text(int state) {
    switch (state) {
        case data::ai_wander: return "No Path Move";
        case data::ai_patrol: return "Patrolling";
        case data::ai_flee: return "Alerted";
        case data::ai_spotted: return "Spotted";
        case data::ai_chase: return "Following";
        case data::ai_go_home: return "Going home";
        default: return "";
    }
}

void scr_Path_Debug(const obj_enemy_structure& self) {
    const engine::Path& path = self.mypath;
    if (path.size() == 0) return;
    engine::set_color(engine::c_black);
    for (int i = 1; i < path.size(); ++i)
        engine::draw_line(path.point_x(i - 1), path.point_y(i - 1), path.point_x(i), path.point_y(i));
    engine::set_alpha(debug_text_alpha);
    engine::set_halign(engine::HAlign::center);
    engine::draw_text(self.x, self.y - debug_state_rise_px, path_debug_state_text(self.state));
    // Alpha and, further down, the alignment are drawing settings that outlast this call, so they
    // are put back for whatever is drawn next.
    engine::set_alpha(1);
    if (self.len != 0) {
        const std::optional<engine::BBox> box = engine::instance_bbox(self);
        const double radius = box ? (box->right - box->left) / 2 : 0;
        engine::draw_circle(self.xx, self.yy, radius, true);
    }
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
}

void obj_Alert_Node::on_create() {
    visible = false;
    set_timer(0, lifetime_s * engine::room_speed);
}

void obj_Alert_Node::on_timer(int n) {
    if (n == 0) runtime().destroy(this);
}

void register_path_planning_kinds() {
    runtime().register_kind<obj_Alert_Node>();
}
