/*
 * Paints sprites at half size with small painters that add_resource_painters registers under their
 * sprite names. Trees, stumps and rocks come from tables whose rows pair a name with a function or
 * with settings for a shared painter; the cactus and the crops are registered directly. Tree and
 * stump painters lay down shapes and leave finish to the registered closure, while rocks and the
 * cactus call finish themselves and crops end with outline. Paint order matters, since later
 * shapes cover earlier ones and some steps test what is already opaque.
 */
#include <cmath>

#include "tools/artgen/painters/kit.hpp"
#include "tools/artgen/painters/painters.hpp"

// Trees, stumps, rocks and ores, the cactus and the crops. Trees stand on their foot at the origin
// (art pixel 16, 46 of their 32 x 48); frames of trees are look variants, of rocks crack stages (the
// last the rubble left when it is mined out), of crops growth stages (the last ripe).
namespace artgen {

namespace {

using kit::finish;

constexpr int foot_x = 16, foot_y = 46;

// Ramps run from dark at index 0 to light at 5, and painters pick shades by index, so a new ramp
// must keep that order.
const Ramp blossom{{Color::hex(0x6a2a4a), Color::hex(0x9a3e6a), Color::hex(0xc85e8e), Color::hex(0xe88cb0),
                    Color::hex(0xf6b8d0), Color::hex(0xffe0ec)}};
const Ramp strange_leaf{{Color::hex(0x1e2a5a), Color::hex(0x2e3e86), Color::hex(0x4a5cb0), Color::hex(0x6e86d0),
                         Color::hex(0x9ab2e8), Color::hex(0xcfe0ff)}};
const Ramp dying_leaf{{Color::hex(0x2e2a14), Color::hex(0x4a4220), Color::hex(0x6a5e2a), Color::hex(0x8a7a36),
                       Color::hex(0xa89646), Color::hex(0xc8b868)}};
const Ramp withered_leaf{{Color::hex(0x3a2a10), Color::hex(0x5e4218), Color::hex(0x8a6020), Color::hex(0xb0842a),
                          Color::hex(0xd0a840), Color::hex(0xe8cc6a)}};
const Ramp dead_bark{{Color::hex(0x24201e), Color::hex(0x3e3834), Color::hex(0x5c544c), Color::hex(0x7c7268),
                      Color::hex(0x9c9284), Color::hex(0xbcb2a2)}};
const Ramp palm_leaf{{Color::hex(0x1a3a14), Color::hex(0x2a5a1a), Color::hex(0x3e7e22), Color::hex(0x5ea02e),
                      Color::hex(0x86c040), Color::hex(0xb0dc66)}};

// count is the number of tries, not of fruit: a try whose first pixel misses the painted crown is
// dropped. Both random numbers are drawn before that test, so a miss does not shift the sequence
// for later tries. Heights reach further below the centre than above it.
void fruit(Canvas& c, double cx, double cy, double rx, double ry, Color fill, Color light, int count, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(cx + rng.range(-rx, rx)), y = static_cast<int>(cy + rng.range(-ry * 0.6, ry));
        if (!c.opaque(x, y)) continue;
        c.set(x, y, fill);
        c.set(x + 1, y, fill);
        c.set(x, y + 1, shade(fill, -0.3));
        c.set(x + 1, y + 1, shade(fill, -0.3));
        c.set(x, y, light);
    }
}

// crown_cy is a row counted from the top, so a smaller value lifts the crown, while trunk_h counts
// up from the foot: 16 puts the trunk's top at row 46 - 16 = 30. The leaves go on last and cover
// the tips of the branches.
void round_tree(Canvas& c, int variant, Rng& rng, const Ramp& leaves, int crown_cy, double rx, double ry,
                int trunk_h, const Ramp& bark = pal::wood) {
    kit::trunk(c, foot_x, foot_y, 4, trunk_h, bark);
    kit::branch(c, foot_x, foot_y - trunk_h + 4, foot_x - 4 - variant, crown_cy + 2, 2, 1, bark);
    kit::branch(c, foot_x + 1, foot_y - trunk_h + 2, foot_x + 5, crown_cy + 1, 2, 1, bark);
    kit::leafy_mass(c, foot_x + (variant ? 1 : 0), crown_cy, rx, ry, leaves, rng, 10 + variant * 2);
}

// With v = 1 the crown's centre is at x 17 and rx is 14, so it spans columns 3 to 31 of 32; a
// wider one would be cut at the right edge.
void tree_forest(Canvas& c, int v, Rng& rng) { round_tree(c, v, rng, pal::leaf, 17 - v, 13 + v, 12, 16); }
void tree_bushy(Canvas& c, int v, Rng& rng) {
    round_tree(c, v, rng, pal::grass, 26 - v, 14, 11 + v, 8);
    kit::leafy_mass(c, foot_x - 6, 33, 6, 5, pal::grass, rng, 5);
    kit::leafy_mass(c, foot_x + 7, 34 - v, 6, 5, pal::grass, rng, 5);
}
void tree_blossom(Canvas& c, int v, Rng& rng) {
    round_tree(c, v, rng, blossom, 20 - v, 13, 11 + v, 14);
    for (int i = 0; i < 8; ++i) c.set(rng.range(4, 28), rng.range(10, 30), pal::white);
}
void tree_orange(Canvas& c, int v, Rng& rng) {
    round_tree(c, v, rng, pal::leaf, 20, 12 + v, 11, 14);
    // Has to follow round_tree, since fruit looks for opaque pixels and would place nothing on an
    // empty canvas.
    fruit(c, foot_x, 20, 10, 9, Color::hex(0xf08a1a), Color::hex(0xffc866), 7 + v * 2, rng);
}
void tree_strange(Canvas& c, int v, Rng& rng) {
    round_tree(c, v, rng, strange_leaf, 19 - v, 12, 12, 15, dead_bark);
    fruit(c, foot_x, 19, 9, 9, Color::hex(0xd04ad0), Color::hex(0xff9cff), 4, rng);
}
void tree_dying(Canvas& c, int v, Rng& rng) {
    // Sparse, greyed leaves on a crooked trunk.
    kit::trunk(c, foot_x, foot_y, 3, 18, dead_bark);
    kit::branch(c, foot_x, 30, foot_x - 8, 20 - v * 2, 2, 1, dead_bark);
    kit::branch(c, foot_x + 1, 28, foot_x + 8, 18, 2, 1, dead_bark);
    kit::leafy_mass(c, foot_x - 5, 18 - v, 6, 5, dying_leaf, rng, 5);
    kit::leafy_mass(c, foot_x + 6, 16, 6, 5, dying_leaf, rng, 5);
    if (v) kit::leafy_mass(c, foot_x, 12, 5, 4, dying_leaf, rng, 4);
}
void tree_withered(Canvas& c, int v, Rng& rng) {
    round_tree(c, v, rng, withered_leaf, 20, 11, 10, 15);
    // Bare twigs poking out where the leaves have fallen.
    kit::branch(c, foot_x - 3, 20, foot_x - 11, 12 + v, 1, 1, pal::wood);
    kit::branch(c, foot_x + 3, 18, foot_x + 11, 9, 1, 1, pal::wood);
}
// Uses neither the variant nor random numbers, so its frames are identical. The twigs start on the
// limbs: the left limb from (15, 26) to (6, 14) passes (9, 18), where its twig begins, so the two
// must move together.
void tree_dead(Canvas& c, int, Rng&) {
    kit::trunk(c, foot_x, foot_y, 4, 24, dead_bark);
    kit::branch(c, foot_x - 1, 26, foot_x - 10, 14, 2.5, 1, dead_bark);
    kit::branch(c, foot_x - 7, 18, foot_x - 12, 16, 1, 1, dead_bark);
    kit::branch(c, foot_x + 1, 24, foot_x + 9, 10, 2.5, 1, dead_bark);
    kit::branch(c, foot_x + 6, 15, foot_x + 12, 13, 1, 1, dead_bark);
    kit::branch(c, foot_x, 22, foot_x + 1, 6, 2, 1, dead_bark);
}
void tree_evergreen(Canvas& c, int v, Rng& rng) {
    kit::trunk(c, foot_x, foot_y, 3, 8, pal::wood);
    kit::conifer(c, foot_x, 40, 24 - v * 2, 38 + v * 3, 4 + v, pal::pine, false, rng);
}
void tree_fur(Canvas& c, int v, Rng& rng) {
    kit::trunk(c, foot_x, foot_y, 3, 8, pal::wood);
    kit::conifer(c, foot_x, 40, 22 + v * 2, 40 - v * 2, 5, pal::pine, true, rng);
}
void tree_banana(Canvas& c, int v, Rng& rng) {
    // A leaning ringed stem under a crown of long drooping leaves, a bunch under them.
    const double lean = v ? -3 : 3;
    // t goes from 0 at the foot to nearly 1 under the crown, and the sideways shift grows with its
    // square: halfway up it is 3 * 0.25 = 0.75 pixels, so the stem rises straight and bends near
    // the top.
    for (int y = foot_y; y > 16; --y) {
        const double t = static_cast<double>(foot_y - y) / (foot_y - 16);
        const double x = foot_x + lean * t * t;
        c.rect(static_cast<int>(x) - 1, y, 3, 1, (y % 3 == 0) ? pal::wood[2] : pal::wood[3]);
        c.set(static_cast<int>(x) + 1, y, pal::wood[1]);
    }
    const double tx = foot_x + lean, ty = 16;
    for (int i = 0; i < 6; ++i) {
        // Rows grow downward, so -pi/2 points up. The six leaves fan out 0.55 radians apart, from
        // 1.375 left of vertical to 1.375 right, before the jitter.
        const double a = -M_PI / 2 + (i - 2.5) * 0.55 + rng.range(-0.1, 0.1);
        const double len = rng.range(10, 13);
        for (int s = 0; s < static_cast<int>(len); ++s) {
            const double t = s / len;
            const double x = tx + std::cos(a) * s * 0.95, y = ty + std::sin(a) * s * 0.7 + t * t * 7;
            const double w = 2.2 * std::sin(t * M_PI) + 0.5;
            c.ellipse(x, y, w * 0.6 + 0.4, w * 0.6 + 0.4, t < 0.5 ? palm_leaf[3] : palm_leaf[2]);
            c.set(static_cast<int>(x), static_cast<int>(y - w * 0.4), palm_leaf[4]);
        }
    }
    for (int i = 0; i < 5; ++i) {
        // i / 3 * 2 divides first, in integers, so blocks 0 to 2 sit on row 18 and blocks 3 and 4
        // on row 20.
        const int x = static_cast<int>(tx) - 2 + i % 3, y = 18 + i / 3 * 2;
        c.rect(x, y, 2, 2, pal::gold[4]);
        c.set(x, y + 1, pal::gold[2]);
    }
}

// paint receives the frame number as its variant. It must not call finish, because the closure
// that wraps it does so for every tree.
struct TreeKind {
    const char* name;
    void (*paint)(Canvas&, int, Rng&);
};

constexpr TreeKind trees[] = {
    {"spr_tree_dying", tree_dying},       {"spr_tree_evergreen", tree_evergreen}, {"spr_tree_blossom", tree_blossom},
    {"spr_tree_forest", tree_forest},     {"spr_tree_fur", tree_fur},             {"spr_tree_dead", tree_dead},
    {"spr_tree_bushy", tree_bushy},       {"spr_tree_orange", tree_orange},       {"spr_tree_banana", tree_banana},
    {"spr_tree_strange", tree_strange},   {"spr_tree_withered", tree_withered},
};

// Stumps (64 x 32, foot at art 16, 14): a cut trunk with its rings, roots spreading.
void stump(Canvas& c, int variant, const Ramp& bark, bool snow, bool rotten, int width) {
    // The foot row is repeated as 13.5 in the finish call of add_resource_painters, so both must
    // change together. The variant widens the stump: 7 pixels become 8 in frame 1.
    const int cx = 16, base = 13;
    const int w = width + variant;
    c.rect(cx - w / 2, base - 6, w, 6, bark[2]);
    c.rect(cx - w / 2, base - 6, 1, 6, bark[3]);
    c.rect(cx + w / 2 - 1, base - 6, 1, 6, bark[1]);
    // Roots.
    c.line(cx - w / 2 - 2, base, cx - w / 2, base - 2, bark[2]);
    c.line(cx + w / 2 + 1, base, cx + w / 2 - 1, base - 2, bark[1]);
    c.set(cx, base, bark[2]);
    // The cut face.
    c.ellipse(cx, base - 6, w / 2.0, 2.2, rotten ? bark[3] : pal::wood[4]);
    c.ellipse_outline(cx, base - 6, w / 2.0 - 1.5, 1.2, rotten ? bark[2] : pal::wood[3]);
    c.set(cx, base - 6, pal::wood[2]);
    if (snow) {
        c.ellipse(cx - 0.5, base - 6.5, w / 2.0 - 0.5, 1.8, pal::snow[4]);
        c.set(cx - w / 2 + 1, base - 7, pal::snow[5]);
    }
}

struct StumpKind {
    const char* name;
    const Ramp* bark;
    bool snow, rotten;
    int width;
};

const StumpKind stumps[] = {
    {"spr_tree_stump", &pal::wood, false, false, 7},   {"spr_stump_evergreen", &pal::wood, false, false, 6},
    {"spr_stump_fur", &pal::wood, true, false, 6},     {"spr_stump_dead", &dead_bark, false, true, 7},
    {"spr_stump_bushy", &pal::wood, false, false, 8},
};

// Rocks: a shaded lump with its ore; frames crack it further; the last is rubble.
struct RockKind {
    const char* name;
    const Ramp* stone;
    const Ramp* ore;  // null: plain rock
    int specks;
};

// Also acts as a marker: paint_rock compares the stone pointer with this object to add bedding
// layers, so a rock using a copy of these colours would get none.
const Ramp sandstone{{Color::hex(0x5e4428), Color::hex(0x86643a), Color::hex(0xae8a52), Color::hex(0xcaa868),
                      Color::hex(0xe0c488), Color::hex(0xf2dcaa)}};

const RockKind rocks[] = {
    {"spr_rock_iron", &pal::stone, &pal::rust, 5}, {"spr_rock_coal", &pal::stone, &pal::coal, 6},
    {"spr_rock_sandstone", &sandstone, nullptr, 0}, {"spr_rock_stone", &pal::stone, nullptr, 0},
    {"spr_rock_gold", &pal::stone, &pal::gold, 5}, {"spr_rock_adamantite", &pal::stone, &pal::adamant, 5},
};

void paint_rock(Canvas& c, int frame, const data::SpriteDef& def, const RockKind& kind, Rng& rng) {
    const int w = c.width();
    const double cx = w / 2.0, foot = def.yorigin / 2.0 - 1;  // its shadow's outline stays in the frame
    // Without the second test, a sprite with a single frame would count frame 0 as its last and
    // show rubble instead of a rock.
    const bool rubble = frame == def.frames - 1 && def.frames > 1;
    // Whatever is drawn from shape_rng before the ore must not depend on the frame, or the specks
    // would jump between crack stages. The caller's rng goes to the cracks alone.
    Rng shape_rng(seed_of(def.name));  // the same rock in every frame; only the cracks differ
    if (rubble) {
        for (int i = 0; i < 5; ++i) {
            const double x = cx + shape_rng.range(-w * 0.22, w * 0.22), y = foot - 2 - shape_rng.range(0.0, 3.0);
            kit::rock(c, x, y, shape_rng.range(1.8, 3.0), shape_rng.range(1.4, 2.2), *kind.stone, shape_rng);
        }
        finish(c, cx, foot - 0.5, w * 0.34, 2.2, 60);
        return;
    }
    // The lump reaches from row 1.5 to foot - 0.5 whatever the foot: with foot 15, ry is 6.5 and
    // the centre 8, giving 1.5 to 14.5.
    const double rx = w * 0.4, ry = (foot - 2) * 0.5;
    kit::rock(c, cx, foot - ry - 0.5, rx, ry, *kind.stone, shape_rng);
    if (kind.stone == &sandstone) {
        // Bedding layers across the face.
        c.each([&](int x, int y, Color& p) {
            if (p.a && (y % 3 == 0)) p = shade(p, -0.18);
        });
    }
    // A copy of the bare stone, taken before specks and cracks, so both steps are given the same
    // rock however much c has changed.
    const Canvas mask = c;
    if (kind.ore) kit::ore_specks(c, mask, *kind.ore, kind.specks, shape_rng);
    kit::cracks(c, mask, frame * 2, kind.stone->colors[0], rng);
    finish(c, cx, foot - 0.5, rx * 0.9, 2.2, 70);
}

// The variant picks the arms: 0 has both, 1 lacks the left, 2 lacks the right. The trunk's top
// also drops one row per variant.
void paint_cactus(Canvas& c, int variant, Rng&) {
    const Ramp& g = pal::poison;
    const int cx = 8, foot = 22;
    // Draws an upright limb lit from the left. Rows run from top to bottom inclusive, plus a cap
    // one row higher and two pixels narrower, so w must be at least 3. With w = 5 the columns take
    // shades 4, 3, 3, 2, 2, the middle one darkened on even rows.
    auto column = [&](int x, int top, int bottom, int w) {
        for (int y = top; y <= bottom; ++y)
            for (int i = 0; i < w; ++i) {
                const double t = (i + 0.5) / w;
                Color col = t < 0.3 ? g[4] : t < 0.7 ? g[3] : g[2];
                if (i == w / 2 && y % 2 == 0) col = g[1];  // the ribs
                c.set(x + i, y, col);
            }
        c.rect(x + 1, top - 1, w - 2, 1, g[4]);
    };
    column(cx - 2, 5 + variant, foot, 5);
    if (variant != 1) {  // left arm
        // The arm fills columns 2 to 4 and the trunk starts at 6, so the small block below bridges
        // the gap.
        column(cx - 6, 9, 13, 3);
        c.rect(cx - 5, 13, 3, 2, g[3]);
    }
    if (variant != 2) {  // right arm, kept a pixel inside the frame for its outline
        column(cx + 3, 7 + variant * 2, 12, 3);
        c.rect(cx + 3, 12, 1, 2, g[2]);
    }
    // Spines and a flower on top of the first look.
    for (int y = 6; y < foot; y += 3) c.set(cx - 3, y, pal::sand[5]);
    for (int y = 7; y < foot; y += 3) c.set(cx + 3, y, pal::sand[5]);
    // Row 4 is the trunk's cap in this variant; in the others the trunk starts lower and the
    // flower would float.
    if (variant == 0) {
        c.set(cx, 4, Color::hex(0xff6a8a));
        c.set(cx - 1, 4, Color::hex(0xe04a6a));
    }
    finish(c, cx + 0.5, foot + 0.5, 6, 1.5, 70);
}

// Crops: a mound of soil, then the plant by stage.
void soil_mound(Canvas& c, int cx, int foot) {
    c.ellipse(cx, foot - 1, 6, 2, pal::dirt[1]);
    c.ellipse(cx, foot - 1.5, 5, 1.3, pal::dirt[2]);
    c.set(cx - 3, foot - 2, pal::dirt[3]);
}

// The height grows with the stage and is at least 2: a height of 10 gives 2, 5, 7 and 10 for
// stages 0 to 3. There are stage + 1 pairs of leaves, reaching 1 + stage pixels sideways and
// spaced evenly up the stem.
void leafy_plant(Canvas& c, int cx, int foot, int stage, const Ramp& leaves, int height) {
    const int h = std::max(2, height * (stage + 1) / 4);
    c.line(cx, foot - 2, cx, foot - 1 - h, leaves[2]);
    for (int i = 1; i <= stage + 1; ++i) {
        const int y = foot - 1 - h * i / (stage + 2);
        const int len = 1 + stage;
        c.line(cx, y, cx - len, y - 1, leaves[3]);
        c.line(cx, y - 1, cx + len, y - 2, leaves[2]);
        c.set(cx - len, y - 1, leaves[4]);
    }
    c.set(cx, foot - 1 - h, leaves[4]);
}

// Stage 3 counts as ripe. A name without a test of its own ends in the last branch as a leafy
// plant with red fruit, which is how the tomato is drawn.
void paint_crop(Canvas& c, int stage, const std::string& name, int foot, Rng& rng) {
    const int cx = 8;
    soil_mound(c, cx, foot);
    if (name == "spr_crop_sweetcorn") {
        // Stalks growing tall; ripe cobs in their husks.
        const int h = 4 + stage * 4;
        // Tops drop by the distance from the centre: at stage 3, with h = 16, the three stalks
        // rise 14, 15 and 13 pixels.
        for (int dx : {-2, 1, 3}) {
            c.line(cx + dx, foot - 2, cx + dx, foot - 2 - h + std::abs(dx), pal::grass[2]);
            c.set(cx + dx, foot - 2 - h + std::abs(dx), pal::grass[4]);
            if (stage >= 1) c.line(cx + dx, foot - 2 - h / 2, cx + dx + (dx < 0 ? -3 : 2), foot - 4 - h / 2, pal::grass[3]);
        }
        if (stage >= 2) c.set(cx, foot - 3 - h, pal::gold[4]);
        if (stage == 3)
            for (int dx : {-1, 2}) {
                c.rect(cx + dx, foot - 10, 2, 4, pal::gold[4]);
                c.set(cx + dx, foot - 10, pal::gold[5]);
                c.set(cx + dx + 1, foot - 7, pal::grass[2]);
            }
    } else if (name == "spr_crop_wheat") {
        const int h = 1 + stage * 2;
        for (int dx = -4; dx <= 4; dx += 2) {
            // Lowers the tops by 2, 1, 0, 1 and 2 pixels from left to right, which rounds the
            // clump.
            const int top = foot - 2 - h + std::abs(dx) / 2;
            c.line(cx + dx, foot - 2, cx + dx, top, stage == 3 ? pal::gold[2] : pal::grass[3]);
            if (stage >= 2) {
                c.rect(cx + dx, top - 2, 1, 3, stage == 3 ? pal::gold[4] : pal::grass[4]);
                c.set(cx + dx + 1, top - 1, stage == 3 ? pal::gold[3] : pal::grass[3]);
            }
        }
    } else if (name == "spr_crop_carrot") {
        // Feathery tops; the ripe carrot shows its orange shoulder.
        for (int dx : {-2, 0, 2}) {
            const int h = 2 + stage * 2;
            c.line(cx + dx / 2, foot - 2, cx + dx, foot - 2 - h, pal::grass[3]);
            c.set(cx + dx, foot - 2 - h, pal::grass[4]);
            if (stage >= 2) c.set(cx + dx - 1, foot - 1 - h, pal::grass[2]);
        }
        if (stage == 3) {
            c.rect(cx - 1, foot - 3, 3, 2, Color::hex(0xf07a1e));
            c.set(cx - 1, foot - 3, Color::hex(0xffac5a));
        }
    } else {
        const Ramp& leaves = pal::grass;
        leafy_plant(c, cx, foot, stage, leaves, name == "spr_crop_potato" ? 9 : 10);
        if (stage == 3) {
            Color fruit_color = Color::hex(0xe03a2a), light = Color::hex(0xff8a6a);
            // The comma keeps both assignments under the if; with a semicolon the second would
            // apply to the other crops too.
            if (name == "spr_crop_chili") fruit_color = Color::hex(0xd0201a), light = Color::hex(0xff6a4a);
            if (name == "spr_crop_potato") fruit_color = Color::hex(0xb08a52), light = Color::hex(0xe0c08a);
            const int fy = name == "spr_crop_potato" ? foot - 2 : foot - 7;
            for (int i = 0; i < 3; ++i) {
                const int x = cx - 3 + i * 3, y = fy - (i % 2) * 2;
                c.rect(x, y, 2, name == "spr_crop_chili" ? 3 : 2, fruit_color);
                c.set(x, y, light);
            }
        } else if (stage == 2 && name != "spr_crop_potato") {
            c.set(cx - 2, foot - 7, pal::white);
            c.set(cx + 2, foot - 8, Color::hex(0xffe066));
        } else if (stage == 2) {
            c.set(cx - 2, foot - 6, Color::hex(0xd8b0ff));
        }
    }
    (void)rng;
    outline(c, pal::outline_dark);
}

}  // namespace

// The closures outlive the loops, so they hold copies of the table rows or of the function
// pointer. A copied rock row keeps its stone pointer, which the sandstone comparison relies on.
void add_resource_painters(Registry& r) {
    for (const TreeKind& t : trees)
        r.painters.add_half(t.name, [paint = t.paint](Canvas& c, int f, const data::SpriteDef&, Rng& rng) {
            paint(c, f, rng);
            finish(c, foot_x, foot_y + 0.5, 9, 2.2, 80);
        });
    for (const StumpKind& s : stumps)
        r.painters.add_half(s.name, [s](Canvas& c, int f, const data::SpriteDef&, Rng&) {
            stump(c, f, *s.bark, s.snow, s.rotten, s.width);
            finish(c, 16, 13.5, 7, 1.6, 70);
        });
    for (const RockKind& k : rocks)
        r.painters.add_half(k.name, [k](Canvas& c, int f, const data::SpriteDef& d, Rng& rng) { paint_rock(c, f, d, k, rng); });
    r.painters.add_half("spr_cactus", [](Canvas& c, int f, const data::SpriteDef&, Rng& rng) { paint_cactus(c, f, rng); });
    for (const char* crop : {"spr_crop_tomato", "spr_crop_potato", "spr_crop_chili", "spr_crop_sweetcorn", "spr_crop_carrot",
                             "spr_crop_wheat"})
        r.painters.add_half(crop, [](Canvas& c, int f, const data::SpriteDef& d, Rng& rng) { paint_crop(c, f, d.name, d.yorigin / 2 - 1, rng); });
}

}  // namespace artgen
