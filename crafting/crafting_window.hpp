#pragma once

#include <string>

#include "core/window_drag.hpp"
#include "data/kind_numbers.hpp"
#include "engine/value.hpp"

// The recipe window: one recipe, its result (name, icon, count, stat lines, description) on the
// right and its ingredients on the left, each box green when the inventory holds enough of it and
// red when not, and the Craft! button. A tap on an ingredient opens the item panel for it.
//
// Craft! starts the craft a frame later: the character must stand on dry land, beside the station
// the recipe names, with every ingredient. Then a bar fills over the craft's time above the
// window, the result's icon shows over the character and the crafting sound plays; moving ends it.
// Only when the time is up are the ingredients tested again and taken, and the result goes into
// the inventory, or onto the ground at the character's feet when there is no room. A refusal is a
// black banner and changes nothing; a craft cut short, by moving or by the window closing, takes
// and gives nothing.
//
// The crafting menu makes it for a recipe (open_recipe_window) and keeps it beside itself; the
// crafting tab closing ends it. It starts at gui_position slot 2 and stores its place there as it
// goes. Behind a pause it sleeps with the world, so a craft under way waits for the game to go on.
class obj_crafting_window : public HudWindow {
    ENGINE_KIND(obj_crafting_window, engine::Instance, kinds::obj_crafting_window)
public:
    static constexpr int setup_timer = 0;
    static constexpr int start_timer = 1;   // Craft! arms it (act_craft)
    static constexpr int finish_timer = 2;  // the craft's length
    static constexpr int abort_timer = 3;   // every refusal arms it
    static constexpr double dry_land_depth_px = 6;  // deeper water than this refuses
    static constexpr double box_left_px = 17, box_top_px = 36, box_step_px = 51, box_px = 35;
    static constexpr int boxes = 5;  // ingredient places, two to a row
    static constexpr double button_left_px = 200, button_top_px = 143;
    static constexpr double craft_wait_seconds = 2;  // the action key rests this long after a craft
    static constexpr double button_depth_ahead = 1;

    engine::Value craft_data{-1.0};  // the recipe shown, given by the menu when it makes the window
    engine::Value item_data{-1.0};   // the result's item record, read one frame after creation
    int initialised = 0;
    engine::InstanceId button_craft = engine::noone;
    engine::InstanceId progress_bar = engine::noone;
    engine::InstanceId action_b = engine::noone;
    int part_active = -1;  // the ingredient box whose panel was opened last, -1 none

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;

    // Ingredient place k (0 to 4): its item and count (0 for an empty place), and its box's corner.
    double ingredient_item(int k) const;
    double ingredient_count(int k) const;
    double box_x(int k) const { return x + box_left_px + box_step_px * (k % 2); }
    double box_y(int k) const { return y + box_top_px + box_step_px * (k / 2); }
    // The box holding the point (edges included), or -1.
    int box_at(double px, double py) const;
    // Whether a craft is under way: its time runs.
    bool crafting() const { return timer_running(finish_timer); }

private:
    void start_craft();
    void finish_craft();
    void end_craft();
    void refuse(const std::string& banner);
    // The banner for the first ingredient the inventory holds too few of, or "".
    std::string missing_ingredient() const;
};

// Opens the recipe window for a recipe record, closing the one that is open; returns the new one.
obj_crafting_window* open_recipe_window(const engine::Value& recipe);
// Closes every recipe window (a craft under way ends, nothing used).
void close_recipe_window();
