/*
 * Builds the table that ties each item name to a function drawing its icon, and registers each one
 * as a painter under "spr_item_" plus that name. A factory here draws nothing when called: it
 * returns a closure that keeps its colours and options and paints when the sprite is made.
 * Closures lay flat fills on an empty 16 x 16 canvas, back to front, some cutting pieces away with
 * clear_color, so the order of calls is part of the shape. None of them adds its own outline; the
 * registered painter does that once, after the icon is done, and then centres the result on the
 * sprite's canvas.
 */
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "tools/artgen/painters/kit.hpp"
#include "tools/artgen/painters/painters.hpp"

// Item icons, 16 x 16 art pixels. Each reads by its shape first (an axe, a helmet, a bar) and by its
// material colour second, so that iron, gold and adamantite versions of a thing sit side by side and
// are told apart at a glance. Icons of things that are placed in the world are those things, drawn by
// the world painters at art resolution.
namespace artgen {

namespace {

using Icon = std::function<void(Canvas&)>;

// Steps run from darkest at 0 to lightest at 5. Icons mostly fill with 3 or 4, shade with 1 or 2
// and put single bright pixels in 5, so a new ramp must keep that order or shadows and highlights
// trade places.
const Ramp leather{{Color::hex(0x2e1a0e), Color::hex(0x4e2e18), Color::hex(0x744826), Color::hex(0x9a6636),
                    Color::hex(0xbc8a52), Color::hex(0xdcb07a)}};
const Ramp bone{{Color::hex(0x5e5444), Color::hex(0x8a7e68), Color::hex(0xb4a88e), Color::hex(0xd8ccb0),
                 Color::hex(0xeee4cc), Color::hex(0xfffaea)}};
const Ramp white_cloth{{Color::hex(0x6a6870), Color::hex(0x9a98a0), Color::hex(0xc4c2c8), Color::hex(0xe0dee4),
                        Color::hex(0xf2f0f4), Color::hex(0xffffff)}};
const Ramp maroon{{Color::hex(0x2a0a12), Color::hex(0x4a1220), Color::hex(0x6e1c30), Color::hex(0x922a42),
                   Color::hex(0xb44258), Color::hex(0xd86a7c)}};
const Ramp red_cloth{{Color::hex(0x4a0a0a), Color::hex(0x7a1410), Color::hex(0xaa2218), Color::hex(0xd43a26),
                      Color::hex(0xf0643e), Color::hex(0xff9a6a)}};
const Ramp raw_meat{{Color::hex(0x4a0e14), Color::hex(0x7a1a22), Color::hex(0xb02e34), Color::hex(0xd8504c),
                     Color::hex(0xf07a6e), Color::hex(0xffb0a0)}};
// Shared by the cooked meat, fish, chicken and pork and by the bread, so a change of tone here
// shows in all of them.
const Ramp cooked{{Color::hex(0x2e160a), Color::hex(0x4e2810), Color::hex(0x7a4218), Color::hex(0xa46226),
                   Color::hex(0xc88a42), Color::hex(0xe8b470)}};
const Ramp pink{{Color::hex(0x6a2a34), Color::hex(0x9a4a54), Color::hex(0xc87480), Color::hex(0xe89aa4),
                 Color::hex(0xf8c0c6), Color::hex(0xffe4e6)}};
const Ramp fish{{Color::hex(0x1a2a3a), Color::hex(0x2e4a62), Color::hex(0x4a708c), Color::hex(0x7098b0),
                 Color::hex(0xa0c4d4), Color::hex(0xd8f0f8)}};
const Ramp glass{{Color::hex(0x3a5a6a), Color::hex(0x5a8094), Color::hex(0x84a8b8), Color::hex(0xb0ccd8),
                  Color::hex(0xd4e8f0), Color::hex(0xf4ffff)}};

// A lit, shaded stroke along a line, for handles and blades.
void rod(Canvas& c, double x0, double y0, double x1, double y1, double w, const Ramp& r, int step = 3) {
    // The two ends must differ, because the highlight below divides by the distance between them.
    c.thick_line(x0, y0, x1, y1, w, r[step]);
    // Highlight along the upper-left edge.
    const double nx = -(y1 - y0), ny = x1 - x0, len = std::hypot(nx, ny);
    // The vector (nx, ny) is at right angles to the stroke; scaled to 0.3 of the width it gives
    // the highlight's shift. Taking the absolute value of both parts makes the shift go up and
    // left whichever way the line is drawn. The axe handle from (3, 14) to (12, 3) at width 1.8
    // gets about 0.42 left and 0.34 up.
    const double ox = nx / len * w * 0.3, oy = ny / len * w * 0.3;
    if (w >= 1.5) c.thick_line(x0 - std::abs(ox), y0 - std::abs(oy), x1 - std::abs(ox), y1 - std::abs(oy), 0.9, r[std::min(step + 2, 5)]);
}

// The height and half width both follow from r: the point is r above the centre, the base r below
// it, and the shoulders stand r to each side. With centre (8, 8) and r 5.5 the stone spans 2.5 to
// 13.5 both ways and its glint lands on pixel (5, 5). The necklace uses 2.8 about (8, 12), which
// ends at 14.8 and still fits the canvas.
void gem_shape(Canvas& c, double cx, double cy, double r, const Ramp& g) {
    c.polygon({{cx, cy - r}, {cx + r, cy - r * 0.2}, {cx + r * 0.6, cy + r}, {cx - r * 0.6, cy + r}, {cx - r, cy - r * 0.2}}, g[3]);
    // The facets are laid over the full body, so only the two side faces keep the middle tone;
    // drawn before it, both would vanish.
    c.polygon({{cx, cy - r}, {cx + r, cy - r * 0.2}, {cx, cy}, {cx - r, cy - r * 0.2}}, g[4]);
    c.polygon({{cx - r * 0.6, cy + r}, {cx, cy}, {cx + r * 0.6, cy + r}}, g[2]);
    c.set(static_cast<int>(cx - r * 0.4), static_cast<int>(cy - r * 0.4), g[5]);
}

// --- Icons drawn to be told apart at a glance ---

// Two crossed logs under a tall flame.
Icon campfire_icon() {
    return [](Canvas& c) {
        c.thick_line(2, 14, 13, 10, 2.2, pal::wood[2]);
        c.thick_line(3, 10, 14, 14, 2.2, pal::wood[3]);
        c.set(3, 10, pal::wood[5]);
        c.set(13, 10, pal::wood[4]);
        // The three flames share their base at y 11 and go over the logs from dark to light, each
        // narrower than the last, so the darker ones remain as a rim.
        c.polygon({{4, 11}, {5, 6}, {7, 8}, {8, 2}, {10, 7}, {11, 5}, {12, 11}}, pal::flame[2]);
        c.polygon({{6, 11}, {7, 8}, {8, 5}, {9, 8}, {10, 11}}, pal::flame[4]);
        c.polygon({{7, 11}, {8, 8}, {9, 11}}, pal::flame[5]);
    };
}

// A rolled bandage, its loose end trailing, with the red cross of a healer.
Icon bandage_roll() {
    return [](Canvas& c) {
        c.rect(4, 10, 10, 3, white_cloth[4]);
        c.line(4, 12, 13, 12, white_cloth[2]);
        c.ellipse(6, 7, 4.5, 4.5, white_cloth[4]);
        c.ellipse_outline(6, 7, 2.6, 2.6, white_cloth[2]);
        c.ellipse(6, 7, 1.2, 1.2, white_cloth[1]);
        c.rect(10, 3, 4, 1, pal::blood[4]);
        c.rect(11, 2, 2, 3, pal::blood[4]);
    };
}

// A wooden spool wound with pale thread, a loose end curling off it.
Icon spool(const Ramp& thread) {
    // The ramp is copied into the closure, here and in the other factories, because the icon runs
    // long after this call returns. The agate ramp is a local of icons() and the flint's is a
    // temporary, so a captured reference to either would dangle.
    return [thread](Canvas& c) {
        c.rect(4, 3, 8, 2, pal::wood[3]);
        c.rect(4, 12, 8, 2, pal::wood[2]);
        c.rect(5, 5, 6, 7, thread[4]);
        // Dark rows at y 6, 8 and 10 leave the pale thread showing between them, which is what
        // makes the block read as windings.
        for (int y = 6; y < 12; y += 2) c.line(5, y, 10, y, thread[2]);
        c.set(5, 5, thread[5]);
        c.line(11, 8, 13, 10, thread[3]);
        c.line(13, 10, 13, 13, thread[3]);
        c.set(14, 14, thread[3]);
    };
}

// The straw dummy on its post, in the straw's own light colours and a red target.
Icon dummy_icon() {
    return [](Canvas& c) {
        c.rect(7, 9, 2, 6, pal::wood[3]);
        c.rect(3, 7, 10, 2, pal::wood[4]);
        c.ellipse(8, 7.5, 3.5, 4, pal::gold[4]);
        c.circle(8, 2.8, 2.2, pal::gold[4]);
        c.set(7, 2, pal::gold[5]);
        c.circle(8, 8, 1.6, pal::blood[4]);
        c.set(8, 8, pal::white);
        c.rect(5, 5, 6, 1, pal::gold[2]);
    };
}

// A bowl of stew, steaming, with chunks of potato and carrot.
Icon stew_bowl() {
    return [](Canvas& c) {
        c.ellipse(8, 9, 6.5, 2, Color::hex(0xb8743a));
        c.polygon({{1.5, 9}, {14.5, 9}, {12, 14}, {4, 14}}, pal::wood[3]);
        c.line(3, 12, 12, 12, pal::wood[2]);
        c.ellipse(8, 8.8, 5.5, 1.4, Color::hex(0xc8843a));
        for (auto [x, y] : {std::pair{5, 8}, {9, 9}, {11, 8}}) c.set(x, y, Color::hex(0xf0d890));
        c.set(7, 9, Color::hex(0xf07a1e));
        c.set(10, 8, Color::hex(0xf07a1e));
        // Each wisp bends over three rows: for x 5 the pixels are (5, 5), (6, 4) and (5, 3).
        for (int x : {5, 9}) {
            c.set(x, 5, pal::smoke[5].with_alpha(200));
            c.set(x + 1, 4, pal::smoke[5].with_alpha(200));
            c.set(x, 3, pal::smoke[5].with_alpha(200));
        }
    };
}

// Logs lashed side by side, seen from above at a slant.
Icon raft_icon() {
    return [](Canvas& c) {
        // Logs start at x 3, 5.5, 8, 10.5 and 13 and lean one pixel left on the way down. The
        // spacing of 2.5 is just over the stroke width of 2.4, so neighbours meet without covering
        // each other, and the alternating tones keep them apart to the eye.
        for (int i = 0; i < 5; ++i) {
            const double x = 3 + i * 2.5;
            c.thick_line(x, 3, x - 1, 13, 2.4, pal::wood[i % 2 ? 3 : 4]);
            c.set(static_cast<int>(x), 3, pal::wood[5]);
        }
        // The lashings come after the loop, or the logs would hide them.
        c.line(1, 5, 14, 5, pal::cloth[4]);
        c.line(1, 11, 14, 11, pal::cloth[4]);
    };
}

// A bed frame with its headboard, a pillow and a red blanket, so it reads as a bed.
Icon bed_icon() {
    return [](Canvas& c) {
        c.rect(2, 2, 12, 4, pal::wood[3]);
        c.rect(3, 3, 10, 1, pal::wood[4]);
        c.rect(2, 6, 12, 7, pal::wood[2]);
        c.rect(3, 6, 10, 2, white_cloth[4]);
        c.rect(3, 8, 10, 4, red_cloth[3]);
        c.line(3, 8, 12, 8, red_cloth[5]);
        c.rect(2, 13, 2, 2, pal::wood[2]);
        c.rect(12, 13, 2, 2, pal::wood[2]);
    };
}

// Four rings side by side over a curved grip: knuckles, in their metal.
Icon knuckle_rings(const Ramp& m) {
    return [m](Canvas& c) {
        c.polygon({{1, 8}, {14, 8}, {12, 12}, {3, 12}}, m[2]);
        c.line(2, 8, 13, 8, m[4]);
        // Centres fall at x 2, 6, 10 and 14. With a radius of 1.5 the rings cover 0.5 to 3.5, 4.5
        // to 7.5 and so on, one pixel apart, and the last ends at 15.5, so a wider ring or a
        // larger step would run off the icon.
        for (int i = 0; i < 4; ++i) {
            // A ring of metal about its hole, a gap to the next.
            c.ellipse_outline(2 + i * 4, 4.5, 1.5, 2.3, m[4]);
            c.set(1 + i * 4, 3, m[5]);
        }
    };
}

// A leather cap: a round crown and a stiff peak jutting to the side.
Icon cap_icon() {
    return [](Canvas& c) {
        c.ellipse(7, 9, 5, 4.5, leather[3]);
        // Cuts the full oval down to a dome by erasing everything from y 9. The band and the peak
        // lie partly in the erased box, so they have to be drawn after this.
        c.rect(2, 9, 11, 5, clear_color);
        c.rect(2, 9, 10, 2, leather[1]);
        c.polygon({{10, 9}, {15, 10}, {15, 12}, {10, 11}}, leather[2]);
        c.set(7, 4, leather[5]);
        c.line(7, 5, 7, 8, leather[2]);
        shade_volume(c, 7, 7, 5, 5, 0.3);
    };
}

// A bolt of woven cloth: a roll with its spiral end and a loose fold, the weave showing.
Icon cloth_bolt(const Ramp& r) {
    return [r](Canvas& c) {
        c.rect(5, 3, 9, 8, r[3]);
        c.ellipse(5, 7, 2.5, 4, r[4]);
        c.ellipse_outline(5, 7, 1.4, 2.4, r[2]);
        c.polygon({{8, 11}, {14, 11}, {13, 15}, {7, 14}}, r[2]);
        // Dots sit on every other row, and (y / 2) % 2 moves alternate rows one pixel along: rows
        // 4 and 8 start at x 8, rows 6 and 10 at x 9. Without that shift the dots would line up in
        // columns instead of a weave.
        for (int y = 4; y < 11; y += 2)
            for (int x = 8 + (y / 2) % 2; x < 14; x += 2) c.set(x, y, r[2]);
        c.line(6, 3, 13, 3, r[5]);
    };
}

// A heap of sand with grains rolling off it.
Icon sand_heap() {
    return [](Canvas& c) {
        c.polygon({{1, 13}, {5, 6}, {8, 4}, {11, 6}, {15, 13}}, pal::sand[3]);
        c.polygon({{5, 6}, {8, 4}, {9, 7}, {4, 10}}, pal::sand[4]);
        c.rect(1, 13, 15, 1, pal::sand[1]);
        for (auto [x, y] : {std::pair{6, 9}, {9, 11}, {11, 8}, {4, 12}, {12, 12}}) c.set(x, y, pal::sand[1]);
        for (auto [x, y] : {std::pair{7, 6}, {10, 9}}) c.set(x, y, pal::sand[5]);
        c.set(2, 15, pal::sand[3]);
        c.set(14, 15, pal::sand[3]);
    };
}

// A ham: a pear-shaped joint with the bone's knuckle at its narrow end (pork), against the steak.
Icon ham(const Ramp& m) {
    return [m](Canvas& c) {
        c.polygon({{2, 8}, {5, 4}, {10, 4}, {13, 7}, {13, 11}, {9, 14}, {4, 13}}, m[3]);
        c.ellipse(6, 6.5, 2.5, 1.5, m[4]);
        c.line(4, 12, 11, 12, m[2]);
        c.thick_line(12, 5, 14, 2, 1.6, bone[4]);
        c.circle(14.2, 1.8, 1.2, bone[4]);
        c.set(14, 1, bone[5]);
    };
}

// A steak with its bone and the grill's stripes when cooked.
Icon steak_grilled(const Ramp& m, bool grilled) {
    // Raw and cooked meat share this drawing and differ in the ramp and the stripes. The stripes
    // go on before the bone, so the bone stays unmarked.
    return [m, grilled](Canvas& c) {
        c.ellipse(7, 9, 5.5, 4.5, m[3]);
        c.ellipse(6, 8, 2.5, 1.5, m[4]);
        c.ellipse_outline(7, 9, 5.5, 4.5, m[2]);
        if (grilled)
            for (int k = 0; k < 3; ++k) c.line(3 + k * 3, 12, 6 + k * 3, 6, m[1]);
        c.thick_line(11, 6, 14, 3, 1.6, bone[4]);
        c.circle(14.5, 2.5, 1.2, bone[4]);
    };
}

// An apple: the dip at its stalk, a leaf.
Icon apple_icon() {
    return [](Canvas& c) {
        c.circle(5, 7.5, 3.9, Color::hex(0xd42a22));
        c.circle(11, 7.5, 3.9, Color::hex(0xd42a22));
        c.ellipse(8, 11, 4.2, 3.8, Color::hex(0xd42a22));
        for (int x = 7; x <= 9; ++x) c.set(x, 3, clear_color);  // the dip the stalk sits in
        c.set(8, 4, clear_color);
        c.set(8, 5, Color::hex(0x8a1414));
        c.ellipse(5.5, 7, 1.5, 1.2, Color::hex(0xff7a5a));
        // The stalk must follow the clearing above: it runs down x 8 from y 2 to 5, and the clears
        // at (8, 3) and (8, 4) would otherwise cut it in two.
        c.line(8, 2, 8, 5, pal::wood[2]);
        c.ellipse(10.5, 3, 2, 1, pal::leaf[3]);
    };
}

// A tomato: wider than tall, a green star of sepals on top.
Icon tomato_icon() {
    return [](Canvas& c) {
        c.ellipse(8, 9.5, 6.5, 4.8, Color::hex(0xe03a2a));
        c.ellipse(5.5, 8, 1.8, 1.2, Color::hex(0xff8a6a));
        c.ellipse(9, 12.5, 3.5, 1.2, Color::hex(0x9a1a14));
        c.polygon({{5, 5}, {8, 4}, {11, 5}, {9, 6}, {8, 7}, {7, 6}}, pal::leaf[3]);
        c.line(8, 3, 8, 5, pal::leaf[2]);
    };
}

// An orange: perfectly round, its dimpled peel, a small leaf and no stalk dip.
Icon orange_icon() {
    return [](Canvas& c) {
        c.circle(8, 9.5, 5, Color::hex(0xf08a1a));
        for (auto [x, y] : {std::pair{5, 10}, {7, 12}, {10, 9}, {11, 12}, {8, 8}}) c.set(x, y, Color::hex(0xc86a10));
        c.ellipse(6, 7, 1.6, 1.2, Color::hex(0xffc866));
        c.ellipse(9.5, 3, 2.2, 1.1, pal::leaf[4]);
        c.set(8, 3, pal::wood[2]);
    };
}

// Arrows: an iron head with red fletching, or a broad barbed bone head with grey feathers.
Icon arrow_kind(bool bone_head) {
    return [bone_head](Canvas& c) {
        const Ramp& shaft = pal::wood;
        // Two diagonals one pixel apart make a shaft with a lit upper left and a darker lower
        // right. Head and feathers are laid over its ends afterwards, so the shaft needs no exact
        // length of its own.
        c.line(3, 13, 12, 4, shaft[bone_head ? 4 : 3]);
        c.line(4, 13, 13, 4, shaft[2]);
        if (bone_head) {
            c.polygon({{10, 3}, {15, 0}, {13, 6}, {12, 4.5}}, bone[4]);
            c.polygon({{9, 5}, {11, 4}, {11, 6}}, bone[3]);
            c.set(13, 2, bone[5]);
            c.polygon({{1, 11}, {4, 10}, {6, 13}, {5, 15}, {2, 14}}, pal::smoke[3]);
        } else {
            c.polygon({{11, 3}, {15, 1}, {13, 5}}, pal::iron[4]);
            c.set(13, 3, pal::iron[5]);
            c.polygon({{1, 12}, {3, 11}, {5, 13}, {4, 15}}, pal::blood[4]);
            c.set(2, 13, pal::white);
        }
    };
}

// The four gems each keep a shape of their own: agate a banded oval, amethyst a crystal cluster,
// jade a smooth drop, ruby a cut stone.
Icon agate_icon(const Ramp& g) {
    return [g](Canvas& c) {
        // The bands keep the oval's 4 to 3 proportion as they shrink, 6 by 4.5, then 4 by 3, then
        // 2 by 1.5, so they stay evenly nested. Change the three together.
        c.ellipse(8, 8.5, 6, 4.5, g[3]);
        c.ellipse_outline(8, 8.5, 4, 3, g[4]);
        c.ellipse_outline(8, 8.5, 2, 1.5, g[2]);
        c.set(5, 6, g[5]);
    };
}
Icon amethyst_icon(const Ramp& g) {
    return [g](Canvas& c) {
        c.polygon({{6, 14}, {4, 6}, {6, 2}, {8, 6}, {8, 14}}, g[3]);
        c.polygon({{8, 14}, {9, 4}, {11, 1}, {13, 4}, {12, 14}}, g[4]);
        c.polygon({{3, 14}, {2, 9}, {3, 7}, {5, 9}, {5, 14}}, g[2]);
        c.line(6, 3, 6, 12, g[5]);
        c.line(11, 2, 11, 12, g[5]);
        c.rect(2, 14, 11, 1, g[1]);
    };
}
Icon jade_icon(const Ramp& g) {
    return [g](Canvas& c) {
        c.circle(8, 10, 4.5, g[3]);
        // The triangle's base at y 9 runs from x 4 to 12, and the circle is slightly wider at that
        // height, about 3.6 to 12.4. That hides the join and leaves one smooth drop.
        c.polygon({{4, 9}, {8, 2}, {12, 9}}, g[3]);
        c.ellipse(6.5, 8, 1.5, 2, g[4]);
        c.set(6, 7, g[5]);
    };
}

// --- Tools and weapons ---

Icon axe(const Ramp& head) {
    return [head](Canvas& c) {
        // The handle goes first so that the head covers its upper end.
        rod(c, 3, 14, 12, 3, 1.8, pal::wood);
        c.polygon({{9, 2}, {14, 3}, {15, 8}, {12, 8}, {10, 5}}, head[3]);
        c.line(14, 3, 15, 7, head[5]);
        c.set(11, 4, head[2]);
    };
}

Icon pickaxe(const Ramp& head) {
    return [head](Canvas& c) {
        rod(c, 3, 14, 11, 5, 1.8, pal::wood);
        c.thick_line(3.5, 5, 8, 2.5, 2.2, head[3]);
        c.thick_line(8, 2.5, 14.5, 8.5, 2.2, head[3]);
        c.line(4, 4, 8, 2, head[5]);
        c.line(9, 2, 14, 7, head[4]);
    };
}

Icon shovel() {
    return [](Canvas& c) {
        rod(c, 13, 2, 6, 9, 1.6, pal::wood);
        c.rect(12, 1, 3, 1, pal::wood[2]);
        c.polygon({{6, 7}, {9, 10}, {5, 15}, {1, 11}}, pal::iron[3]);
        c.line(2, 11, 6, 7, pal::iron[5]);
    };
}

Icon hoe() {
    return [](Canvas& c) {
        rod(c, 3, 15, 12, 3, 1.6, pal::wood);
        c.polygon({{10, 2}, {15, 3}, {14, 6}, {12, 4}}, pal::wood[4]);
        c.line(10, 2, 15, 3, pal::wood[5]);
    };
}

Icon fishing_rod() {
    return [](Canvas& c) {
        c.line(2, 14, 13, 1, pal::wood[3]);
        c.line(3, 14, 14, 1, pal::wood[2]);
        c.rect(2, 12, 2, 3, pal::outline_dark);
        c.set(3, 12, pal::iron[3]);
        // The line down to a float.
        c.line(13, 2, 13, 10, Color(230, 230, 240, 200));
        c.rect(12, 10, 3, 2, pal::blood[4]);
        c.rect(12, 12, 3, 1, pal::white);
    };
}

Icon sword(const Ramp& blade, double length) {
    return [blade, length](Canvas& c) {
        // The length sets the row of the tip, not the distance along the blade: the dagger's 8
        // gives y 7, the longsword's 12 gives y 3. The tip's column barely moves, from 14.3 to
        // 14.7, so a shorter blade also lies flatter. Values above 4 and up to 15 keep the tip
        // higher than the hilt's y 11 and on the canvas.
        const double tip = 15 - length;
        c.thick_line(5, 11, 15 - tip * 0.1 - length * 0.0 + 0, tip, 2.2, blade[3]);
        c.line(6, 10, 14, static_cast<int>(tip + 1), blade[5]);
        // Guard and grip are painted over the blade's lower end, which starts at (5, 11), so the
        // blade seems to come out of the hilt.
        c.thick_line(2.5, 9.5, 7.5, 14.5, 1.5, pal::gold[3]);  // guard
        c.thick_line(1.5, 14.5, 4.5, 11.5, 1.6, leather[3]);   // grip
        c.set(1, 15, pal::gold[4]);
    };
}

Icon spear() {
    return [](Canvas& c) {
        rod(c, 2, 14, 12, 4, 1.4, pal::wood);
        c.polygon({{11, 5}, {15, 1}, {13, 6}, {10, 7}}, pal::stone[3]);
        c.polygon({{11, 5}, {15, 1}, {10, 7}}, pal::stone[4]);
        c.line(10, 6, 11, 7, pal::cloth[4]);
    };
}

Icon mace() {
    return [](Canvas& c) {
        rod(c, 3, 14, 9, 8, 1.6, pal::wood);
        c.circle(11, 5, 3.6, pal::iron[3]);
        for (auto [x, y] : {std::pair{11, 0}, {15, 4}, {16, 6}, {7, 2}, {12, 9}, {8, 7}}) c.set(x, y, pal::iron[4]);
        shade_volume(c, 11, 5, 3.6, 3.6, 0.4);
    };
}

Icon bow(const Ramp& wood_r, double curl, double size) {
    return [wood_r, curl, size](Canvas& c) {
        // An arc from the top right to the bottom left, its string straight across.
        const double cx = 8, cy = 8, r = 6.5 * size;
        // Twenty-five dots make a half circle about (9.5, 9.5). The angle goes from -135 degrees,
        // upper left, through -45 at i 12, upper right, to 45, lower right, with y growing
        // downward. At size 1 the ends are near (4.9, 4.9) and (14.1, 14.1).
        for (int i = 0; i <= 24; ++i) {
            const double a = -M_PI / 4 - M_PI / 2 + i * M_PI / 24;
            // Only the first three and last three dots are moved, by the same amount left and
            // down. That is square to the string and away from the belly, which turns the tips
            // back as on a recurve bow; a curl of 0 leaves a plain arc.
            const double bend = (i < 3 || i > 21) ? curl : 0;
            c.ellipse(cx + 1.5 + std::cos(a) * r - bend, cy + 1.5 + std::sin(a) * r + bend, 0.9, 0.9, wood_r[i % 6 < 3 ? 3 : 4]);
        }
        // The string's ends use the arc's first and last angles written out again, without the
        // curl. If the arc's start or sweep changes, these two lines have to change with it.
        const double ax = cx + 1.5 + std::cos(-3 * M_PI / 4) * r, ay = cy + 1.5 + std::sin(-3 * M_PI / 4) * r;
        const double bx = cx + 1.5 + std::cos(M_PI / 4) * r, by = cy + 1.5 + std::sin(M_PI / 4) * r;
        c.line(static_cast<int>(ax), static_cast<int>(ay), static_cast<int>(bx), static_cast<int>(by), Color(235, 235, 225));
        c.rect(4, 4, 2, 2, leather[3]);  // grip
    };
}

Icon arrow_icon(const Ramp& head) {
    // Only the bows and arrows directory icon uses this one. The arrow item is drawn by
    // arrow_kind, so an edit to either leaves the other as it was.
    return [head](Canvas& c) {
        c.line(3, 13, 12, 4, pal::wood[3]);
        c.line(4, 13, 13, 4, pal::wood[2]);
        c.polygon({{11, 3}, {15, 1}, {13, 5}}, head[4]);
        c.set(13, 3, head[5]);
        c.polygon({{1, 12}, {3, 11}, {5, 13}, {4, 15}}, pal::white);
        c.set(2, 13, pal::blood[4]);
    };
}

Icon shield() {
    return [](Canvas& c) {
        c.circle(8, 8, 6.6, pal::wood[3]);
        for (int x = 3; x < 14; x += 3) c.line(x, 2, x, 14, pal::wood[2]);
        c.ellipse_outline(8, 8, 6.6, 6.6, pal::iron[2]);
        c.circle(8, 8, 1.8, pal::iron[4]);
        c.set(7, 7, pal::iron[5]);
        shade_volume(c, 8, 8, 6.6, 6.6, 0.25);
    };
}

// --- Wearables ---

Icon helmet(const Ramp& m, int style) {
    // style: 0 dome with nose guard, 1 wide kettle brim, 2 chain coif, 3 leather cap, 4 floppy cloth hat
    return [m, style](Canvas& c) {
        // The floppy hat needs its whole oval crown, so it is finished and returned here, before
        // the step that cuts the other styles down to a dome.
        if (style == 4) {
            c.ellipse(8, 11, 7, 2.5, m[2]);
            c.ellipse(8, 8, 4.5, 4.5, m[3]);
            c.rect(4, 9, 9, 2, m[1]);
            shade_volume(c, 8, 8, 5, 5, 0.3);
            return;
        }
        if (style == 1) c.ellipse(8, 11, 7.5, 2.2, m[2]);
        c.ellipse(8, 9, 5.5, 6, m[3]);
        // Erases x 2 to 14 from y 9 down to 14, leaving the upper half of the oval as the dome.
        // Whatever was drawn in that box is lost, so guards, coif and bands all come later.
        c.rect(2, 9, 13, 6, clear_color);
        c.rect(3, 9, 11, 2, m[2]);
        // The clear above also took most of the brim painted before the dome, so the front of the
        // brim is put on again here, over the dome's edge.
        if (style == 1) c.ellipse(8, 10.5, 7.5, 1.5, m[2]);
        if (style == 0) {
            c.rect(7, 9, 2, 5, m[3]);
            c.rect(4, 11, 2, 3, m[2]);
            c.rect(11, 11, 2, 3, m[2]);
        }
        if (style == 2) {
            c.rect(3, 9, 11, 5, m[2]);
            // Darkens pixels whose x + y is even, a checkerboard that reads as mail: (3, 9) is
            // darkened and (4, 9) is not. The opaque test keeps the pattern off the empty canvas,
            // and the face opening is filled after it so that it stays solid.
            for (int y = 4; y < 14; ++y)
                for (int x = 3; x < 14; ++x)
                    if (c.opaque(x, y) && (x + y) % 2 == 0) c.set(x, y, m[1]);
            c.rect(6, 9, 5, 3, pal::outline_dark);
        }
        if (style == 3) {
            c.rect(3, 9, 11, 1, m[1]);
            c.set(8, 3, m[4]);
        }
        shade_volume(c, 8, 7, 6, 6, 0.35);
    };
}

Icon chest_armour(const Ramp& m, int style) {
    // style: 0 tunic, 1 plate, 2 chain, 3 leather
    return [m, style](Canvas& c) {
        // One polygon gives body, sleeves and neck dip to all four styles, and the marks for each
        // style are placed to fit it. Moving its points means checking the plate lines, the belts
        // and the buckle as well.
        c.polygon({{4, 2}, {6, 2}, {8, 4}, {10, 2}, {12, 2}, {15, 5}, {13, 8}, {12, 7}, {12, 14}, {4, 14}, {4, 7}, {3, 8}, {1, 5}}, m[3]);
        c.line(6, 2, 8, 4, m[1]);
        c.line(8, 4, 10, 2, m[1]);
        if (style == 1) {
            c.rect(5, 6, 6, 1, m[5]);
            c.rect(5, 10, 6, 1, m[2]);
            c.line(8, 5, 8, 13, m[2]);
        }
        if (style == 2)
            c.each([&](int x, int y, Color& p) {
                // The alpha test limits the mail pattern to the garment; without it the background
                // would be filled with dots too.
                if (p.a && (x + y) % 2 == 0) p = m[2];
            });
        if (style == 3) {
            c.rect(4, 10, 8, 1, m[1]);
            c.set(8, 10, pal::gold[4]);
        }
        if (style == 0) c.rect(4, 11, 8, 1, m[2]);
        shade_volume(c, 8, 8, 7, 7, 0.3);
    };
}

Icon legs_armour(const Ramp& m, bool plate) {
    return [m, plate](Canvas& c) {
        c.rect(4, 2, 8, 3, m[3]);
        c.rect(4, 5, 3, 10, m[3]);
        c.rect(9, 5, 3, 10, m[3]);
        c.rect(4, 2, 8, 1, m[4]);
        // Joins the legs for rows 5 to 7 only. They stand at x 4 to 6 and 9 to 11, so columns 7
        // and 8 stay open from y 8 down and the legs read as two.
        c.rect(7, 5, 2, 3, m[3]);
        c.line(8, 5, 8, 7, m[1]);
        if (plate) {
            c.rect(4, 8, 3, 1, m[5]);
            c.rect(9, 8, 3, 1, m[5]);
        }
        shade_volume(c, 8, 8, 5, 7, 0.3);
    };
}

Icon shoes(const Ramp& m) {
    return [m](Canvas& c) {
        // The second shoe is the first moved by 6, exactly the length of a sole, so they fill x 2
        // to 7 and 8 to 13. A smaller offset would paint one toe over the other heel.
        for (int ox : {0, 6}) {
            c.rect(2 + ox, 4, 4, 7, m[3]);
            c.rect(2 + ox, 11, 6, 3, m[3]);
            c.rect(2 + ox, 13, 6, 1, m[1]);
            c.rect(2 + ox, 4, 4, 1, m[4]);
            c.set(3 + ox, 6, m[5]);
        }
    };
}

Icon necklace(const Ramp& g) {
    return [g](Canvas& c) {
        c.ellipse_outline(8, 6, 5.5, 4.5, pal::gold[3]);
        // Opens the loop at the top by erasing rows 1 to 4. The straight chain ends run through
        // those rows, so they are drawn after it, and the stone comes last to cover the loop's
        // lowest point.
        c.rect(2, 1, 13, 4, clear_color);
        c.line(3, 5, 3, 2, pal::gold[3]);
        c.line(13, 5, 13, 2, pal::gold[3]);
        gem_shape(c, 8, 12, 2.8, g);
    };
}

// --- Materials ---

Icon ore(const Ramp& speck) {
    return [speck](Canvas& c) {
        // An Icon receives only a canvas, so the random numbers are seeded here. Adding the red
        // value of the speck colour gives ores their own rock and specks, the same on each run.
        // Two ores with equal red in step 3 would start from the same seed, and recolouring that
        // step can reshape the icon.
        Rng rng(seed_of("ore") + speck[3].r);
        kit::rock(c, 8, 9, 6, 4.8, pal::stone, rng);
        // A copy of the bare rock, taken before any speck is drawn on c, so that the mask holds
        // the rock's shape and not the specks.
        const Canvas mask = c;
        kit::ore_specks(c, mask, speck, 4, rng);
    };
}

Icon bar(const Ramp& m) {
    return [m](Canvas& c) {
        c.polygon({{3, 6}, {13, 6}, {15, 12}, {1, 12}}, m[3]);
        c.polygon({{3, 6}, {13, 6}, {12, 8}, {4, 8}}, m[5]);
        c.rect(1, 12, 14, 1, m[1]);
        c.set(4, 9, m[4]);
        c.set(12, 10, m[2]);
    };
}

Icon gem(const Ramp& g) {
    return [g](Canvas& c) { gem_shape(c, 8, 8, 5.5, g); };
}

Icon lump(const Ramp& r, double rx, double ry, std::uint32_t seed) {
    // The seed is part of the item's look: coal, rock and flint pass 3, 5 and 7, and a different
    // number gives the lump another shape.
    return [r, rx, ry, seed](Canvas& c) {
        Rng rng(seed);
        kit::rock(c, 8, 9, rx, ry, r, rng);
    };
}

Icon stick(bool twigs, bool ember) {
    return [twigs, ember](Canvas& c) {
        rod(c, 2, 14, 14, 2, 1.6, pal::wood);
        if (twigs) {
            c.line(7, 9, 5, 5, pal::wood[3]);
            c.line(10, 6, 13, 7, pal::wood[3]);
            c.ellipse(4.5, 4.5, 1.8, 1.2, pal::leaf[3]);
        }
        if (ember) {
            c.circle(13.5, 2.5, 1.8, pal::flame[3]);
            c.set(14, 2, pal::flame[5]);
            c.set(12, 4, pal::flame[2]);
        }
    };
}

Icon plank() {
    return [](Canvas& c) {
        // The three faces share the edges through (1, 10), (5, 12) and (15, 5), so a corner has to
        // be moved in each polygon that uses it or a gap opens.
        c.polygon({{1, 10}, {11, 3}, {15, 5}, {5, 12}}, pal::wood[4]);
        c.polygon({{1, 10}, {5, 12}, {5, 14}, {1, 12}}, pal::wood[2]);
        c.polygon({{5, 12}, {15, 5}, {15, 7}, {5, 14}}, pal::wood[3]);
        c.line(4, 9, 11, 4, pal::wood[3]);
        c.set(8, 7, pal::wood[2]);
    };
}

Icon coil(const Ramp& r, double thickness) {
    return [r, thickness](Canvas& c) {
        // The rings shrink from 5.5 by 4.5 to 4 by 3.3 and then 2.5 by 2.1, while the centre sinks
        // 0.6 each time, which makes the coil look tilted. Tones alternate between steps 3 and 4.
        for (int i = 0; i < 3; ++i) c.ellipse_outline(8, 8 + i * 0.6, 5.5 - i * 1.5, 4.5 - i * 1.2, r[3 + (i % 2)]);
        // The thickness works as a switch, not a measure: anything above 1 adds the same dark
        // outer ring.
        if (thickness > 1) c.ellipse_outline(8, 8.5, 6, 5, r[2]);
        c.line(13, 9, 15, 14, r[3]);
    };
}

Icon leaves() {
    return [](Canvas& c) {
        for (auto [x, y, a] : {std::tuple{6.0, 7.0, -0.6}, {10.0, 6.0, 0.5}, {8.0, 10.0, 0.0}}) {
            // Each leaf gets a canvas of its own so that its shading touches that leaf alone;
            // shading on the shared canvas would also reach the leaves already there where they
            // overlap.
            Canvas l(16, 16);
            l.ellipse(x, y, 2.6, 4.2, pal::leaf[3]);
            l.line(static_cast<int>(x), static_cast<int>(y - 3), static_cast<int>(x), static_cast<int>(y + 4), pal::leaf[2]);
            shade_volume(l, x, y, 2.6, 4.2, 0.3);
            (void)a;
            c.blit(l, 0, 0);
        }
        c.line(8, 13, 8, 15, pal::wood[3]);
    };
}

Icon feather() {
    return [](Canvas& c) {
        c.polygon({{3, 14}, {6, 8}, {12, 2}, {13, 3}, {9, 10}}, pal::white);
        c.line(3, 14, 12, 3, white_cloth[2]);
        c.set(6, 9, white_cloth[3]);
    };
}

Icon bones_icon() {
    return [](Canvas& c) {
        // The second pass swaps the end heights, giving the other diagonal, and lies over the
        // first where the two cross.
        for (int flip = 0; flip < 2; ++flip) {
            const double y0 = flip ? 13 : 3, y1 = flip ? 3 : 13;
            c.thick_line(3, y0, 13, y1, 1.8, bone[4]);
            c.circle(2.5, y0 - 0.5 + flip, 1.3, bone[4]);
            c.circle(3.5, y0 + 0.5 - flip * 0.0, 1.3, bone[4]);
            c.circle(13.5, y1 + 0.5 - flip, 1.3, bone[3]);
            c.circle(12.5, y1 - 0.5, 1.3, bone[3]);
        }
    };
}

Icon pointy_bone() {
    return [](Canvas& c) {
        c.thick_line(4, 13, 13, 3, 2, bone[4]);
        c.polygon({{11, 3}, {15, 0.5}, {13, 5}}, bone[5]);
        c.circle(3.5, 13.5, 1.5, bone[3]);
        c.circle(4.5, 14.5, 1.3, bone[3]);
    };
}

Icon fluff(const Ramp& r) {
    return [r](Canvas& c) {
        for (auto [x, y] : {std::pair{6.0, 9.0}, {10.0, 9.0}, {8.0, 6.0}, {8.0, 11.0}}) c.circle(x, y, 3.3, r[3]);
        shade_volume(c, 8, 8.5, 6, 5, 0.35);
        c.set(6, 6, r[5]);
    };
}

Icon hide(const Ramp& r, bool scrap) {
    return [r, scrap](Canvas& c) {
        if (scrap) c.polygon({{4, 5}, {11, 4}, {12, 10}, {6, 12}, {3, 9}}, r[3]);
        else c.polygon({{2, 4}, {5, 2}, {8, 4}, {11, 2}, {14, 4}, {13, 9}, {14, 14}, {8, 12}, {2, 14}, {3, 9}}, r[3]);
        shade_volume(c, 8, 8, 6, 6, 0.3);
        c.set(7, 7, r[4]);
    };
}

Icon bat_wing() {
    return [](Canvas& c) {
        c.polygon({{2, 5}, {14, 3}, {13, 7}, {11, 6}, {10, 10}, {7, 8}, {5, 12}}, Color::hex(0x3a2a48));
        c.line(2, 5, 14, 3, Color::hex(0x6a5a80));
        c.line(5, 5, 5, 11, Color::hex(0x1a1020));
    };
}

Icon stone_block() {
    return [](Canvas& c) {
        // Three faces meet at (8, 8), with steps 4, 3 and 2 for top, left and right, which puts
        // the light at the top left like the other icons.
        c.polygon({{2, 5}, {8, 2}, {14, 5}, {8, 8}}, pal::stone[4]);
        c.polygon({{2, 5}, {8, 8}, {8, 15}, {2, 12}}, pal::stone[3]);
        c.polygon({{8, 8}, {14, 5}, {14, 12}, {8, 15}}, pal::stone[2]);
        c.line(2, 9, 8, 12, pal::stone[2]);
        c.line(8, 12, 14, 9, pal::stone[1]);
    };
}

Icon sharpened_stone() {
    return [](Canvas& c) {
        c.polygon({{3, 12}, {8, 3}, {13, 2}, {12, 7}, {6, 14}}, pal::stone[3]);
        c.line(8, 3, 13, 2, pal::stone[5]);
        c.line(4, 11, 9, 4, pal::stone[4]);
    };
}

// --- Food ---

Icon fish_icon(const Ramp& m) {
    return [m](Canvas& c) {
        c.ellipse(7, 8, 5.5, 3, m[3]);
        c.polygon({{11, 8}, {15, 4}, {15, 12}}, m[2]);
        c.line(3, 7, 10, 7, m[5]);
        c.set(4, 7, pal::outline_dark);
        c.line(6, 10, 9, 10, m[1]);
    };
}

Icon drumstick(const Ramp& m) {
    return [m](Canvas& c) {
        c.ellipse(6.5, 6.5, 4.5, 4, m[3]);
        c.ellipse(5.5, 5.5, 2, 1.5, m[4]);
        c.thick_line(9, 9, 13, 13, 1.8, bone[4]);
        c.circle(13.5, 12.5, 1.3, bone[4]);
        c.circle(12.5, 14, 1.3, bone[4]);
    };
}

Icon banana() {
    return [](Canvas& c) {
        for (int i = 0; i < 16; ++i) {
            // The angle runs from 18 to 162 degrees, so the centres hang in a curve from about
            // (2.3, 6.9) down to y 11 and up to (13.7, 6.9). The sine in the radius swells the
            // fruit from 0.5 at the tips to nearly 2.3 in the middle.
            const double t = i / 15.0, a = M_PI * (0.1 + 0.8 * t);
            c.circle(8 - std::cos(a) * 6, 5 + std::sin(a) * 6, 1.8 * std::sin(t * M_PI) + 0.5, pal::gold[4]);
        }
        // Shades the underside by changing the exact fill colour below y 9. If the fill in the
        // loop uses another step, the test here must name the same one or the shade is lost.
        c.each([](int x, int y, Color& p) {
            if (p == pal::gold[4] && y > 9) p = pal::gold[3];
        });
        c.set(2, 5, pal::wood[1]);
    };
}

Icon carrot() {
    return [](Canvas& c) {
        c.polygon({{4, 6}, {9, 5}, {13, 14}}, Color::hex(0xf07a1e));
        c.line(5, 6, 12, 13, Color::hex(0xffac5a));
        c.line(6, 5, 5, 1, pal::grass[3]);
        c.line(7, 5, 9, 1, pal::grass[4]);
        c.line(7, 5, 3, 3, pal::grass[2]);
    };
}

Icon potato() {
    return [](Canvas& c) {
        c.ellipse(8, 9, 6, 4.5, Color::hex(0xb08a52));
        c.ellipse(6, 8, 2.5, 1.5, Color::hex(0xd4b078));
        for (auto [x, y] : {std::pair{10, 8}, {7, 11}, {11, 11}}) c.set(x, y, Color::hex(0x7a5a30));
    };
}

Icon chili() {
    return [](Canvas& c) {
        c.thick_line(5, 4, 12, 13, 3, Color::hex(0xd0201a));
        c.line(5, 4, 11, 12, Color::hex(0xff6a4a));
        c.line(4, 2, 5, 4, pal::grass[3]);
        c.rect(3, 3, 3, 2, pal::grass[2]);
    };
}

Icon sweetcorn() {
    return [](Canvas& c) {
        c.ellipse(8, 8, 3.2, 6, pal::gold[4]);
        for (int y = 3; y < 14; y += 2) c.line(6, y, 10, y, pal::gold[3]);
        c.polygon({{4, 14}, {5, 6}, {7, 13}}, pal::grass[3]);
        c.polygon({{12, 14}, {11, 6}, {9, 13}}, pal::grass[2]);
    };
}

Icon mushroom_icon() {
    return [](Canvas& c) {
        c.rect(7, 8, 3, 6, pal::cloth[5]);
        c.ellipse(8.5, 7, 6, 4, Color::hex(0xc8281e));
        c.rect(2, 8, 13, 3, clear_color);
        c.rect(3, 7, 11, 1, Color::hex(0x9a1e16));
        for (auto [x, y] : {std::pair{6, 5}, {10, 4}, {8, 3}, {12, 6}}) c.set(x, y, pal::white);
    };
}

Icon wheat() {
    return [](Canvas& c) {
        for (int i = -1; i <= 1; ++i) {
            c.line(8 + i, 15, 8 + i * 3, 5, pal::gold[2]);
            for (int k = 0; k < 4; ++k) {
                // Left grains take rows 2 to 5 and right grains 3 to 6, which staggers them about
                // the stalk. Heads stand 3 apart, at x 5, 8 and 11, so the grains of one do not
                // land on the next.
                c.set(8 + i * 3 - 1, 2 + k, pal::gold[4]);
                c.set(8 + i * 3 + 1, 3 + k, pal::gold[3]);
            }
        }
        c.rect(6, 10, 5, 1, pal::wood[2]);
    };
}

Icon bread() {
    return [](Canvas& c) {
        c.ellipse(8, 10, 6.5, 4, cooked[3]);
        c.ellipse(8, 8, 6, 3.5, cooked[4]);
        for (int x : {5, 8, 11}) c.line(x, 7, x + 1, 9, cooked[2]);
    };
}

Icon egg() {
    return [](Canvas& c) {
        c.ellipse(8, 9, 4, 5.2, pal::cloth[5]);
        c.ellipse(7, 7, 1.5, 2, pal::white);
        c.ellipse(9.5, 12, 2, 1, pal::cloth[3]);
    };
}

Icon seeds() {
    return [](Canvas& c) {
        c.polygon({{3, 4}, {13, 4}, {12, 14}, {4, 14}}, pal::cloth[3]);
        c.rect(3, 4, 10, 2, pal::cloth[2]);
        c.ellipse(8, 10, 2.5, 2.5, pal::grass[3]);
        c.set(8, 9, pal::grass[5]);
        for (auto [x, y] : {std::pair{1, 14}, {14, 13}, {15, 15}}) c.set(x, y, pal::dirt[4]);
    };
}

// --- Drinks and the rest ---

Icon flask(Color liquid, Color light) {
    return [=](Canvas& c) {
        c.circle(8, 10, 5, glass[3].with_alpha(230));
        c.rect(6, 2, 4, 5, glass[3].with_alpha(230));
        c.rect(6, 1, 4, 1, pal::wood[3]);
        // A liquid with no alpha means an empty bottle: the vial passes clear_color and gets the
        // glass alone, without the fill or its bright pixel.
        if (liquid.a) {
            c.ellipse(8, 11, 4, 3.2, liquid);
            c.set(6, 10, light);
        }
        c.set(5, 8, glass[5]);
        c.set(6, 4, glass[5]);
    };
}

Icon bucket() {
    return [](Canvas& c) {
        c.polygon({{3, 5}, {13, 5}, {12, 14}, {4, 14}}, pal::wood[3]);
        for (int y : {7, 12}) c.line(3, y, 13, y, pal::iron[2]);
        c.ellipse(8, 5, 5, 1.5, pal::wood[1]);
        c.ellipse_outline(8, 4, 6, 4, pal::iron[3]);
        // Removes the handle's oval between rows 4 and 6 so that an arch is left above the rim.
        // This wipes the bucket's mouth as well, which is why the same ellipse is painted again
        // right after.
        c.rect(1, 4, 15, 3, clear_color);
        c.ellipse(8, 5, 5, 1.5, pal::wood[1]);
    };
}

Icon bandana() {
    return [](Canvas& c) {
        c.polygon({{1, 4}, {15, 4}, {8, 14}}, red_cloth[3]);
        c.line(1, 4, 15, 4, red_cloth[4]);
        for (auto [x, y] : {std::pair{5, 6}, {9, 6}, {8, 9}, {11, 7}}) c.set(x, y, pal::white);
        c.line(1, 4, 0, 7, red_cloth[2]);
        c.line(15, 4, 15, 7, red_cloth[2]);
    };
}

Icon quiver() {
    return [](Canvas& c) {
        // Arrows first, then the quiver's body over their lower ends, so that they appear to stand
        // inside it.
        for (int i = 0; i < 3; ++i) {
            c.line(6 + i * 2, 5, 8 + i * 2, 1, pal::wood[3]);
            c.set(8 + i * 2, 0, pal::white);
            c.set(9 + i * 2, 1, pal::blood[4]);
        }
        c.polygon({{3, 6}, {11, 4}, {13, 13}, {6, 15}}, leather[3]);
        c.line(3, 6, 11, 4, leather[5]);
        c.line(5, 10, 12, 8, leather[1]);
    };
}

Icon directory_bows() {
    return [](Canvas& c) {
        // Icons can be run one after another on the same canvas, since the outline is added later
        // and then goes round both. The arrow rises to the right, square across the bow's string,
        // and is drawn on top.
        bow(pal::wood, 0, 1.0)(c);
        arrow_icon(pal::iron)(c);
    };
}

Icon directory_cloth() {
    return [](Canvas& c) {
        // Each tunic is drawn on its own canvas because chest_armour has fixed coordinates; the
        // blit is what shifts them. The back one ends up three pixels right of and three above the
        // front one, so both colours show.
        Canvas back(16, 16);
        chest_armour(white_cloth, 0)(back);
        c.blit(back, 2, -1);
        Canvas front(16, 16);
        chest_armour(maroon, 0)(front);
        c.blit(front, -1, 2);
    };
}

// An item that places a world thing: the thing itself at art resolution, fitted into the icon.
Icon placed(const PainterTable* table, std::string sprite, int frame) {
    // Keeps a pointer to the table and looks the sprite up when the icon is painted, not when it
    // is made. The world painters may therefore be registered after the items, but the table must
    // outlive this closure and stay at the same address.
    return [table, sprite = std::move(sprite), frame](Canvas& c) {
        const Canvas full = paint_frame_of(*table, sprite, frame);
        // A canvas of no width leaves the icon empty instead of going on with nothing to trim.
        if (full.width() == 0) return;
        // Trim to the painted pixels, then halve until it fits (the sprite is two world pixels to
        // the art pixel, so halving once is exact).
        int l = full.width(), t = full.height(), r = -1, b = -1;
        // The box starts inside out, left and top at the far edges, right and bottom at -1, and
        // each pixel of alpha 128 or more stretches it. Fainter pixels, such as a soft shadow, do
        // not count, so they cannot make the thing smaller in its icon.
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (full.get(x, y).a >= 128) {
                    l = std::min(l, x);
                    t = std::min(t, y);
                    r = std::max(r, x);
                    b = std::max(b, y);
                }
        // Still -1 means that no pixel was solid enough; going on would ask for a box of negative
        // size.
        if (r < 0) return;
        // Right and bottom are the last painted pixels, not one past them, hence the + 1.
        Canvas img = full.sub(l, t, r - l + 1, b - t + 1);
        // The factor starts at 2 and doubles until both sides, rounded up, are at most 16. A thing
        // 30 by 40 gives 15 by 20 at 2, which is too tall, so it goes to 4 and comes out 8 by 10.
        // Rounding up matters at the limit: 32 fits at 2, while 33 counts as 17 and moves on to 4.
        int factor = 2;
        while ((img.width() + factor - 1) / factor > 16 || (img.height() + factor - 1) / factor > 16) factor *= 2;
        img = img.shrunk(factor);
        // Makes each pixel either solid or clear, so the outline added later follows a hard edge:
        // alpha 96 becomes 255 and 95 becomes 0.
        img.each([](int, int, Color& p) { p.a = p.a >= 96 ? 255 : 0; });
        // Centres the picture; when the spare space is odd, the extra pixel falls on the right or
        // at the bottom. A width of 9 leaves 7 and starts at x 3.
        c.blit(img, (16 - img.width()) / 2, (16 - img.height()) / 2);
    };
}

// Keys are the item names without their sprite prefix, and each must be unique: a map keeps one
// entry for a repeated key and drops the other without an error. The table pointer is only passed
// on to the placed icons, which use it at painting time.
std::map<std::string, Icon> icons(const PainterTable* table) {
    const Ramp& iron = pal::iron;
    const Ramp& gold = pal::gold;
    const Ramp& adamant = pal::adamant;
    const Ramp agate{{Color::hex(0x5a2a0a), Color::hex(0x8a4a1a), Color::hex(0xc0702a), Color::hex(0xe09a4a),
                      Color::hex(0xf4c080), Color::hex(0xfff0d0)}};
    // Three gems borrow general palette ramps, so a change to the crystal, poison or blood colours
    // also changes the gem and its necklace.
    const Ramp& amethyst = pal::crystal;
    const Ramp& jade = pal::poison;
    const Ramp& ruby = pal::blood;
    return {
        {"woodcutting_axe", axe(iron)},
        {"pickaxe", pickaxe(iron)},
        {"shovel", shovel()},
        {"wooden_hoe", hoe()},
        {"fishing_rod", fishing_rod()},
        {"iron_dagger", sword(iron, 8)},
        {"iron_longsword", sword(iron, 12)},
        {"wooden_spear", spear()},
        {"mace", mace()},
        {"iron_knuckles", knuckle_rings(iron)},
        {"golden_knuckles", knuckle_rings(gold)},
        {"adamantite_knuckles", knuckle_rings(adamant)},
        {"bow", bow(pal::wood, 0, 1.0)},
        {"recurve_bow", bow(pal::wood, 1.5, 1.0)},
        {"greatbow", bow(leather, 1.0, 1.12)},
        {"arrow", arrow_kind(false)},
        {"bone_arrow", arrow_kind(true)},
        {"wooden_shield", shield()},
        {"cloth_hat", helmet(pal::cloth, 4)},
        {"leather_cap", cap_icon()},
        {"iron_helmet", helmet(iron, 0)},
        {"kettle_helmet", helmet(iron, 1)},
        {"chain_helmet", helmet(iron, 2)},
        {"gold_helmet", helmet(gold, 0)},
        {"adamantite_helmet", helmet(adamant, 0)},
        {"cloth_chest", chest_armour(pal::cloth, 0)},
        {"leather_chest", chest_armour(leather, 3)},
        {"iron_chestplate", chest_armour(iron, 1)},
        {"chain_chest", chest_armour(iron, 2)},
        {"gold_chest", chest_armour(gold, 1)},
        {"adamantite_chestplate", chest_armour(adamant, 1)},
        {"cloth_pants", legs_armour(pal::cloth, false)},
        {"iron_legs", legs_armour(iron, true)},
        {"gold_legs", legs_armour(gold, true)},
        {"adamantite_legs", legs_armour(adamant, true)},
        {"leather_shoes", shoes(leather)},
        {"iron_shoes", shoes(iron)},
        {"white_cloth_shoes", shoes(white_cloth)},
        {"maroon_cloth_shoes", shoes(maroon)},
        {"gold_plate_shoes", shoes(gold)},
        {"adamantite_shoes", shoes(adamant)},
        {"jade_necklace", necklace(jade)},
        {"agate_necklace", necklace(agate)},
        {"ruby_necklace", necklace(ruby)},
        {"amethyst_necklace", necklace(amethyst)},
        {"red_bandana", bandana()},
        {"leather_quiver", quiver()},
        {"iron_ore", ore(pal::rust)},
        {"gold_ore", ore(gold)},
        {"adamantite_ore", ore(adamant)},
        {"coal", lump(pal::coal, 5.5, 4.5, 3)},
        {"iron_bar", bar(iron)},
        {"gold_bar", bar(gold)},
        {"adamantite_bar", bar(adamant)},
        {"agate", agate_icon(agate)},
        {"amethyst", amethyst_icon(amethyst)},
        {"jade", jade_icon(jade)},
        {"ruby", gem(ruby)},
        {"rock", lump(pal::stone, 5.5, 4.5, 5)},
        {"flint", lump(Ramp{{Color::hex(0x141418), Color::hex(0x26262e), Color::hex(0x3a3a46), Color::hex(0x54546a),
                             Color::hex(0x787890), Color::hex(0xa8a8c0)}},
                       4.5, 3.5, 7)},
        {"sharpened_stone", sharpened_stone()},
        {"sand", sand_heap()},
        {"stone_block", stone_block()},
        {"wooden_stick", stick(false, false)},
        {"tree_branch", stick(true, false)},
        {"ember_branch", stick(true, true)},
        {"wooden_plank", plank()},
        {"leaves", leaves()},
        {"string", spool(white_cloth)},
        {"rope", coil(pal::cloth, 2)},
        {"wool", fluff(white_cloth)},
        {"wool_cloth", cloth_bolt(white_cloth)},
        {"leather_hide", hide(leather, false)},
        {"leather_scrap", hide(leather, true)},
        {"feather", feather()},
        {"bones", bones_icon()},
        {"pointy_bone", pointy_bone()},
        {"bat_wing", bat_wing()},
        {"raw_meat", steak_grilled(raw_meat, false)},
        {"cooked_meat", steak_grilled(cooked, true)},
        {"raw_fish", fish_icon(fish)},
        {"cooked_fish", fish_icon(cooked)},
        {"raw_chicken", drumstick(pink)},
        {"cooked_chicken", drumstick(cooked)},
        {"raw_pork", ham(pink)},
        {"cooked_pork", ham(cooked)},
        {"apple", apple_icon()},
        {"orange", orange_icon()},
        {"tomato", tomato_icon()},
        {"banana", banana()},
        {"carrot", carrot()},
        {"potato", potato()},
        {"chili_pepper", chili()},
        {"sweetcorn", sweetcorn()},
        {"mushroom", mushroom_icon()},
        {"wheat", wheat()},
        {"bread", bread()},
        {"egg", egg()},
        {"potato_stew", stew_bowl()},
        {"seed", seeds()},
        {"vial", flask(clear_color, clear_color)},
        {"hunger_potion", flask(Color::hex(0xe07a2a), Color::hex(0xffb070))},
        {"energy_potion", flask(Color::hex(0x3a8ae8), Color::hex(0x9ad0ff))},
        {"bucket", bucket()},
        {"cloth_bandage", bandage_roll()},
        {"pumpkin", placed(table, "spr_detail_pumpkin", 0)},
        {"campfire", campfire_icon()},
        {"chair", placed(table, "spr_object_chair", 0)},
        {"table", placed(table, "spr_object_table", 0)},
        {"cooking_pot", placed(table, "spr_object_cooking_pot", 0)},
        {"bed_frame", bed_icon()},
        {"anvil", placed(table, "spr_object_anvil", 0)},
        {"furnace", placed(table, "spr_object_furnace", 0)},
        {"small_chest", placed(table, "spr_object_chest", 0)},
        {"combat_dummy", dummy_icon()},
        {"beacon", placed(table, "spr_object_beacon", 0)},
        {"wooden_gate", placed(table, "spr_fence_gate", 0)},
        {"fence_panel", placed(table, "spr_fence", 1)},
        {"raft", raft_icon()},
        {"ladder", placed(table, "spr_object_ladder", 0)},
        {"torch", placed(table, "spr_object_torch", 1)},
        {"small_bomb", placed(table, "spr_bomb", 0)},
        {"directory_bows_arrows", directory_bows()},
        {"directory_cloth_chests", directory_cloth()},
    };
}

}  // namespace

void add_item_painters(Registry& r) {
    // The map is a temporary that lasts only for this loop, so each painter takes a copy of its
    // icon; a reference would dangle once the loop ends.
    for (auto& [name, icon] : icons(&r.painters))
        r.painters.add_half("spr_item_" + name, [icon = icon](Canvas& c, int, const data::SpriteDef&, Rng&) {
            // The icon is drawn on a fresh canvas of the fixed size its coordinates assume,
            // whatever size the sprite has. The outline comes after the drawing, because it must
            // follow the finished shape with its cuts, and before the blit. A canvas 20 wide puts
            // the art at x 2, one of 16 at x 0.
            Canvas art(16, 16);
            icon(art);
            outline(art, pal::outline_dark);
            c.blit(art, (c.width() - 16) / 2, (c.height() - 16) / 2);
        });
}

}  // namespace artgen
