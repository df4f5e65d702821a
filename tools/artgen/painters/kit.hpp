#pragma once

#include <vector>

#include "tools/artgen/canvas.hpp"
#include "tools/artgen/palette.hpp"

// Shared pieces for painting things that stand in the world: leafy crowns, trunks, rocks, shadows.
// All coordinates are art pixels; light comes from the top left.
namespace artgen::kit {

// A round leafy mass made of lumps, each lit on its top-left: tree crowns and bushes.
void leafy_mass(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& r, Rng& rng, int lumps = 9);

// A layered conifer: `layers` tiers narrowing upward from the base at (cx, base_y) to the tip.
void conifer(Canvas& c, double cx, double base_y, double width, double height, int layers, const Ramp& r,
             bool snow, Rng& rng);

// A trunk standing on (cx, foot_y), lit on its left.
void trunk(Canvas& c, double cx, int foot_y, int width, int height, const Ramp& bark);

// A branch from (x0, y0) to (x1, y1), tapering.
void branch(Canvas& c, double x0, double y0, double x1, double y1, double w0, double w1, const Ramp& bark);

// A rock lump inside the ellipse, shaded as a volume with facets.
void rock(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& r, Rng& rng);

// Ore specks over a painted rock: small lit crystals where the rock is.
void ore_specks(Canvas& c, const Canvas& rock_mask, const Ramp& ore, int count, Rng& rng);

// Cracks across a painted rock, `stage` 1.. more of them.
void cracks(Canvas& c, const Canvas& rock_mask, int stage, Color dark, Rng& rng);

// Dark one-pixel outline, then a soft shadow ellipse under everything.
void finish(Canvas& c, double shadow_cx, double shadow_cy, double shadow_rx, double shadow_ry,
            std::uint8_t shadow_alpha = 70);

}  // namespace artgen::kit
