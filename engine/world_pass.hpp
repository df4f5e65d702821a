#pragma once

// The world pass: tiles, particle systems and instances drawn in one order by depth, larger depth
// first; at equal depth tiles come first, then particle systems (in creation order), then
// instances (in the order given). The frame runs it with the runtime's instances; tests and
// benchmarks run it with their own draw callbacks.

#include <functional>
#include <span>
#include <vector>

namespace engine {

class Instance;

// Drawing goes to the world seen through a view rectangle (world pixels) stretched over the frame,
// or to the interface layer stretched over the frame. The frame sets these before its passes.
void set_world_layer(double view_x, double view_y, double view_width, double view_height);
void set_interface_layer();

struct WorldStep {
    enum Kind { tiles, particles, instance } kind;
    double depth;
    int index;  // particle system id, or the instance's position in the list given
};

// The order of one pass, for instances of the given depths (sorted larger first, ties in creation
// order, as the runtime hands them over).
std::vector<WorldStep> world_order(std::span<const double> instance_depths);

// Steps the automatic particle systems, then draws the pass through the current world layer's view:
// tiles within the view, particle systems, and draw_instance(i) for the instances. The pass draws
// over a frame cleared to opaque black, as the frame clears it (its first tile layers are copied
// from composites made over that black).
void draw_world_pass(std::span<const double> instance_depths, const std::function<void(int)>& draw_instance);

// A still of the world outside the frame's own pass: tiles, particle systems and those of the given
// instances that are visible, alive and active, by depth as the frame orders them, drawn into the
// target as a view of its size whose top-left corner is (view_x, view_y). Particle systems are
// drawn where they stand, not stepped.
void draw_world_into_target(int target, double view_x, double view_y, std::vector<Instance*> instances);

}  // namespace engine
