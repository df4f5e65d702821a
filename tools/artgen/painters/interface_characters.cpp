#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/artgen/painters/boards.hpp"
#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/palette.hpp"
#include "tools/artgen/text.hpp"

// The pictures of character select and creation, of the two questions, the settings window, the
// game menu, the score screen and the crafting tabs: wooden boards framing
// dark insets, so the front end's white-over-black texts read on them. All are painted at half
// size and doubled, with the dark outline and light from the top left. Positions inside the
// creation panel follow the places where the screen puts its buttons and texts.
namespace artgen {

namespace {

using namespace boards;

void paint_select_panel(Canvas& c, int, const data::SpriteDef& def, Rng& rng) {
    const int w = c.width(), h = c.height();
    planks(c, 0, 0, w, h, h / 2, seed_of(def.name));
    shade_volume(c, w / 2.0, h / 2.0, w / 2.0, h / 2.0, 0.2);
    for (int nx : {3, w - 4})
        for (int ny : {3, h - 4}) c.set(nx, ny, pal::iron[4]);
    round_corners(c, 2);
    // Leaves over the banner's lower corners.
    for (int side = 0; side < 2; ++side) {
        const double bx = side == 0 ? 3 : w - 4;
        for (int i = 0; i < 6; ++i) {
            const double lx = bx + rng.range(-5.0, 5.0), ly = h - 3 + rng.range(-4.0, 2.0);
            c.ellipse(lx, ly, 3.5, 2, pal::leaf[rng.range(2, 4)]);
            c.set(static_cast<int>(lx) - 1, static_cast<int>(ly) - 1, pal::leaf[5]);
        }
    }
    outline(c, pal::outline_dark);
}

void paint_slot_bg(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 3, seed_of(def.name));
}

// The card of an occupied slot: a dark stained board, the name's band across its top (the name is
// drawn 1 px below the card's top edge, 20 px tall at full size), a gold rule under it. It stands a
// few pixels clear of its slot frame's inside at the bottom, so all four edges show.
void paint_slot_card(Canvas& c, int, const data::SpriteDef&, Rng&) {
    const int w = c.width(), h = c.height();
    const Ramp& slate = pal::stone;
    // Lighter towards the top, in bands that dither into each other.
    const Ramp body{{Color::hex(0x1a1820), slate[0], Color::hex(0x2e2c36)}};
    c.each([&](int x, int y, Color& p) {
        p = dithered_step(body, (1.0 - static_cast<double>(y) / h) * (body.size() - 1), x, y);
    });
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < w; ++x) c.set(x, y, y < 4 ? slate[2] : slate[1]);
    for (int x = 2; x < w - 2; ++x) c.set(x, 10, pal::gold[3]);
    for (int x = 1; x < w - 1; ++x) c.set(x, 0, slate[3]);
    for (int y = 1; y < h - 1; ++y) c.set(0, y, slate[2]);
    // The shaded edges, dimmer than the lit ones but clear of the dark frame the card stands in.
    for (int x = 1; x < w - 1; ++x) c.set(x, h - 1, slate[1]);
    for (int y = 1; y < h - 1; ++y) c.set(w - 1, y, slate[1]);
    round_corners(c, 2);
    outline(c, pal::outline_dark);
}

// An empty slot: a pale figure waiting to be made, with a plus in a ring.
void paint_create_slot(Canvas& c, int, const data::SpriteDef&, Rng&) {
    const int w = c.width(), h = c.height();
    const Color ghost = Color::hex(0xc8d4ea, 110);
    const double cx = w / 2.0;
    c.circle(cx, h * 0.26, w * 0.19, ghost);
    c.ellipse(cx, h * 0.72, w * 0.36, h * 0.24, ghost);
    c.each([&](int x, int y, Color& p) {
        if (y > h * 0.86) p = clear_color;
    });
    outline(c, Color::hex(0xc8d4ea, 200));
    const double rx = w * 0.74, ry = h * 0.74, r = w * 0.17;
    c.circle(rx, ry, r, pal::leaf[3]);
    shade_volume(c, rx, ry, r, r, 0.35);
    const double arm = r * 0.6, t = 1.2;
    c.rect(static_cast<int>(rx - arm), static_cast<int>(ry - t), static_cast<int>(2 * arm) + 1, static_cast<int>(2 * t),
           heading_cream);
    c.rect(static_cast<int>(rx - t), static_cast<int>(ry - arm), static_cast<int>(2 * t), static_cast<int>(2 * arm) + 1,
           heading_cream);
    outline(c, pal::outline_dark);
}

// The creation panel at half size; the full-size places it frames are in the comments.
void paint_creation_panel(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    const int h = c.height();
    framed_board(c, 4, seed_of(def.name));
    // The divider between the looks (left) and the name, hair and world (right), at x 240.
    for (int y = 8; y < h - 8; ++y) {
        c.set(120, y, pal::wood[1]);
        c.set(121, y, pal::wood[3]);
    }
    // Left column: a heading over each row of arrows (rows at y 94, 174, 249, 325) and a plate
    // between the arrows (x 61 to 179) for the choice's name.
    const std::array<std::pair<int, const char*>, 4> looks{{{94, "Body"}, {174, "Eyes"}, {249, "Ears"}, {325, "Nose"}}};
    for (const auto& [row_y, name] : looks) {
        heading(c, 59, row_y / 2 - 12, name);
        inset(c, 32, row_y / 2 - 1, 58, 18, inset_dark);
    }
    // Right column: the name box (268, 58, 195 x 33), the hair row (y 149) with its swatches
    // below (y 179 to 247), and the world-size row (y 326).
    heading(c, 182, 19, "Name");
    inset(c, 134, 29, 98, 17, Color::hex(0x0e0b12));
    heading(c, 182, 63, "Hair");
    inset(c, 157, 74, 56, 16, inset_dark);
    inset(c, 144, 90, 78, 34, inset_dark);
    heading(c, 182, 151, "World size");
    inset(c, 155, 162, 57, 18, inset_dark);
}

// The preview's window: a dusk sky over a patch of grass where the character's feet stand
// (116 px below the frame's top at full size).
void paint_preview_frame(Canvas& c, int, const data::SpriteDef&, Rng& rng) {
    const int w = c.width(), h = c.height();
    const Ramp sky{{Color::hex(0x1c1030), Color::hex(0x2a1a44), Color::hex(0x3b2558), Color::hex(0x52336a)}};
    c.each([&](int x, int y, Color& p) { p = dithered_step(sky, static_cast<double>(y) / h * (sky.size() - 1), x, y); });
    for (int i = 0; i < 12; ++i) c.set(rng.range(4, w - 5), rng.range(4, h / 2), Color::hex(0xc8b8ec));
    c.ellipse(w / 2.0, 58, 22, 5, pal::grass[2]);
    c.ellipse(w / 2.0 - 2, 57, 16, 3, pal::grass[3]);
    for (int x = 2; x < w - 2; ++x) {
        c.set(x, 1, pal::wood[5]);
        c.set(x, 0, pal::wood[3]);
        c.set(x, h - 1, pal::wood[1]);
        c.set(x, h - 2, pal::wood[2]);
    }
    for (int y = 1; y < h - 1; ++y) {
        c.set(0, y, pal::wood[3]);
        c.set(1, y, pal::wood[4]);
        c.set(w - 1, y, pal::wood[1]);
        c.set(w - 2, y, pal::wood[2]);
    }
    round_corners(c, 2);
    outline(c, pal::outline_dark);
}

// The three world sizes: an island that grows on its patch of sea, and the size's name.
void paint_world_size(Canvas& c, int frame, const data::SpriteDef&, Rng& rng) {
    const int h = c.height();
    static const std::array<const char*, 3> names{"Small", "Medium", "Large"};
    const double cx = 8, cy = h / 2.0;
    c.circle(cx, cy, 7.5, pal::water[2]);
    const double r = 3.5 + frame * 1.6;
    c.circle(cx, cy, r + 0.8, pal::sand[3]);
    c.circle(cx, cy, r, pal::grass[3]);
    if (frame >= 1) c.circle(cx + r * 0.4, cy + r * 0.4, r * 0.45, pal::snow[4]);
    if (frame >= 2) c.circle(cx - r * 0.45, cy + r * 0.4, r * 0.4, pal::lava[3]);
    c.set(static_cast<int>(cx) + rng.range(-1, 1), static_cast<int>(cy) - 1, pal::leaf[5]);
    outline(c, pal::outline_dark);
    heading(c, 36, h / 2 - 5, names[static_cast<std::size_t>(std::clamp(frame, 0, 2))], 7);
}

// A red round sign with a white bang.
void paint_error_sign(Canvas& c, int, const data::SpriteDef&, Rng&) {
    const double cx = c.width() / 2.0 - 0.5, cy = c.height() / 2.0 - 0.5;
    c.circle(cx + 0.5, cy + 0.5, 6.2, pal::blood[4]);
    shade_volume(c, cx + 0.5, cy + 0.5, 6.2, 6.2, 0.4);
    c.rect(6, 3, 2, 5, pal::white);
    c.rect(6, 9, 2, 2, pal::white);
    outline(c, pal::outline_dark);
}

void paint_alert_panel(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    framed_board(c, 4, seed_of(def.name));
}

// The game menu's board: the frame, a banner strip across its top under "Game menu", and the dark
// field where the four buttons stand.
void paint_options_menu(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    const int w = c.width();
    framed_board(c, 5, seed_of(def.name));
    planks(c, 5, 5, w - 10, 16, 8, seed_of(def.name) ^ 0x51u);
    for (int x = 5; x < w - 5; ++x) c.set(x, 21, inset_dark);
    heading(c, w / 2, 8, "Game menu", 8);
}

// The dead character on the score screen: a grave mound with a wooden cross, the hero's sword laid
// across it.
void paint_score_player_dead(Canvas& c, int, const data::SpriteDef&, Rng&) {
    const int cx = c.width() / 2;
    const int foot = c.height() - 3;
    c.ellipse(cx, foot - 1.5, 10, 3.2, pal::dirt[2]);
    c.ellipse(cx - 1, foot - 2.5, 8, 2, pal::dirt[3]);
    c.set(cx - 5, foot - 3, pal::dirt[4]);
    c.set(cx + 3, foot - 2, pal::dirt[1]);
    c.rect(cx - 1, foot - 12, 2, 10, pal::wood[3]);
    c.rect(cx - 4, foot - 10, 8, 2, pal::wood[3]);
    c.set(cx - 1, foot - 12, pal::wood[5]);
    c.set(cx - 4, foot - 10, pal::wood[5]);
    c.line(cx - 9, foot - 4, cx + 7, foot - 1, pal::iron[4]);
    c.set(cx - 9, foot - 4, pal::iron[5]);
    c.line(cx + 4, foot - 3, cx + 6, foot, pal::gold[3]);
    outline(c, pal::outline_dark);
}

// The crafting menu's tab icons: an item that stands for each tab, on a clear ground so the tab
// backgrounds show around it.
void paint_crafting_tab_icon(Canvas& c, int frame, const PainterTable* table) {
    static constexpr std::array<const char*, 6> items{"spr_item_wooden_plank", "spr_item_pickaxe", "spr_item_iron_chestplate",
                                                      "spr_item_ruby_necklace", "spr_item_cooked_meat", "spr_item_wooden_gate"};
    const Canvas icon = paint_frame_of(*table, items[static_cast<std::size_t>(std::clamp(frame, 0, 5))], 0);
    // The icon at art size, centred.
    const Canvas half = icon.shrunk(2);
    c.blit(half, (c.width() - half.width()) / 2, (c.height() - half.height()) / 2);
}

// The settings window: a board with its title, the inset where each tab lays out its rows, and a
// dark strip behind the tab row (full-size y 50 to 86).
void paint_settings_window(Canvas& c, int, const data::SpriteDef& def, Rng&) {
    const int w = c.width();
    framed_board(c, 4, seed_of(def.name));
    heading(c, w / 2, 6, "Options");
    for (int x = 4; x < w - 4; ++x) c.set(x, 44, pal::wood[1]);
}

// A tab: its inactive look on the left half, its active look (raised, lit, gold-rimmed) on the right.
void paint_settings_tab(Canvas& c, int frame, const data::SpriteDef&, Rng&) {
    static const std::array<const char*, 4> names{"General", "Display", "Sound", "Keys"};
    const int half = c.width() / 2, h = c.height();
    for (int side = 0; side < 2; ++side) {
        const int ox = side * half;
        const bool active = side == 1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < half; ++x) {
                Color p = active ? pal::wood[3 + (y < 3 ? 1 : 0)] : pal::wood[1 + (y < 3 ? 1 : 0)];
                if (x == 0 || y == 0) p = active ? pal::gold[3] : pal::wood[2];
                if (x == half - 1 || y == h - 1) p = active ? pal::gold[1] : pal::wood[0];
                c.set(ox + x, y, p);
            }
        TextStyle style;
        style.size = 8;
        style.bold = true;
        style.smooth = false;
        style.color = heading_shadow;
        const std::string name = names[static_cast<std::size_t>(std::clamp(frame, 0, 3))];
        draw_text(c, ox + half / 2 + 1, h / 2 - 4, name, style, Align::center);
        style.color = active ? heading_cream : Color::hex(0xb49a7a);
        draw_text(c, ox + half / 2, h / 2 - 5, name, style, Align::center);
    }
}

// The groove a volume bar fills, between the two volume buttons at its ends.
void paint_volume_metre(Canvas& c, int, const data::SpriteDef&, Rng&) {
    const int w = c.width(), h = c.height();
    c.each([&](int x, int y, Color& p) { p = (y == 0 || x == 0) ? inset_dark : (y == h - 1 ? pal::wood[4] : inset_mid); });
    inset(c, 13, 2, w - 26, h - 4, inset_dark);
    round_corners(c, 2);
    outline(c, pal::outline_dark);
}

// The bars, one colour per channel, lit along the top.
void paint_volume_bar(Canvas& c, int frame, const data::SpriteDef&, Rng&) {
    const std::array<const Ramp*, 3> ramps{&pal::gold, &pal::leaf, &pal::water};
    const Ramp& r = *ramps[static_cast<std::size_t>(std::clamp(frame, 0, 2))];
    const int h = c.height();
    c.each([&](int, int y, Color& p) { p = y == 0 ? r[5] : (y >= h - 2 ? r[2] : r[4]); });
}

}  // namespace

void add_interface_character_painters(Registry& r) {
    auto& p = r.painters;
    p.add_half("spr_character_select_panel", paint_select_panel);
    p.add_half("spr_character_slot_bg", paint_slot_bg);
    p.add_half("spr_character_slot_card", paint_slot_card);
    p.add_half("spr_character_create_slot", paint_create_slot);
    p.add_half("spr_character_creation_panel", paint_creation_panel);
    p.add_half("spr_character_preview_frame", paint_preview_frame);
    p.add_half("spr_world_size", paint_world_size);
    p.add_half("spr_creation_error_sign", paint_error_sign);
    p.add_half("spr_alert_box", paint_alert_panel);
    p.add_half("spr_options_menu", paint_options_menu);
    p.add_half("spr_score_player_dead", paint_score_player_dead);
    p.add_half("spr_crafting_menu_icons", [table = &r.painters](Canvas& c, int f, const data::SpriteDef&, Rng&) {
        paint_crafting_tab_icon(c, f, table);
    });
    p.add_half("spr_settings_window", paint_settings_window);
    p.add_half("spr_settings_tab", paint_settings_tab);
    p.add_half("spr_volume_metre", paint_volume_metre);
    p.add_half("spr_volume_bar", paint_volume_bar);
}

}  // namespace artgen
