#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tools/artgen/canvas.hpp"
#include "tools/artgen/character/skeleton.hpp"
#include "tools/artgen/palette.hpp"

// Filling simple shapes as shaded, outlined pixel-art parts. A part is the union of a few
// primitives (capsules for limbs, ellipses for heads and feet, polygons for torsos and blades),
// filled in one go so the joints of a limb show no seams; parts painted later draw their outline
// over earlier ones, which is what separates an arm from the chest behind it.
namespace artgen::character {

struct Prim {
    enum class Kind : std::uint8_t { capsule, ellipse, polygon };
    Kind kind = Kind::capsule;
    Joint a, b;          // capsule: the segment; ellipse: the centre in a
    double ra = 1, rb = 1;  // capsule: radius at a and at b; ellipse: x and y radius
    std::array<Joint, 10> pts{};
    int n = 0;
    // Only pixel centres inside this box count (for hair lines, visors, half shapes).
    double clip_x0 = -1e9, clip_y0 = -1e9, clip_x1 = 1e9, clip_y1 = 1e9;

    bool contains(double x, double y) const;
    // Bounding box of the shape (before clipping), art pixels.
    void bounds(double& l, double& t, double& r, double& b) const;

    Prim& clip(double x0, double y0, double x1, double y1) {
        clip_x0 = x0, clip_y0 = y0, clip_x1 = x1, clip_y1 = y1;
        return *this;
    }
    Prim& above(double y) { return clip(clip_x0, clip_y0, clip_x1, y); }
    Prim& below(double y) { return clip(clip_x0, y, clip_x1, clip_y1); }
    Prim& left_of(double x) { return clip(clip_x0, clip_y0, x, clip_y1); }
    Prim& right_of(double x) { return clip(x, clip_y0, clip_x1, clip_y1); }
};

Prim capsule(Joint a, Joint b, double r);
Prim capsule(Joint a, Joint b, double ra, double rb);
Prim ellipse(Joint c, double rx, double ry);
Prim circle(Joint c, double r);
Prim polygon(std::initializer_list<Joint> points);
Prim polygon(const std::vector<Joint>& points);
// A straight blade or plank: from `a` along the angle (degrees clockwise from +x), `length` long,
// `width` wide, ending in a point when `pointed`.
Prim blade(Joint a, double angle, double length, double width, bool pointed);

using Shape = std::vector<Prim>;

// Adds the primitives of `from` to `to`: the union of both shapes.
inline void add(Shape& to, const Shape& from) { to.insert(to.end(), from.begin(), from.end()); }

// How a surface breaks up the plain shading.
enum class Finish : std::uint8_t { plain, skin, cloth, leather, metal, chain, wood, hair, bone, glow };

struct Material {
    Ramp ramp;  // six steps, dark to light
    Finish finish = Finish::plain;
    Color outline = pal::outline_dark;
};

// The canvas of one cell being painted, and where its light comes from. Cells that are mirrored
// afterwards are lit from the right, so after the mirror every cell is lit from the top left.
struct Brush {
    Canvas& art;
    bool light_from_right = false;
    std::uint32_t seed = 0;  // fixed per sheet, so patterns hold still between frames
    bool painted = false;    // anything painted yet (nothing to cut before)
    // Surface patterns are laid from this point, so hair strands move with the head, not the cell.
    Joint pattern_origin{};
};

enum class Edge : std::uint8_t {
    outlined,  // a dark line around the part, softened where it falls over paint already there
    soft,      // only the softened line: for parts lying on others (belts, visors, hems)
    none,
};

// Paints the union of the shape with the material, shaded by the light of the brush.
void fill(Brush& brush, const Shape& shape, const Material& material, Edge edge = Edge::outlined);
// Paints one flat colour over the shape, only where the cell is painted already when `on_paint`.
void flat(Brush& brush, const Shape& shape, Color color, bool on_paint = false);
// One pixel, at the art pixel holding the point.
void dot(Brush& brush, Joint at, Color color);
// Makes the shape transparent, grown by `grow` art pixels (1 takes the outline with it).
void cut(Brush& brush, const Shape& shape, double grow = 0);
// Keeps only the pixels inside the shape grown by `grow` (a part that shows only within another).
void keep(Brush& brush, const Shape& shape, double grow = 0);

// The same shape grown outward by `d` art pixels (approximate for polygons).
Shape grown(const Shape& shape, double d);

// Colour helpers for building material ramps.
Ramp ramp6(Color mid);
Ramp ramp6(Color dark, Color mid, Color light);

}  // namespace artgen::character
