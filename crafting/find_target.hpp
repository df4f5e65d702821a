#pragma once

#include <optional>
#include <span>
#include <utility>

#include "engine/instance.hpp"

// The target search of taps and of the action key. A tap looks under its point, within 75 px of
// the character; the action key probes a small rectangle in front of the character. Of what it
// finds the search picks one target by a fixed priority of classes and acts on it: a resource is
// gathered (a crop opens its menu), a creature is attacked (by the action key only), a ground item
// within 40 px is called to the character (by a tap only), a pick-up detail is taken, a placed
// object opens its menu. When the action key finds nothing to act on, the main-hand item decides:
// a fishing rod fishes, a hoe tills, anything else swings.

// Search modes and target modes of scr_find_target.
constexpr int search_tap = 0;         // (x1, y1) is a point near the player
constexpr int search_rectangle = 1;   // the rectangle (x1, y1)-(x2, y2)
constexpr int target_mode_tap = 0;
constexpr int target_mode_action = 1;

constexpr double tap_reach_px = 75;     // from the player's position to the tap point
constexpr double pickup_reach_px = 40;  // between a ground item's or detail's box and the player's

// The instance found in tap mode, or noone; in action mode the target acted on (or noone), which
// the caller does not use. `target_type` is not read.
engine::InstanceId scr_find_target(double x1, double y1, double x2, double y2, int target_type, int search_mode,
                                   int target_mode);

// The targeting class that wins among those found, by the priorities of the two searches: a tap
// prefers ground items, then placed objects, creatures, details and resources; the action key
// placed objects, creatures, details, resources and ground items last. -1 when none is found.
int chosen_type(std::span<const int> found_types, int search_mode);

// The rectangle the action key probes in front of the player.
struct ProbeRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// By the facing codes 0 right, 2 up, 4 left, 6 down; any other code probes nothing but the point.
ProbeRect discover_rectangle(double x, double y, int facing);

// Probes in front of the player for a target of the action key; returns the rectangle probed.
ProbeRect object_discover(const engine::Instance& player, int facing);

// The 64-px terrain cell under a room position, or nothing when the position lies outside the map
// (or is not a number): positions left of or above the map never round into its first cell.
std::optional<std::pair<int, int>> terrain_cell_under(double x, double y);
