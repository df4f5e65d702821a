#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "tools/artgen/painters/boards.hpp"
#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/palette.hpp"

// The HUD's windows: the button bar with its vital troughs, body figure and tab column, the tab
// icons, the vital fills, the inventory and hotbar cells, the item panel and the equipment window.
// Painted at half size and doubled like the other boards; every place named here is where the
// game draws into the picture (half of the window's own pixel offsets).
namespace artgen {

namespace {

using namespace boards;

// A sunk square cell of the given size, stone-dark inside.
void cell(Canvas& c, int x, int y, int w, int h) {
    inset(c, x, y, w, h, Color::hex(0x2a2530));
    // A faint inner rim so an empty cell still reads as a place.
    for (int i = 1; i < w - 1; ++i) c.set(x + i, y + 1, Color::hex(0x1f1a24));
}

// ---- the tab icons (17 x 17 art pixels, frame = tab code) ----

void icon_bag(Canvas& c, Color body, Color dark) {
    c.ellipse(8.5, 10.5, 6, 5.5, body);
    c.rect(5, 3, 7, 3, dark);      // the tied neck
    c.rect(6, 4, 5, 1, body);
    c.set(6, 8, pal::white);       // a glint, top left
    c.rect(7, 11, 3, 2, dark);     // the clasp
}

void icon_helmet(Canvas& c, Color body, Color dark) {
    c.ellipse(8.5, 8.5, 6, 6, body);
    c.rect(2, 9, 14, 6, clear_color);
    c.rect(3, 8, 12, 2, dark);     // the brim
    c.rect(8, 3, 1, 6, dark);      // the crest's seam
    c.rect(5, 10, 2, 4, body);     // cheek guards
    c.rect(11, 10, 2, 4, body);
    c.set(5, 5, pal::white);
}

void icon_heart(Canvas& c, Color body, Color dark) {
    c.circle(5.5, 6.5, 3.5, body);
    c.circle(11.5, 6.5, 3.5, body);
    c.polygon({{2, 8}, {15, 8}, {8.5, 15}}, body);
    c.set(4, 5, pal::white);
    c.set(5, 4, pal::white);
    c.line(6, 10, 11, 10, dark);  // a pulse line
}

void icon_hammer(Canvas& c, Color body, Color dark) {
    c.thick_line(4, 14, 11, 7, 2, pal::wood[4]);  // the handle
    c.polygon({{8, 2}, {15, 9}, {13, 11}, {6, 4}}, body);
    c.line(8, 3, 14, 9, pal::white);
    c.line(6, 5, 12, 11, dark);
}

void icon_menu(Canvas& c, Color body, Color dark) {
    // Three bars, the game menu's mark.
    for (int i = 0; i < 3; ++i) {
        c.rect(3, 4 + i * 4, 11, 2, body);
        c.rect(3, 5 + i * 4, 11, 1, dark);
    }
}

using IconPainter = void (*)(Canvas&, Color, Color);
constexpr std::array<IconPainter, 5> tab_icons{icon_bag, icon_helmet, icon_heart, icon_hammer, icon_menu};

Canvas tab_icon(int tab, bool lit) {
    Canvas c(17, 17);
    const Ramp& r = tab == 2 ? pal::blood : tab == 3 ? pal::iron : pal::gold;
    tab_icons[static_cast<std::size_t>(std::clamp(tab, 0, 4))](c, r[lit ? 5 : 3], r[lit ? 2 : 1]);
    outline(c, pal::outline_dark);
    return c;
}

void paint_tab_icons(Canvas& c, int frame, const data::SpriteDef&, Rng&) {
    c.blit(tab_icon(frame, true), 0, 0);
}

// The look of an open tab: a lit frame of gold around the cell.
void paint_open_tab(Canvas& c, int, const data::SpriteDef&, Rng&) {
    const int w = c.width(), h = c.height();
    c.rect_outline(0, 0, w, h, pal::gold[5]);
    c.rect_outline(1, 1, w - 2, h - 2, pal::gold[3]);
    for (int x = 2; x < w - 2; ++x)
        for (int y = 2; y < h - 2; ++y) c.set(x, y, Color::hex(0xfff0b0, 40));
    round_corners(c, 1);
}

// ---- the button bar (116 x 165 art pixels) ----

// Places inside the bar, in art pixels: the vital troughs, the figure's disc, the tab column.
constexpr int bars_left = 14, bars_first_top = 7, bars_step = 10, bars_width = 50, bars_height = 9;  // troughs
constexpr int figure_cx = 87, figure_top = 23;
constexpr int column_left = 84, column_top = 52, column_width = 24;
constexpr int tab_left = 86, tab_top = 54, tab_size = 22;
constexpr double tab_step = 21.5;

void paint_button_bar(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    const int w = c.width();
    const std::uint32_t seed = seed_of(def.name);
    // The upper board across the whole width, holding the vitals and the figure.
    Canvas top(w, 52);
    framed_board(top, 3, seed);
    c.blit(top, 0, 0);
    for (int i = 0; i < 3; ++i)
        inset(c, bars_left - 1, bars_first_top + i * bars_step - 1, bars_width + 1, bars_height, inset_dark);
    c.circle(figure_cx, figure_top + 10, 13, inset_dark);
    c.ellipse_outline(figure_cx, figure_top + 10, 13, 13, pal::wood[1]);
    // The tab column hangs under its right side.
    Canvas column(column_width + 4, c.height() - column_top + 1);
    framed_board(column, 2, seed + 1);
    c.blit(column, column_left - 2, column_top - 1);
    for (int t = 0; t < 5; ++t) {
        const int y = static_cast<int>(tab_top + tab_step * t) + (t == 4 ? 2 : 0);
        cell(c, tab_left, y, tab_size, tab_size);
        c.blit(tab_icon(t, false), tab_left + 2, y + 2);
    }
    outline(c, pal::outline_dark);
}

// ---- the vital fills and the body figure ----

void paint_vital_bar(Canvas& c, int frame, const data::SpriteDef&, Rng&) {
    const Ramp& r = frame == 0 ? pal::gold : frame == 1 ? pal::ice : pal::flame;
    const int w = c.width(), h = c.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int step = y == 0 ? 5 : y < h / 2 ? 4 : y == h - 1 ? 1 : 3;
            if ((x + y) % 7 == 0 && y > 0 && y < h - 1) step += 1;  // a light grain
            c.set(x, y, r[step]);
        }
}

// One body part of the figure (15 x 17 art pixels, the head at the top centre).
void paint_body_part(Canvas& c, int part, const Ramp& r) {
    const Color body = r[4], dark = r[2];
    switch (part) {
        case 0: c.circle(7.5, 2.5, 2.5, body); break;                       // head
        case 1: c.rect(11, 5, 2, 6, body); c.set(12, 10, dark); break;        // left arm (the figure's left)
        case 2: c.rect(2, 5, 2, 6, body); c.set(2, 10, dark); break;          // right arm
        case 3: c.rect(5, 5, 5, 6, body); c.rect(5, 10, 5, 1, dark); break;   // torso
        case 4: c.rect(8, 11, 2, 6, body); c.set(9, 16, dark); break;         // left leg
        case 5: c.rect(5, 11, 2, 6, body); c.set(5, 16, dark); break;         // right leg
        default: break;
    }
}

HalfFramePainter figure_painter(const Ramp& r) {
    return [&r](Canvas& c, int frame, const data::SpriteDef&, Rng&) {
        paint_body_part(c, frame, r);
        outline(c, pal::outline_dark);
    };
}


// ---- windows ----

// The inventory: 5 x 4 cells of 17 art pixels from (3.5, 3.5) in steps of 22.
void paint_inventory(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 2, seed_of(def.name));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) cell(c, 3 + col * 22, 3 + row * 22, 18, 18);
}

// Six square slots of 24 art pixels, 1 apart.
void paint_hotbar(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    for (int i = 0; i < 6; ++i) {
        Canvas slot(24, 24);
        framed_board(slot, 2, seed_of(def.name) + static_cast<std::uint32_t>(i));
        c.blit(slot, i * 25, 0);
        cell(c, i * 25 + 3, 3, 18, 18);
    }
}

void paint_item_info(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 3, seed_of(def.name));
}

// The chest window: 3 x 4 cells of 17 art pixels from (9, 20.5), columns 22.5 and rows 22 apart,
// under an iron-banded lid where the close button sits.
void paint_gui_chest(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 3, seed_of(def.name));
    for (int x = 3; x < c.width() - 3; ++x) {
        c.set(x, 16, pal::iron[2]);
        c.set(x, 17, pal::iron[4]);
    }
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            cell(c, 9 + static_cast<int>(col * 22.5), 20 + row * 22, 18, 18);
}

// The interaction menu's board: a title plate on the left, three sunk places for the icons.
void paint_interact_menu(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 2, seed_of(def.name));
    for (int i = 0; i < 3; ++i) cell(c, 75 + i * 27, 4, 18, 18);
}

// ---- the interaction icons (17 x 17 art pixels, frame = the option table's icon number) ----

void icon_talk(Canvas& c) {
    c.ellipse(8.5, 7, 6.5, 4.5, pal::snow[5]);
    c.polygon({{4, 10}, {8, 10}, {3, 15}}, pal::snow[5]);
    for (int i = 0; i < 3; ++i) c.set(5 + i * 3, 7, pal::stone[1]);
}

void icon_examine(Canvas& c) {
    c.ellipse_outline(6.5, 6.5, 4.5, 4.5, pal::iron[5]);
    c.ellipse(6.5, 6.5, 3.5, 3.5, pal::ice[4]);
    c.set(5, 5, pal::white);
    c.thick_line(10, 10, 15, 15, 2, pal::wood[3]);
}

void icon_attack(Canvas& c) {
    c.thick_line(3, 14, 13, 4, 2, pal::iron[5]);
    c.line(4, 13, 13, 4, pal::white);
    c.thick_line(3, 10, 7, 14, 1.5, pal::gold[3]);
}

void icon_harvest(Canvas& c) {
    c.line(8, 15, 8, 5, pal::grass[3]);
    for (int i = 0; i < 4; ++i) {
        c.ellipse(6, 4.5 + i * 2.5, 1.5, 1, pal::gold[4]);
        c.ellipse(10, 4.5 + i * 2.5, 1.5, 1, pal::gold[4]);
    }
}

void icon_build(Canvas& c) {
    c.thick_line(4, 14, 11, 7, 2, pal::wood[4]);
    c.polygon({{8, 2}, {15, 9}, {13, 11}, {6, 4}}, pal::iron[4]);
    c.line(8, 3, 14, 9, pal::white);
}

void icon_sleep(Canvas& c) {
    c.rect(2, 10, 13, 4, pal::wood[3]);
    c.rect(2, 8, 4, 2, pal::snow[5]);
    c.rect(6, 9, 9, 1, pal::blood[3]);
    c.line(9, 2, 13, 2, pal::snow[5]);
    c.line(13, 2, 9, 6, pal::snow[5]);
    c.line(9, 6, 13, 6, pal::snow[5]);
}

void icon_gate(Canvas& c, bool open) {
    c.rect(2, 3, 2, 12, pal::wood[2]);
    c.rect(13, 3, 2, 12, pal::wood[2]);
    if (open) {
        c.polygon({{4, 4}, {8, 2}, {8, 12}, {4, 14}}, pal::wood[4]);
    } else {
        for (int x = 5; x < 13; x += 3) c.rect(x, 4, 2, 10, pal::wood[4]);
        c.rect(4, 7, 9, 1, pal::wood[1]);
    }
}

void icon_destroy(Canvas& c) {
    c.thick_line(3, 3, 14, 14, 2.5, pal::blood[4]);
    c.thick_line(14, 3, 3, 14, 2.5, pal::blood[4]);
}

void icon_arrow(Canvas& c, bool up) {
    const double tip = up ? 2 : 15, base = up ? 9 : 8;
    c.polygon({{8.5, tip}, {15, base}, {2, base}}, pal::grass[4]);
    c.rect(6, up ? 9 : 2, 5, 6, pal::grass[4]);
}

void paint_interact_icon(Canvas& c, int frame, const data::SpriteDef&, Rng&) {
    Canvas icon(17, 17);
    switch (frame) {
        case 1: icon_talk(icon); break;
        case 3: icon_examine(icon); break;
        case 4: icon_attack(icon); break;
        case 5: icon_harvest(icon); break;
        case 6: icon_build(icon); break;
        case 7: icon_sleep(icon); break;
        case 8: icon_gate(icon, true); break;
        case 9: icon_gate(icon, false); break;
        case 10: icon_destroy(icon); break;
        case 11: icon_arrow(icon, false); break;
        case 12: icon_arrow(icon, true); break;
        default: break;
    }
    outline(icon, pal::outline_dark);
    c.blit(icon, 0, 0);
}

// The equipment window (150 x 89 art pixels): a figure on the board with the seven slot cells where
// the game places them (half of (18, 44), (126, 101), (72, 20), (72, 76), (18, 101), (126, 44),
// (72, 133)), and an inset right of it for the column of figures centred at 116.
void paint_equipment(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 3, seed_of(def.name));
    // The figure, faint behind the cells: head, body, arms reaching to the hands, legs to the feet.
    const Color figure = Color::hex(0x3e3026), rim = Color::hex(0x54432f);
    c.circle(44.5, 19, 8, figure);
    c.polygon({{35, 29}, {54, 29}, {51, 60}, {38, 60}}, figure);
    c.thick_line(36, 31, 24, 34, 4, figure);
    c.thick_line(53, 31, 66, 52, 4, figure);
    c.thick_line(41, 58, 26, 60, 4, figure);
    c.thick_line(48, 58, 45, 70, 4, figure);
    c.ellipse_outline(44.5, 19, 8, 8, rim);
    constexpr std::array<std::array<int, 2>, 7> cells{{{9, 22}, {63, 50}, {36, 10}, {36, 38}, {9, 50}, {63, 22}, {36, 66}}};
    for (const auto& [x, y] : cells) cell(c, x, y, 18, 18);
    inset(c, 86, 23, 60, 36, inset_dark);
}

}  // namespace

void add_interface_hud_painters(Registry& r) {
    auto& p = r.painters;
    p.add_half("spr_button_bar", paint_button_bar);
    p.add_half("spr_bar_open_tab", paint_open_tab);
    p.add_half("spr_bar_tab_icons", paint_tab_icons);
    p.add_half("spr_vital_bars", paint_vital_bar);
    p.add_half("spr_body_figure_green", figure_painter(pal::grass));
    p.add_half("spr_body_figure_yellow", figure_painter(pal::health_yellow));
    p.add_half("spr_body_figure_red", figure_painter(pal::blood));
    p.add_half("spr_inventory", paint_inventory);
    p.add_half("spr_hotbar", paint_hotbar);
    p.add_half("spr_item_info", paint_item_info);
    p.add_half("spr_gui_chest", paint_gui_chest);
    p.add_half("spr_interact_menu", paint_interact_menu);
    p.add_half("spr_interact_icons", paint_interact_icon);
    p.add_half("spr_equipment", paint_equipment);
}

}  // namespace artgen
