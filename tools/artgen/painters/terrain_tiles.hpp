#pragma once

#include <functional>

#include "tools/artgen/canvas.hpp"

// Corner sheets, fills and wall pieces share one model of a terrain blob, so that any mix of quarters
// the auto-tiler picks joins up.
//
// A quarter is 16 x 16 art pixels. Its corner situation says which of its three neighbours (the
// vertical side, the horizontal side and the diagonal) belong to the same blob; from that a signed
// distance to the blob's edge follows (positive inside), with the edge inset `margin` from the cell
// border towards every neighbour that does not belong. Everything that varies along an edge (wobble,
// texture) is a function of the pixel's position modulo 16, the same in every quarter, so edges and
// textures run on unbroken from quarter to quarter and from cell to cell.
namespace artgen::terrain {

constexpr int quarter_art = 16;  // art pixels; 32 world pixels
constexpr int period_art = 16;   // every terrain texture repeats every 16 art pixels (32 world px)
// Wall pieces are never mixed with fills, so their textures may repeat only once a cell.
constexpr int cell_period_art = 32;

enum class Quadrant { nw, ne, sw, se };
enum class Situation { outer = 1, inner = 2, horizontal = 3, vertical = 4, full = 5 };

// Place in the 4 x 6 corner layout of a quadrant's situation, and back. Places (0,0), (1,0), (0,1),
// (1,1) are never picked.
struct Place {
    int column, row;
};
Place place_of(Quadrant q, Situation s);
bool quarter_at(Place p, Quadrant* q, Situation* s);

using Texture = std::function<Color(int x, int y)>;  // art pixel, repeats every period_art

// What a pixel near the edge looks like: sd is the distance from the edge (>= 0 inside the blob,
// < 0 in the margin), nx, ny the outward normal (pointing out of the blob, +y down).
struct EdgeSample {
    double sd;
    double nx, ny;
    int x, y;       // art pixel in the quarter
    bool face;      // a wall's south face (wall materials only)
    double face_t;  // 0 at the top of the face, 1 at its foot
    bool lip;       // the top's last row above a face
};

struct Material {
    Texture texture;
    double margin = 3;          // edge inset from the cell border, art px
    double corner_radius = 6;   // rounding of outer corners
    double inner_radius = 1.5;  // rounding of inner-corner notches
    double wobble = 1.2;        // amplitude of the edge's irregularity
    std::uint32_t seed = 1;
    // Inside the blob near the edge; null keeps the texture.
    std::function<Color(Color base, const EdgeSample&)> edge;
    // In the margin; the result is blended over whatever the margin shows (alpha 0: nothing).
    std::function<Color(const EdgeSample&)> outside;
    // Paints the margin opaque with this texture instead of leaving it clear (deep water, whose
    // margins would otherwise show nothing next to river).
    Texture margin_fill;
    // Walls: height of the south face in art px (0: a flat material).
    int face_height = 0;
    Texture face_texture;
    // The texture repeats every cell_period_art pixels and each quadrant samples its own quarter of
    // it (walls only: a fill beside them would not line up).
    bool cell_period = false;
};

// One quarter, 16 x 16 art pixels.
Canvas paint_quarter(const Material& m, Quadrant q, Situation s);
// The corner sheet, 146 x 218 world px: quarters doubled to 32 px at (36c + 2, 36r + 2) with their
// edge pixels repeated into the 2-px gutters. The four unused places show a lone cell as a preview.
Canvas paint_corner_sheet(const Material& m);
// A wall piece strip: 24 frames of 32 x 32, frame = row x 4 + column of the place; 0, 1, 4, 5 empty.
Canvas paint_wall_frames(const Material& m);
// A 64 x 64 world-px fill.
Canvas paint_fill(const Texture& t);

// The region materials by terrain code name.
Material material_ground();
Material material_inland();
Material material_shore();
Material material_lava();
Material material_shallow_water();
Material material_deep_water();
Material material_grass();
Material material_river();
Material material_shore_grass();
Material material_tall_grass();
Material material_forest();
Material material_snow();
Material material_farm_soil();
Material material_snow_rim();
Material material_lava_rim();
Material material_cave_wall();
Material material_cliff();

Texture texture_grass();
Texture texture_ground();
Texture texture_snow();
Texture texture_water();
Texture texture_snow_water_edge();

}  // namespace artgen::terrain
