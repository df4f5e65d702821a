/*
 * Moves an instance one step towards a goal while steering around obstacles, without planning a
 * whole path. Each call sweeps directions outward from the goal's, limits them to what the
 * instance may turn, and takes the first whose way ahead is free. The limits come from settings
 * kept in the runtime, so they apply to every later call.
 */
#include "engine/potential_step.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/collision.hpp"
#include "engine/degrees.hpp"
#include "engine/runtime.hpp"

namespace engine {

namespace {

// Positions nearer than this count as the goal itself (floating-point steps never land exactly).
constexpr double at_goal_px = 1e-6;

// Lives for one step only, as it refers to the moving instance and remembers what that instance
// overlapped at the start. Those overlaps never block, so an instance that begins inside something
// can still move out.
struct Obstacles {
    const Instance& self;
    KindId kind;
    bool checkall;
    std::vector<const Instance*> already_inside;

    bool blocks(const Instance& other) const {
        if (!checkall && !other.solid) return false;
        return std::find(already_inside.begin(), already_inside.end(), &other) == already_inside.end();
    }

    bool blocked_at(double x, double y) const {
        for (Instance* other : instance_place_list(self, x, y, kind))
            if (blocks(*other)) return true;
        return false;
    }
};

}  // namespace

void mp_potential_settings(double maxrot, double rotstep, int ahead, bool onspot) {
    PotentialSettings& s = runtime().potential_settings();
    s.maxrot = std::clamp(maxrot, 0.0, 180.0);
    // A zero, negative or NaN rotstep takes the default; with zero the sweep over k would never
    // end.
    s.rotstep = rotstep > 0 ? rotstep : PotentialSettings{}.rotstep;
    s.ahead = std::max(1, ahead);
    s.onspot = onspot;
}

bool mp_potential_step(Instance& inst, double xgoal, double ygoal, double stepsize, KindId avoid_kind,
                       bool checkall) {
    const double dist = std::hypot(xgoal - inst.x, ygoal - inst.y);
    if (dist <= at_goal_px) return true;
    // Written as a negated test so that a NaN stepsize is refused too.
    if (!(stepsize > 0) || !std::isfinite(dist)) return false;

    const PotentialSettings& set = runtime().potential_settings();
    Obstacles obstacles{inst, avoid_kind, checkall, {}};
    for (Instance* other : instance_place_list(inst, inst.x, inst.y, avoid_kind))
        obstacles.already_inside.push_back(other);

    const double step = std::min(stepsize, dist);
    // With stepsize 4, ahead 3 and the goal 100 away, look is 12; with the goal 6 away it is 6, so
    // obstacles behind the goal do not matter.
    const double look = std::max(step, std::min(stepsize * set.ahead, dist));
    // Samples no further apart than the instance's own size, so no obstacle fits between two.
    double spacing = step;
    if (std::optional<BBox> box = instance_bbox(inst))
        spacing = std::max(1.0, std::min(box->right - box->left, box->bottom - box->top));

    // Tests the landing spot first and the far end exactly: step 4, spacing 5 and look 12 sample
    // 4, 9 and 12. The sine is subtracted because y grows downwards.
    auto free_way = [&](double dir) {
        double s, c;
        degrees::sin_cos(dir, s, c);
        for (double d = step;; d = std::min(look, d + spacing)) {
            if (obstacles.blocked_at(inst.x + c * d, inst.y - s * d)) return false;
            if (d >= look) return true;
        }
    };

    const double goal_dir = point_direction(inst.x, inst.y, xgoal, ygoal);
    const double heading = inst.direction();
    std::vector<double> tried;
    // With rotstep 10 the offsets run 0, +10, -10, +20 and so on, so the smallest detour wins and
    // the positive side wins ties.
    for (int k = 0; k * set.rotstep <= 180.0; ++k) {
        for (int side : {1, -1}) {
            if (k == 0 && side == -1) continue;
            double dir = goal_dir + side * k * set.rotstep;
            const double turn = angle_difference(dir, heading);
            // Heading 0, maxrot 30 and a goal at 90 turn the offsets 0, +10 and -10 all into 30.
            // The tried list skips such repeats, sparing their collision tests.
            if (std::abs(turn) > set.maxrot) dir = heading + (turn > 0 ? set.maxrot : -set.maxrot);
            dir = degrees::wrap(dir);
            if (std::any_of(tried.begin(), tried.end(),
                            [&](double t) { return std::abs(angle_difference(t, dir)) < 1e-9; }))
                continue;
            tried.push_back(dir);
            if (!free_way(dir)) continue;

            const bool straight = std::abs(angle_difference(dir, goal_dir)) < 1e-9;
            // Lands exactly on the goal, free of rounding, but only if the turn limit left the
            // direction pointing at it.
            if (straight && dist <= stepsize) {
                inst.x = xgoal;
                inst.y = ygoal;
            } else {
                double s, c;
                degrees::sin_cos(dir, s, c);
                inst.x += c * step;
                inst.y -= s * step;
            }
            inst.set_direction(dir);
            runtime().resync(inst);
            return std::hypot(xgoal - inst.x, ygoal - inst.y) <= at_goal_px;
        }
    }
    // The position stays; the new heading gives the next call a different arc to search.
    if (set.onspot) inst.set_direction(heading + set.maxrot);
    return false;
}

}  // namespace engine
