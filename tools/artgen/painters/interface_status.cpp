#include <algorithm>
#include <cmath>

#include "tools/artgen/painters/boards.hpp"
#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/palette.hpp"

// The status strip's icons, slot and panel, and the body status window with its figure. Everything
// is painted at half size and doubled, with the dark outline and light from the top left. The
// icons are 16 art pixels like the item icons, so a row may show an item's icon in their place.
namespace artgen {

namespace {

using boards::framed_board;
using boards::inset;

// A round well sunk into a board: shadow along its upper left rim, the dark fill inside.
void round_well(Canvas& c, double cx, double cy, double rx, double ry) {
    c.each([&](int x, int y, Color& p) {
        const double d = std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
        if (d >= 1) return;
        p = d > 0.95 ? pal::wood[4] : (x + y < cx + cy - (rx + ry) * 0.6 ? boards::inset_dark : boards::inset_mid);
    });
}

// ---- icons, 16 x 16 art pixels ----

void icon_heal(Canvas& c, int, const data::SpriteDef&, Rng&) {
    // A heart with a plus over it.
    c.circle(5.5, 6, 3.2, pal::blood[4]);
    c.circle(10.5, 6, 3.2, pal::blood[4]);
    c.polygon({{2.4, 7}, {13.6, 7}, {8, 14}}, pal::blood[4]);
    c.circle(5, 5, 1.2, pal::blood[5]);
    c.rect(7, 4, 2, 7, pal::white);
    c.rect(5, 6, 6, 2, pal::white);
    outline(c, pal::outline_dark);
}

void icon_damage(Canvas& c, int, const data::SpriteDef&, Rng&) {
    // A falling drop, dark red with a sickly green rim: a wound or a poison.
    c.polygon({{8, 1.5}, {12, 9}, {4, 9}}, pal::blood[3]);
    c.circle(8, 10, 4, pal::blood[3]);
    c.circle(6.8, 9, 1.2, pal::blood[5]);
    c.each([&](int x, int y, Color& p) {
        if (p.a > 0 && x + y > 19) p = pal::poison[2];
    });
    c.rect(5, 14, 6, 1, pal::blood[1]);
    outline(c, pal::outline_dark);
}

void icon_fire(Canvas& c, int, const data::SpriteDef&, Rng&) {
    c.polygon({{8, 1}, {13, 9}, {12, 13}, {4, 13}, {3, 9}}, pal::flame[1]);
    c.polygon({{8, 4}, {11, 10}, {10, 13}, {6, 13}, {5, 10}}, pal::flame[3]);
    c.polygon({{8, 8}, {9.5, 11}, {8, 13}, {6.5, 11}}, pal::flame[5]);
    outline(c, pal::outline_dark);
}

void icon_breaking(Canvas& c, int, const data::SpriteDef&, Rng&) {
    // A shield split by a crack.
    c.polygon({{3, 2}, {13, 2}, {13, 8}, {8, 14}, {3, 8}}, pal::iron[3]);
    c.polygon({{4, 3}, {8, 3}, {8, 12}, {4, 8}}, pal::iron[4]);
    for (int i = 0; i < 12; ++i) c.set(7 + (i % 3 == 1 ? 1 : 0), 2 + i, pal::outline_dark);
    c.set(9, 6, pal::outline_dark);
    c.set(10, 7, pal::outline_dark);
    outline(c, pal::outline_dark);
}

void icon_cold(Canvas& c, int, const data::SpriteDef&, Rng&) {
    // A snowflake: three crossed bars with tips.
    const Color ice = pal::ice[4];
    c.thick_line(8, 1.5, 8, 14.5, 1.6, ice);
    c.thick_line(2.5, 4.5, 13.5, 11.5, 1.6, ice);
    c.thick_line(2.5, 11.5, 13.5, 4.5, 1.6, ice);
    c.circle(8, 8, 1.6, pal::white);
    for (const auto& [x, y] : {std::pair{8, 1}, {8, 14}, {2, 4}, {13, 11}, {2, 11}, {13, 4}}) c.set(x, y, pal::white);
    outline(c, pal::outline_dark);
}

void icon_hungry(Canvas& c, int, const data::SpriteDef&, Rng&) {
    // An empty bowl.
    c.ellipse(8, 8, 6, 1.8, pal::wood[4]);
    c.polygon({{2, 8}, {14, 8}, {11, 13}, {5, 13}}, pal::wood[3]);
    c.ellipse(8, 8, 4.6, 1.0, pal::wood[1]);
    c.rect(6, 13, 4, 1, pal::wood[2]);
    outline(c, pal::outline_dark);
}

// A limb in the skin tone with a red gash across it.
void gash(Canvas& c, int x0, int y0, int x1, int y1) {
    c.thick_line(x0, y0, x1, y1, 1.2, pal::blood[4]);
}

void icon_legs(Canvas& c, int, const data::SpriteDef&, Rng&) {
    const Color skin = Color::hex(0xe0a878), skin_dark = Color::hex(0xb07850);
    c.rect(4, 1, 3, 11, skin);
    c.rect(9, 1, 3, 11, skin_dark);
    c.rect(3, 12, 5, 2, pal::wood[2]);
    c.rect(8, 12, 5, 2, pal::wood[2]);
    gash(c, 3, 6, 8, 4);
    gash(c, 8, 8, 13, 6);
    outline(c, pal::outline_dark);
}

void icon_arms(Canvas& c, int, const data::SpriteDef&, Rng&) {
    const Color skin = Color::hex(0xe0a878);
    c.thick_line(2, 12, 9, 6, 3, skin);
    c.circle(11, 5, 2.6, skin);
    gash(c, 4, 8, 7, 11);
    outline(c, pal::outline_dark);
}

void icon_feet(Canvas& c, int, const data::SpriteDef&, Rng&) {
    // A bare foot, blue with frost.
    c.ellipse(7, 9, 3.5, 5, pal::ice[3]);
    for (int t = 0; t < 4; ++t) c.circle(5 + t * 1.6, 3.5 - (t == 0 ? 0.6 : 0), 0.9, pal::ice[4]);
    c.rect(6, 8, 2, 4, pal::ice[5]);
    c.set(12, 12, pal::white);
    c.set(13, 10, pal::white);
    c.set(11, 14, pal::white);
    outline(c, pal::outline_dark);
}

void icon_rested(Canvas& c, int, const data::SpriteDef&, Rng&) {
    // A crescent moon and a small z.
    c.circle(7, 8, 5.5, pal::gold[4]);
    c.circle(9.5, 6.5, 4.5, clear_color);
    c.each([&](int x, int y, Color& p) {
        if (p == clear_color) return;
        if (std::hypot(x + 0.5 - 9.5, y + 0.5 - 6.5) < 4.5) p = clear_color;
    });
    for (int x = 10; x <= 13; ++x) c.set(x, 2, pal::white);
    c.set(12, 3, pal::white);
    c.set(11, 4, pal::white);
    for (int x = 10; x <= 13; ++x) c.set(x, 5, pal::white);
    outline(c, pal::outline_dark);
}

void icon_rain(Canvas& c, int, const data::SpriteDef&, Rng&) {
    c.circle(5, 6, 3, pal::smoke[3]);
    c.circle(9, 4.5, 3.5, pal::smoke[4]);
    c.circle(12, 6.5, 2.5, pal::smoke[3]);
    c.rect(4, 6, 9, 3, pal::smoke[3]);
    for (int d = 0; d < 3; ++d) {
        c.set(5 + d * 3, 11, pal::water[4]);
        c.set(4 + d * 3, 13, pal::water[4]);
    }
    outline(c, pal::outline_dark);
}

// ---- the strip and the panel ----

// A slot: a small board round the well that holds the icon, 4 art pixels in, like a hotbar slot.
void paint_slot(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 2, seed_of(def.name));
    inset(c, 3, 3, c.width() - 6, c.height() - 6);
}

// The panel: a board with a well for the icon and a dark field for the texts.
void paint_panel(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 2, seed_of(def.name));
    inset(c, 4, 7, 18, 18, boards::inset_dark);
}

// ---- the body status window ----

// The window: a board, a round well for the figure on the left, a field for the rows on the right.
void paint_body_window(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 3, seed_of(def.name));
    // The frame's inset is the rows' field; the figure's side is planked over.
    boards::planks(c, 3, 3, 64, c.height() - 6, 6, seed_of(def.name));
    round_well(c, 37.5, 47.5, 24, 26);
}

// One body part of the figure (14 x 18 art pixels, its centre the frame's), in the ramp.
HalfFramePainter figure_part(const Ramp& r) {
    return [&r](Canvas& c, int part, const data::SpriteDef&, Rng&) {
        const Color body = r[3], light = r[4], dark = r[1];
        switch (part) {
            case 0:
                c.circle(7, 3, 2.6, body);
                c.set(6, 2, light);
                break;
            case 1: c.rect(11, 6, 2, 6, body); c.set(11, 6, light); c.set(12, 11, dark); break;  // the figure's left
            case 2: c.rect(1, 6, 2, 6, body); c.set(1, 6, light); c.set(1, 11, dark); break;
            case 3:
                c.rect(4, 6, 6, 6, body);
                c.set(4, 6, light);
                c.set(9, 11, dark);
                break;
            case 4: c.rect(7, 12, 3, 6, body); c.set(7, 12, light); c.set(9, 17, dark); break;
            case 5: c.rect(4, 12, 3, 6, body); c.set(4, 12, light); c.set(6, 17, dark); break;
            default: break;
        }
        outline(c, pal::outline_dark);
    };
}

}  // namespace

void add_interface_status_painters(Registry& r) {
    PainterTable& p = r.painters;
    p.add_half("spr_status_heal", icon_heal);
    p.add_half("spr_status_damage", icon_damage);
    p.add_half("spr_status_fire", icon_fire);
    p.add_half("spr_status_breaking", icon_breaking);
    p.add_half("spr_status_cold", icon_cold);
    p.add_half("spr_status_hungry", icon_hungry);
    p.add_half("spr_status_legs", icon_legs);
    p.add_half("spr_status_arms", icon_arms);
    p.add_half("spr_status_feet", icon_feet);
    p.add_half("spr_status_rested", icon_rested);
    p.add_half("spr_status_rain", icon_rain);
    p.add_half("spr_status_slot", paint_slot);
    p.add_half("spr_status_panel", paint_panel);
    p.add_half("spr_body_status", paint_body_window);
    p.add_half("spr_body_status_green", figure_part(pal::grass));
    p.add_half("spr_body_status_yellow", figure_part(pal::health_yellow));
    p.add_half("spr_body_status_red", figure_part(pal::blood));
}

}  // namespace artgen
