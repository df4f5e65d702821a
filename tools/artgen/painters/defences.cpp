#include "tools/artgen/palette.hpp"
#include "tools/artgen/painters/painters.hpp"

// Fences, wall blocks and gates: pieces that join their same-kind neighbours on the 32-px grid. Every
// arm reaches the cell edge exactly where the neighbour's arm starts, so a run reads as one fence.
namespace artgen {

namespace {

struct Joins {
    bool left, right, up, down;
};

Joins joins_of_frame(int frame) {
    switch (frame) {
    case 1: case 19: return {true, true, false, false};
    case 2: return {false, false, false, true};
    case 3: return {false, false, true, false};
    case 4: return {false, true, false, false};
    case 5: return {true, false, false, false};
    case 6: case 20: return {true, true, false, true};
    case 7: return {false, false, true, true};
    case 8: return {false, true, false, true};
    case 9: return {true, false, false, true};
    case 10: return {true, true, true, false};
    case 12: return {false, true, true, false};
    case 13: return {true, false, true, false};
    case 14: return {true, true, true, true};
    case 17: return {true, false, true, true};
    case 18: return {false, true, true, true};
    default: return {false, false, false, false};
    }
}

// Fence, 16 x 16 art px: a post in the middle (at the open end of a run's last piece), two rails to
// each joined side. Rails towards up and
// down are seen from above, as a plank running along the cell.
Canvas paint_fence(Joins j) {
    Canvas c(16, 16);
    const Ramp& w = pal::wood;
    constexpr int post_top = 3, post_base = 13;
    // A run's last post stands at its open end, a pixel clear of the cell's edge, so a gate (which
    // never joins) set beside it meets the fence with no gap.
    int post_l = 6, post_r = 10;
    if (!j.up && !j.down && j.left != j.right) {
        post_l = j.left ? 9 : 3;
        post_r = post_l + 4;
    }
    // Rails first, so the post stands over their ends.
    auto hrail = [&](int x0, int x1) {
        for (int row : {5, 9}) {
            c.rect(x0, row, x1 - x0, 1, w[4]);
            c.rect(x0, row + 1, x1 - x0, 1, w[2]);
        }
    };
    if (j.left) hrail(0, post_l);
    if (j.right) hrail(post_r, 16);
    if (j.up) {
        c.rect(7, 0, 2, post_top + 1, w[3]);
        c.rect(7, 0, 1, post_top + 1, w[4]);
    }
    if (j.down) {
        c.rect(7, post_base, 2, 16 - post_base, w[3]);
        c.rect(7, post_base, 1, 16 - post_base, w[4]);
    }
    // Post with a lit top and a shaded right side.
    c.rect(post_l, post_top, post_r - post_l, post_base - post_top, w[3]);
    c.rect(post_l, post_top, post_r - post_l, 1, w[5]);
    c.rect(post_r - 1, post_top + 1, 1, post_base - post_top - 1, w[2]);
    c.rect(post_l, post_base - 1, post_r - post_l, 1, w[1]);
    c.set(post_l + 1, post_top + 3, w[2]);
    outline(c, pal::outline_dark);
    return c;
}

// Wall block, 16 x 24 art px: the cell's footprint is rows 8 to 23, the wall rises 8 px above it.
// Joined sides run the footprint to the cell edge, so neighbours' top faces meet.
Canvas paint_wall_block(Joins j) {
    constexpr int height = 8, top_row = 8;
    Canvas c(16, 24);
    const int x0 = j.left ? 0 : 3, x1 = j.right ? 16 : 13;
    const int y0 = j.up ? 0 : 4, y1 = j.down ? 16 : 14;
    auto in_footprint = [&](int x, int cy) {
        const bool centre = x >= 3 && x < 13 && cy >= 4 && cy < 14;
        const bool horizontal = cy >= 4 && cy < 14 && x >= x0 && x < x1;
        const bool vertical = x >= 3 && x < 13 && cy >= y0 && cy < y1;
        return centre || horizontal || vertical;
    };
    const Ramp& s = pal::stone;
    for (int ry = 0; ry < 24; ++ry)
        for (int x = 0; x < 16; ++x) {
            const int cy = ry - top_row;
            if (in_footprint(x, cy + height)) {
                // Top face: flagstones, seams every 8 px on the cell grid.
                const int ty = cy + height;
                Color col = ((x % 8 == 0) || (ty % 8 == 0)) ? s[3] : s[4];
                if (hash_xy(x / 8, ty / 8, 77) % 3 == 0 && x % 8 && ty % 8) col = s[5];
                if (!in_footprint(x, cy + height - 1) || !in_footprint(x - 1, cy + height)) col = s[5];
                c.set(x, ry, col);
                continue;
            }
            for (int k = 0; k < height; ++k)
                if (in_footprint(x, cy + k)) {
                    // Front face: courses of bricks, offset every other course.
                    const int course = (ry + 64) / 4;
                    const int bx = x + (course % 2) * 4;
                    Color col = (ry % 4 == 3 || bx % 8 == 0) ? s[1] : s[2];
                    if (k == 0 || !in_footprint(x + 1, cy + k)) col = shade(col, -0.25);
                    c.set(x, ry, col);
                    break;
                }
        }
    outline(c, pal::outline_dark);
    return c;
}

// Gate, 16 x 16 art px: posts at both cell edges; shut, a planked door between them; open, the door
// swung back along the left post, leaving the middle clear (the mask lets the player through there).
Canvas paint_gate(bool open) {
    Canvas c(16, 16);
    const Ramp& w = pal::wood;
    auto post = [&](int x) {
        c.rect(x, 2, 3, 12, w[2]);
        c.rect(x, 2, 3, 1, w[4]);
        c.rect(x + 2, 3, 1, 11, w[1]);
    };
    if (!open) {
        for (int x = 3; x < 13; ++x) {
            const bool gap = x % 3 == 2;
            c.rect(x, 4, 1, 8, gap ? w[2] : w[3]);
            c.set(x, 4, w[4]);
        }
        c.rect(3, 6, 10, 1, w[1]);
        c.rect(3, 9, 10, 1, w[1]);
        c.line(3, 9, 12, 6, w[4]);
        c.set(8, 8, pal::iron[4]);
    } else {
        // The door seen edge-on, reaching down from the left post.
        c.rect(1, 6, 2, 9, w[3]);
        c.rect(1, 6, 1, 9, w[4]);
    }
    post(0);
    post(13);
    outline(c, pal::outline_dark);
    return c;
}

void paint_joined(const data::SpriteDef& def, Canvas& strip, Canvas (*paint)(Joins)) {
    for (int f = 0; f < def.frames; ++f) put_frame(strip, f, def.width, paint(joins_of_frame(f)).scaled2());
}

}  // namespace

void add_defence_painters(Registry& r) {
    const Painter fence = [](const data::SpriteDef& d, Canvas& s) { paint_joined(d, s, paint_fence); };
    const Painter wall = [](const data::SpriteDef& d, Canvas& s) { paint_joined(d, s, paint_wall_block); };
    const Painter gate = [](const data::SpriteDef& d, Canvas& s) {
        for (int f = 0; f < d.frames; ++f) put_frame(s, f, d.width, paint_gate(f % 2 == 1).scaled2());
    };
    // The placed-object block may name the same pieces; both names get the same art.
    for (const char* name : {"spr_fence", "spr_object_fence"}) r.painters.add(name, fence);
    for (const char* name : {"spr_wall_block", "spr_object_wall_block"}) r.painters.add(name, wall);
    for (const char* name : {"spr_fence_gate", "spr_object_fence_gate"}) r.painters.add(name, gate);
}

}  // namespace artgen
