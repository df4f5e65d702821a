#pragma once

#include "engine/instance.hpp"

// The target search of taps and of the action key. A tap within 75 px of the character on an item
// lying on the ground takes the press from the stick and, when the item lies within 40 px of the
// character and no pickup is waiting, calls it to the character. The other classes of targets and
// the action key's probe join as their actions come; until then they find nothing.

// Search modes and target modes of scr_find_target.
constexpr int search_tap = 0;         // (x1, y1) is a point near the player
constexpr int search_rectangle = 1;   // the rectangle (x1, y1)-(x2, y2)
constexpr int target_mode_tap = 0;
constexpr int target_mode_action = 1;

// The instance found in target mode 0 (tap), or noone; noone in target mode 1 (action key).
engine::InstanceId scr_find_target(double x1, double y1, double x2, double y2, int target_type, int search_mode,
                                   int target_mode);

// The rectangle the action key probes in front of the player.
struct ProbeRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// By the facing codes 0 right, 2 up, 4 left, 6 down; any other code probes nothing but the point.
ProbeRect discover_rectangle(double x, double y, int facing);

// Probes in front of the player for a target of the action key; returns the rectangle probed.
ProbeRect object_discover(const engine::Instance& player, int facing);
