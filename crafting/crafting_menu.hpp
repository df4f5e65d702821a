#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"

// The crafting menu: a column of six tabs at the interface's left edge (materials, tools and
// weapons, clothing and armour, necklaces, consumables, structures), the open tab's rows beside it
// in a list that scrolls by its arrows, and, while a directory row is active, the directory's panel
// of up to six recipes. A tap on a recipe opens the recipe window for it and a second tap closes it;
// the menu keeps that window beside itself. Tabs and rows show icons only.
//
// Made when the crafting tab of the button bar opens and ended when it closes (which closes the
// recipe window too); a rebuild of the interface makes it anew. It always opens on the first tab at
// the top, with nothing active, and keeps nothing when it goes.
class obj_crafting : public engine::Instance {
    ENGINE_KIND(obj_crafting, engine::Instance, kinds::obj_crafting)
public:
    static constexpr int reset_timer = 0;  // a frame after a tab is chosen
    static constexpr int tabs = 6;
    static constexpr int entries = 6;  // of a directory's panel
    static constexpr int most_visible_rows = 9;
    static constexpr double rows_left_px = 50;
    static constexpr double row_gap_px = 2;
    static constexpr double icon_inset_px = 7;
    static constexpr double highlight_px = 35;
    static constexpr double tab_icon_left_px = 4;
    static constexpr double arrow_left_px = 54;
    static constexpr double arrow_scale = 1.6;
    static constexpr double panel_gap_px = 3;
    static constexpr double window_left_px = 100, window_left_with_panel_px = 200;
    // What the menu takes from the joystick: from 25 px above its corner, 50 px wider than a tab
    // and 75 px taller than the tab column.
    static constexpr double stick_area_above_px = 25, stick_area_wider_px = 50, stick_area_taller_px = 75;
    static constexpr double interface_margin_px = 200;  // the interface height the rows leave free
    // The entries' corners in the panel, two columns of three.
    static constexpr std::array<double, 2> entry_columns_px{7, 57};
    static constexpr std::array<double, 3> entry_rows_px{6, 56, 106};

    struct Entry {
        engine::Value recipe{-1.0};  // the entry's recipe record, or -1
        bool has_recipe = false;
        bool selected = false;
    };
    struct Arrow {
        double x = 0, y = 0;
        bool shown = false, hover = false;
    };

    int craft_active = -1;  // the open tab; -1 only until creation ends
    int recipes = 0;        // the last row index of the open tab
    int recipe_index = 0;   // the first visible row
    int recipe_max = 0;     // visible rows less one
    int slot_active = -1;   // the active row of the open tab, -1 none
    int directory = 0;      // 1 while the panel is open
    std::array<Entry, entries> entry{};
    Arrow arrow_up, arrow_down;
    double panel_x = 0, panel_y = 0;
    // The pictures' sizes, on which the geometry rests.
    double tab_width = 0, tab_height = 0, slot_width = 0, slot_height = 0, arrow_width = 0, arrow_height = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_pointer_release() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;

    // The last visible row, and a row's top (rows from recipe_index to it are drawn).
    int last_visible_row() const;
    double row_y(int row) const { return y + (row - recipe_index) * (slot_height + row_gap_px); }
    double rows_x() const { return x + rows_left_px; }
    // What the point lies on (edges included), or -1: a tab (a border belongs to the lower tab,
    // the column's top and bottom edges to none), a visible row, an entry of the open panel.
    int tab_at(double px, double py) const;
    int row_at(double px, double py) const;
    int entry_at(double px, double py) const;
    double entry_x(int k) const { return panel_x + entry_columns_px[static_cast<std::size_t>(k % 2)]; }
    double entry_y(int k) const { return panel_y + entry_rows_px[static_cast<std::size_t>(k / 2)]; }

    // What a release on the point does, as the player's tap.
    void release_at(double px, double py);

private:
    void open_tab(int tab);
    void tap_row(int row);
    void tap_entry(int k);
    void place_arrows();
};

// Makes the crafting menu and the recipe window known by number (the button bar makes the menu so).
void register_crafting_window_kinds();
