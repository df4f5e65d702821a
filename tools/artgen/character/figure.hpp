#pragma once

#include <cstdint>

#include "tools/artgen/canvas.hpp"
#include "tools/artgen/character/raster.hpp"
#include "tools/artgen/character/skeleton.hpp"

// The figure's parts, their shapes on a pose, the order they are painted in, and the painting of
// whole sheets from a layer.
namespace artgen::character {

// Painting steps of one figure. `backdrop` comes first (things behind the whole body, like a quiver
// seen from the front); arms come before or after the torso and head by their depth in the pose.
enum class Part : std::uint8_t { backdrop, leg_main, leg_off, torso, arm_main, arm_off, head };

inline bool profile(const Pose& p) { return p.facing == Facing::right; }
inline bool from_back(const Pose& p) { return p.facing == Facing::up; }

// A point along a limb: 0 at the root, 1 at the middle joint, 2 at the end.
Joint along(const Limb& limb, double t);
// Unit direction of an angle in degrees, clockwise from +x.
Joint direction(double degrees);
Joint step(Joint from, double degrees, double distance);

// The shapes of the bare body. Clothes use the same ones grown, so they fit every build.
Shape torso_shape(const Pose& p, double grow = 0);
Shape neck_shape(const Pose& p, double grow = 0);
Shape head_shape(const Pose& p, double grow = 0);
Shape arm_shape(const Pose& p, int arm, double from = 0, double to = 2, double grow = 0);
Shape hand_shape(const Pose& p, int arm, double grow = 0);
Shape leg_shape(const Pose& p, int leg, double from = 0, double to = 2, double grow = 0);
Shape foot_shape(const Pose& p, int leg, double grow = 0);
// Radii of the head as drawn in the pose's facing.
double head_rx(const Pose& p);

// What one sheet paints. Each part step paints the layer's share of that part; a layer that does
// not cover a part lets it hide whatever the layer painted before (the default), which is how a
// sword in the far hand disappears behind the torso and a chest plate leaves the near arm in front.
class Layer {
public:
    virtual ~Layer() = default;
    virtual void part(Brush& brush, const Pose& pose, Part part) { hide(brush, pose, part); }

protected:
    // Cuts the silhouette of the part, outline included.
    static void hide(Brush& brush, const Pose& pose, Part part);
    // The silhouette of a part, for hiding.
    static Shape silhouette(const Pose& pose, Part part);
};

// Runs the part steps of one pose in painting order.
void paint_figure(Brush& brush, const Pose& pose, Layer& layer);

// A full sheet of 64-pixel cells in the body sheet's layout.
Canvas paint_sheet(Layer& layer, std::uint32_t seed);

// An attack-pose image: cells of `cell_px_size` pixels, one column per frame of the action and one
// row per facing, anchored the way the game anchors images of that cell size.
Canvas paint_action_sheet(Layer& layer, Action action, int cell_px_size, std::uint32_t seed);

// Where the 64-pixel body cell lies inside an item cell of the given size (sheet pixels).
struct Anchor {
    int body_x = 0, body_y = 0;
};
Anchor anchor_for_cell(int cell_px_size);

}  // namespace artgen::character
