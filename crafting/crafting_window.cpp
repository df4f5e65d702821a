/*
 * Shows one recipe and carries out its craft. open_recipe_window creates the window and hands it
 * craft_data; a frame later the setup timer loads the result's item record and sets initialised,
 * which box taps, drawing and the Craft! button wait for. A craft then runs through timers:
 * start_craft checks and starts bar, bubble and sound, finish_craft trades the ingredients for the
 * result, and refuse leads to the abort timer. Bar, bubble and button are held by id, and the
 * window's place is passed on through gui_position.
 */
#include "crafting/crafting_window.hpp"

#include <cmath>
#include <string>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/game_loop.hpp"
#include "core/player.hpp"
#include "core/sound_controller.hpp"
#include "crafting/craft_station.hpp"
#include "data/items.hpp"
#include "data/recipes.hpp"
#include "data/sound_ids.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "items/place_modes.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "interface/action_bubble.hpp"
#include "interface/action_text.hpp"
#include "interface/button_action.hpp"
#include "interface/button_bar.hpp"
#include "interface/button_style.hpp"
#include "interface/draw_utilities.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/item_info.hpp"
#include "interface/power_bar.hpp"
#include "interface/speaker.hpp"
#include "interface/text_log.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"

namespace {

using engine::runtime;
namespace cd = data::cd;

// The result's side of the window: its name on top, the icon below, the stat lines beside the
// icon, the description under both.
constexpr double result_left_px = 128;
constexpr double name_top_px = 8;
constexpr double icon_top_px = 32, icon_px = 32;
constexpr double stats_left_px = 168;
constexpr double stats_wrap_px = 195, description_wrap_px = 235;
constexpr double description_gap_px = 4;
constexpr engine::Color count_colour = 65280;  // green
constexpr engine::Color enough_colour = 32768, short_colour = 255;
constexpr double box_alpha = 0.5;
constexpr double count_inset_px = 2;

obj_player* the_player() {
    return as_player(runtime().first(kinds::obj_player));
}

std::string item_name(double item) {
    return data::item_data_get(item, data::itd::item_name).text();
}

// Numbers below 1 and numbers without a record give -1, so a missing record is not read.
int item_icon(double item) {
    const data::ItemRecord* r = item >= 1 ? data::item_record(static_cast<int>(item)) : nullptr;
    return r ? r->icon : -1;
}

}  // namespace

obj_crafting_window* open_recipe_window(const engine::Value& recipe) {
    placing_mode_end();
    close_recipe_window();
    auto* w = runtime().create<obj_crafting_window>(0, 0);
    w->craft_data = recipe;
    return w;
}

void close_recipe_window() {
    // Suspended windows are included, or one left suspended would survive the close.
    for (engine::Instance* w : runtime().all_including_suspended(kinds::obj_crafting_window)) runtime().destroy(w);
}

void obj_crafting_window::on_create() {
    Globals& g = globals();
    width = engine::sprites().width(spr::crafting_window);
    height = engine::sprites().height(spr::crafting_window);
    dragtype = drag_fixed;
    place_slot = gpos_crafting_window;
    const engine::Value& place = g.gui_position[gpos_crafting_window];
    x = place[0].real();
    y = place[1].real();
    depth = -11;
    button_craft = make_dynamic_button(x + button_left_px, y + button_top_px, act_craft, style_text, "Craft!",
                                       depth - button_depth_ahead, false, -1)
                       ->id();
    // A stack held in the inventory would be taken from first; the recipe window lets go of it.
    if (g.inv_holditemno > 0 && !inventory_stack(g.inv_holditemno).empty()) {
        item_info_close();
        g.inv_holditemno = 0;
    }
    // The call is made only while the equipment tab is open, as toggling a closed one would open
    // it.
    if (auto* bar = runtime().first<obj_button_bar>(); bar && bar->tab_active[tab_equipment] == 1)
        scr_toggle_tab(*bar, tab_equipment);
    // craft_data is not set yet, since open_recipe_window fills it only after create returns, so
    // loading the item record has to wait a frame.
    set_timer(setup_timer, 1);
}

double obj_crafting_window::ingredient_item(int k) const {
    return craft_data[static_cast<std::size_t>(cd::ingredient_item_0 + k)].real();
}

double obj_crafting_window::ingredient_count(int k) const {
    return craft_data[static_cast<std::size_t>(cd::ingredient_count_0 + k)].real();
}

int obj_crafting_window::box_at(double px, double py) const {
    for (int k = 0; k < boxes; ++k)
        if (px >= box_x(k) && px <= box_x(k) + box_px && py >= box_y(k) && py <= box_y(k) + box_px) return k;
    return -1;
}

void obj_crafting_window::on_timer(int n) {
    switch (n) {
        case setup_timer:
            // The -1 in place of a field asks for the whole record, which on_draw_gui reads field
            // by field.
            item_data = data::item_data_get(craft_data[cd::result_item].real(), -1);
            initialised = 1;
            break;
        case start_timer: start_craft(); break;
        case finish_timer: finish_craft(); break;
        case abort_timer:
            end_craft();
            for (int t = setup_timer; t <= abort_timer; ++t) set_timer(t, 0);
            break;
        default: break;
    }
}

void obj_crafting_window::on_step() {
    if (!visible) return;
    Globals& g = globals();
    scr_joystick_overclick(x, y, width, height, 0);
    if (initialised != 1 || !engine::touch_released(0)) return;
    const int k = box_at(g.gui_x, g.gui_y);
    if (k < 0) return;
    g.mouse_action = 1;
    item_info_close();
    if (ingredient_item(k) == 0 || ingredient_count(k) == 0) return;
    // A second tap on the box whose panel was open leaves it closed.
    if (part_active == k) {
        part_active = -1;
        return;
    }
    part_active = k;
    open_item_info(kinds::obj_crafting_window, ingredient_item(k), -1);
}

// The speed is rounded, so a drift of 0.4 counts as standing while 0.5 ends the craft. Stopping
// costs no ingredients, since they leave the inventory only in finish_craft. The button is then
// set to the window's current place, because it is a separate instance that does not move along by
// itself.
void obj_crafting_window::on_end_step() {
    // A craft needs the character to stand still from its first frame.
    if (crafting())
        if (const obj_player* p = the_player(); p && std::round(p->speed()) > 0) {
            end_craft();
            // end_craft removes only the bar and the bubble, so the timers have to be stopped
            // here, or finish_craft would still deliver the item.
            set_timer(finish_timer, 0);
            set_timer(abort_timer, 0);
        }
    if (auto* b = runtime().find<obj_dynamic_button>(button_craft)) {
        b->x = x + button_left_px;
        b->y = y + button_top_px;
        b->visible = visible && initialised == 1;
    }
}

void obj_crafting_window::on_destroy() {
    runtime().destroy(button_craft);
    runtime().destroy(progress_bar);
    // on_create of the next window reads this place back, so it starts out where the last one
    // stood.
    globals().gui_position[gpos_crafting_window] = engine::Row{x, y};
}

// Goes through the boxes in order and reports only the first shortage: a recipe needing 3 of an
// item with 2 in the inventory gives the banner for 3. Boxes with item or count 0 ask for nothing,
// and an empty text means the craft can go on.
std::string obj_crafting_window::missing_ingredient() const {
    for (int k = 0; k < boxes; ++k) {
        const double item = ingredient_item(k), count = ingredient_count(k);
        if (item > 0 && count > 0 && inventory_number(item) < count)
            return "You need atleast " + engine::number_to_text(count) + " " + item_name(item) + "'s to craft that item";
    }
    return "";
}

void obj_crafting_window::refuse(const std::string& banner) {
    action_text(banner, 0, color_banner_plain);
    // The clean-up comes a frame later in the abort timer. A refusal from finish_craft needs it,
    // because bar and bubble may still be there; one from start_craft comes before this attempt
    // has made them.
    set_timer(abort_timer, 1);
}

// Takes nothing from the inventory; it only checks and sets the craft running. The checks stop at
// the first failure, and without a player it returns with no timer set.
void obj_crafting_window::start_craft() {
    const obj_player* p = the_player();
    if (!p) return;
    if (p->water_depth > dry_land_depth_px) {
        refuse("You need to be on dry land to do that!");
        return;
    }
    // The station first: a furnace within reach flares even when an ingredient is then missing.
    if (const CraftStationCheck station =
            scr_craft_station_check(craft_data[cd::required_station].whole(), p->x, p->y);
        !station.passed) {
        refuse(station.refusal);
        return;
    }
    if (const std::string missing = missing_ingredient(); !missing.empty()) {
        refuse(missing);
        return;
    }
    const double seconds = craft_data[cd::craft_time].real();
    // Half a second gives 15 frames at 30 a second. A craft time of 0 is raised to 1 frame,
    // because setting a timer to 0 stops it and finish_craft would not run.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * engine::room_speed)));
    // Bar and finish timer get the same frame count, so they must be changed together.
    progress_bar = scr_create_power_bar(frames, id(), 0, 1);
    action_b = action_bubble(craft_data[cd::result_item].real(), speaker_player, seconds);
    set_timer(finish_timer, frames);
    Globals& g = globals();
    if (g.crafting_sound != 0) scr_sound_remove(g.crafting_sound);
    g.crafting_sound = src_sound_add(snd::craft, 0, 0, 1, obj_sound_controller::channel_effects);
}

void obj_crafting_window::finish_craft() {
    const obj_player* p = the_player();
    if (!p) {
        end_craft();
        return;
    }
    // Checked again because the inventory may have changed while the bar ran. It must come before
    // the loop that takes the ingredients, or a shortage would cost the player those already
    // taken.
    if (const std::string missing = missing_ingredient(); !missing.empty()) {
        refuse(missing);
        return;
    }
    for (int k = 0; k < boxes; ++k) {
        const double item = ingredient_item(k), count = ingredient_count(k);
        if (item >= 1 && count >= 1) inventory_delete(item, count);
    }
    // Room is looked for only now, so a stack the craft used up makes room for the result.
    const double result = craft_data[cd::result_item].real(), count = craft_data[cd::result_count].real();
    const double durability = data::item_data_get(result, data::itd::max_durability).real();
    if (scr_can_pickup_item(result, count) == 1) {
        inventory_add(result, count, durability);
        scr_text_log_add("You succesfully craft a " + item_name(result), font_default_tiny, color_neutral);
    } else {
        add_ground_item(std::round(p->x), std::round(p->y), result, count, durability, 0);
        scr_text_log_add("Your inventory is full!", font_default_tiny, color_neutral);
    }
    runtime().destroy(progress_bar);
    progress_bar = engine::noone;
    scr_action_wait(craft_wait_seconds);
}

void obj_crafting_window::end_craft() {
    runtime().destroy(progress_bar);
    runtime().destroy(action_b);
    progress_bar = engine::noone;
    action_b = engine::noone;
}

// Waits for initialised, since item_data is filled by the setup timer. Font, colour, alpha and
// alignment are settings of the engine that carry over from one draw call to the next, so each
// block sets what it needs and the end puts back left, top, default font and white.
void obj_crafting_window::on_draw_gui() {
    if (!visible || initialised != 1) return;
    engine::draw_sprite(spr::crafting_window, 0, x, y);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    const double left = x + result_left_px;
    engine::set_font(engine::Font::default_font);
    draw_text_shadowed(left, y + name_top_px, item_data[data::itd::item_name].text());

    const double result = craft_data[cd::result_item].real();
    const double icon_y = y + icon_top_px;
    engine::draw_sprite(item_icon(result), 0, left, icon_y);
    engine::set_font(engine::Font::tiny);
    engine::set_halign(engine::HAlign::right);
    engine::set_valign(engine::VAlign::bottom);
    engine::set_color(count_colour);
    engine::draw_text(left + icon_px, icon_y + icon_px, engine::number_to_text(craft_data[cd::result_count].real()));

    engine::set_font(engine::Font::small);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    double line_y = icon_y;
    for (int line = data::itd::stat_line_0; line <= data::itd::stat_line_3; ++line) {
        const std::string text = item_data[static_cast<std::size_t>(line)].text();
        if (text.empty()) continue;
        draw_text_shadowed(x + stats_left_px, line_y, text, stats_wrap_px);
        // The height is measured with the same wrap width as the drawing, so a line that breaks in
        // two pushes the next one down far enough. Empty lines take no space.
        line_y += engine::text_height_ext(text, -1, stats_wrap_px);
    }
    // The lower end of icon and stat lines counts. The icon ends at y + 64, so two lines of 12 px
    // put the description at y + 68, and four put it at y + 32 + 48 + 4 = y + 84.
    const double description_y = std::max(line_y, icon_y + icon_px) + description_gap_px;
    draw_text_shadowed(left, description_y, item_data[data::itd::item_description].text(), description_wrap_px);

    engine::set_halign(engine::HAlign::right);
    engine::set_valign(engine::VAlign::bottom);
    for (int k = 0; k < boxes; ++k) {
        const double item = ingredient_item(k), count = ingredient_count(k);
        if (item == 0 || count == 0) continue;
        engine::set_alpha(box_alpha);
        engine::set_color(inventory_number(item) >= count ? enough_colour : short_colour);
        engine::draw_rectangle(box_x(k), box_y(k), box_x(k) + box_px - 1, box_y(k) + box_px - 1, false);
        // Full alpha returns before icon and number, so only the box behind them is see-through.
        engine::set_alpha(1);
        engine::draw_sprite(item_icon(item), 0, box_x(k) + 1, box_y(k) + 1);
        engine::set_color(engine::c_white);
        engine::draw_text(box_x(k) + box_px - count_inset_px, box_y(k) + box_px - count_inset_px,
                          engine::number_to_text(count));
    }
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_font(engine::Font::default_font);
    engine::set_color(engine::c_white);
}
