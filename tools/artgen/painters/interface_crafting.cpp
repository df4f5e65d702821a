#include <algorithm>
#include <array>

#include "tools/artgen/painters/boards.hpp"
#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/palette.hpp"

// The crafting menu and the recipe window: the tab column's backgrounds, the frame of a row, the
// scroll arrows, the directory panel and the recipe window. Painted at half size and doubled like
// the other boards; the places named here are where the game draws icons and boxes into them (half
// of the game's own pixel offsets).
namespace artgen {

namespace {

using namespace boards;

// A sunk square where an icon stands.
void icon_cell(Canvas& c, int x, int y, int size) {
    inset(c, x, y, size, size, Color::hex(0x2a2530));
    for (int i = 1; i < size - 1; ++i) c.set(x + i, y + 1, Color::hex(0x1f1a24));
}

// Frame 0 a plain tab, frame 1 the open one: raised, lighter wood with a gold rim.
void paint_crafting_tab(Canvas& c, int frame, const data::SpriteDef& def, Rng&) {
    const bool open = frame == 1;
    const int w = c.width(), h = c.height();
    planks(c, 0, 0, w, h, h / 2, seed_of(def.name) + static_cast<std::uint32_t>(frame));
    if (!open)
        c.each([](int, int, Color& p) { p = shade(p, -0.25); });
    const Color light = open ? pal::gold[4] : pal::wood[3], dark = open ? pal::gold[1] : pal::wood[0];
    for (int x = 0; x < w; ++x) {
        c.set(x, 0, light);
        c.set(x, h - 1, dark);
    }
    for (int y = 0; y < h; ++y) {
        c.set(0, y, light);
        c.set(w - 1, y, dark);
    }
    if (open)
        for (int y = 1; y < h - 1; ++y) c.set(w - 2, y, pal::gold[3]);
    round_corners(c, 1);
}

// A row of the list: a small board around the sunk place of the icon (full size 6 px in).
void paint_crafting_slot(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 2, seed_of(def.name));
    icon_cell(c, 3, 3, c.width() - 6);
}

// A scroll arrow pointing up or down; frame 1, under the pointer, is lit.
void paint_arrow(Canvas& c, int frame, bool up) {
    const int w = c.width(), h = c.height();
    const Ramp& r = pal::gold;
    const Color body = r[frame == 1 ? 5 : 3], dark = r[frame == 1 ? 3 : 1];
    const double tip = up ? 1 : h - 2, base = up ? h - 2 : 1;
    c.polygon({{1, base}, {w - 1.0, base}, {w / 2.0, tip}}, body);
    c.line(1, static_cast<int>(base), w - 2, static_cast<int>(base), dark);
    c.set(w / 2, static_cast<int>(tip) + (up ? 1 : -1), pal::white);
    outline(c, pal::outline_dark);
}

// The directory's panel: two columns of three sunk places (full size (7, 6) in steps of 50).
void paint_crafting_panel(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 2, seed_of(def.name));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) icon_cell(c, 3 + col * 25, 3 + row * 25, 18);
}

// The recipe window: on the left a dark field with the five ingredient places (full size (17, 36)
// in steps of 51, three rows of two), a gold rule across the top where the ingredients' heading
// would stand; on the right the result's field, with the place of its icon at (128, 32).
void paint_crafting_window(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    const int w = c.width(), h = c.height();
    framed_board(c, 3, seed_of(def.name));
    const int divider = 61;
    for (int y = 3; y < h - 3; ++y) {
        c.set(divider, y, pal::wood[4]);
        c.set(divider + 1, y, pal::wood[1]);
    }
    for (int x = 5; x < divider - 2; ++x) c.set(x, 15, pal::gold[2]);
    for (int k = 0; k < 5; ++k) icon_cell(c, 8 + (k % 2) * 26, 18 + (k / 2) * 25 + (k / 2) / 2, 18);
    for (int x = divider + 3; x < w - 4; ++x) c.set(x, 14, pal::gold[2]);
    icon_cell(c, 64, 16, 17);
}

}  // namespace

void add_interface_crafting_painters(Registry& r) {
    auto& p = r.painters;
    p.add_half("spr_crafting_tab", paint_crafting_tab);
    p.add_half("spr_crafting_slot", paint_crafting_slot);
    p.add_half("spr_crafting_arrow_up",
               [](Canvas& c, int frame, const data::SpriteDef&, Rng&) { paint_arrow(c, frame, true); });
    p.add_half("spr_crafting_arrow_down",
               [](Canvas& c, int frame, const data::SpriteDef&, Rng&) { paint_arrow(c, frame, false); });
    p.add_half("spr_crafting_panel", paint_crafting_panel);
    p.add_half("spr_crafting_window", paint_crafting_window);
}

}  // namespace artgen
