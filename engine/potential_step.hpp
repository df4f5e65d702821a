#pragma once

#include "engine/instance.hpp"

namespace engine {

// Local obstacle avoidance: one step of an instance toward a goal that steers around whatever
// stands in the way, without planning a path. The settings hold for the whole world
// (runtime().potential_settings()).

// maxrot: most degrees the heading may turn per step; rotstep: degrees between the directions
// tried; ahead: how many steps ahead a direction must be free; onspot: turn on the spot when no
// direction is free.
void mp_potential_settings(double maxrot, double rotstep, int ahead, bool onspot);

// Moves inst by up to stepsize toward (xgoal, ygoal). The straight way is taken when it is free for
// `ahead` steps (or up to the goal, when that is nearer); else directions turning away from it by
// rotstep, alternately left and right, each kept within maxrot of the current heading; the heading
// is left pointing the way it moved. When none is free the instance stays and, with onspot, turns
// by maxrot (always the same way, so that it does not rock between two blocked headings).
// Obstacles are the active instances of avoid_kind, only the solid ones unless checkall. An
// obstacle the instance already overlaps does not block it, so it can walk out of one. An instance
// without a mask meets nothing. Returns true when the instance stands at the goal.
bool mp_potential_step(Instance& inst, double xgoal, double ygoal, double stepsize, KindId avoid_kind,
                       bool checkall);

}  // namespace engine
