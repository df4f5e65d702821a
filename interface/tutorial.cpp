/*
 * Runs a step-by-step tutorial of pointing pictures, and the box that asks a question with two
 * answers about it. One obj_tooltips instance stands for one step: a frame after its creation
 * set_up finds the thing to point at, loads the picture and fixes its place, then on_step watches
 * the game until the step's condition is met. go_to replaces the instance with a new one for the
 * next step, so flags start afresh. The question box keeps the game menu suspended while it lives
 * and wakes it when destroyed.
 */
#include "interface/tutorial.hpp"

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "core/inside_view.hpp"
#include "data/items.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/dump.hpp"
#include "engine/files.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "engine/textures.hpp"
#include "interface/button_action.hpp"
#include "interface/button_bar.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/game_menu.hpp"
#include "interface/hotbar.hpp"
#include "items/ground_item.hpp"

namespace {

using engine::runtime;

// Rounds to the nearest frame: at a room speed of 30, 0.25 s is 7.5 frames and gives 8.
int frames_of(double seconds) {
    return static_cast<int>(std::lround(seconds * engine::room_speed));
}

// The crafting menu has its category open from its creation on.
engine::Instance* crafting_menu() {
    return runtime().first(kinds::obj_crafting);
}

bool crafting_window_open() {
    return runtime().first(kinds::obj_crafting_window) != nullptr;
}

// The ground item nearest to (x, y), or null.
engine::Instance* nearest_ground_item(double x, double y, double& distance) {
    engine::Instance* best = nullptr;
    distance = std::numeric_limits<double>::infinity();
    for (engine::Instance* item : runtime().all(kinds::obj_ground_item)) {
        const double d = engine::point_distance(item->x, item->y, x, y);
        if (d < distance) {
            distance = d;
            best = item;
        }
    }
    return best;
}

// Where each step puts its picture, from its target's position.
struct Placement {
    double dx, dy;
};
// Indexed by the step number, so the entries must keep the order of the tip constants. The
// hotbar's dx is replaced in set_up.
constexpr std::array<Placement, tip_count> placements{{
    {12, -65}, {55, 60}, {-90, -60}, {-75, 65}, {-75, 65}, {12, 205}, {100, 75}, {0, -110},
}};
constexpr double hotbar_picture_half_px = 96;

}  // namespace

// An out-of-range step returns null and leaves the present tooltip alone. Otherwise older ones go
// first, suspended ones too, so that one step is live at a time. type can be set after create
// because set_up reads it when the timer runs, a frame later.
obj_tooltips* scr_create_tooltip(int step) {
    if (step < 0 || step >= tip_count) return nullptr;
    for (engine::Instance* t : runtime().all_including_suspended(kinds::obj_tooltips)) runtime().destroy(t);
    auto* tip = runtime().create<obj_tooltips>(0, 0);
    tip->type = step;
    return tip;
}

// A suspended question counts as well, so calling this again while one exists adds no second box.
void ask_tutorial_question() {
    if (!runtime().any_including_suspended(kinds::obj_activate_tutorial)) runtime().create<obj_activate_tutorial>(0, 0);
}

void register_tutorial_kinds() {
    runtime().register_kind<obj_activate_tutorial>();
    runtime().register_kind<obj_tooltips>();
}

// ---- the steps ----

void obj_tooltips::on_create() {
    // Over the world's things and the HUD's windows alike.
    depth = -(runtime().scene_height() + 1);
    set_timer(setup_timer, 1);
}

// Resetting to -1 makes a second call harmless. set_up calls this before each load and on_destroy
// at the end, so that no loaded sprite is left behind.
void obj_tooltips::free_picture() {
    if (picture >= 0) engine::sprite_delete(picture);
    picture = -1;
}

// A negative step ends the tutorial. With a valid step scr_create_tooltip destroys this instance
// along with any other, so callers do nothing more with it afterwards.
void obj_tooltips::go_to(int step) {
    if (step < 0) runtime().destroy(this);
    else scr_create_tooltip(step);
}

// May run several times for one instance: where a step can wait for the player or its target, it
// sets the timer to one frame and tries again. activated stays 0 until a target is found, which
// keeps on_step idle meanwhile.
void obj_tooltips::set_up() {
    activated = 0;
    free_picture();
    picture = engine::sprite_add(
        engine::path_join(engine::asset_dir(), "tooltips", "tooltip_" + std::to_string(type) + ".fw.png"), 1, false, 0, 0);
    draw_type = type == tip_ground_item ? draw_world : draw_interface;

    const engine::Instance* target = nullptr;
    switch (type) {
    case tip_ground_item: {
        const engine::Instance* player = runtime().first(kinds::obj_player);
        if (!player) {
            set_timer(setup_timer, 1);
            return;
        }
        double distance = 0;
        target = nearest_ground_item(player->x, player->y, distance);
        // With no item near enough, an apple is put down close to the player so that the step has
        // something to point at. Subtracting one random draw from another lets it fall on either
        // side.
        if (!target || distance >= near_item_px) {
            const double ax = player->x + engine::random_int(apple_scatter_px) - engine::random_int(apple_scatter_px);
            const double ay = player->y + engine::random_int(apple_scatter_px) - engine::random_int(apple_scatter_px);
            target = add_ground_item(ax, ay, apple, 1, data::item_data_get(apple, data::itd::max_durability).real(), 0);
        }
        if (!target) {
            set_timer(setup_timer, 1);
            return;
        }
        spot_x = target->x;
        spot_y = target->y;
        break;
    }
    case tip_open_inventory:
    case tip_open_crafting: target = runtime().first(kinds::obj_button_bar); break;
    case tip_item_info:
        target = runtime().first(kinds::obj_inventory);
        if (!target) return go_to(tip_open_inventory);
        break;
    case tip_button_bar_1:
    case tip_button_bar_2:
        target = runtime().first(kinds::obj_button_bar);
        if (!target) return go_to(tip_open_inventory);
        break;
    case tip_craft_window:
        target = crafting_menu();
        if (!target) return go_to(-1);
        break;
    case tip_hotbar:
        target = runtime().first(kinds::obj_hotbar);
        if (!target) return go_to(-1);
        break;
    default: return go_to(-1);
    }
    // A step that only points at the button bar waits for it (a rebuild of the interface).
    if (!target) {
        set_timer(setup_timer, 1);
        return;
    }
    // Runs beside the minimum timer set below; when bar_timer fires, on_timer starts min_timer
    // again for the second wait.
    if (type == tip_button_bar_1 || type == tip_button_bar_2) set_timer(bar_timer, frames_of(bar_first_s));
    const Placement& at = placements[static_cast<std::size_t>(type)];
    double dx = at.dx;
    // For a bar 400 px wide dx is 400 / 2 - 96 = 104.
    if (type == tip_hotbar) dx = static_cast<const obj_hotbar*>(target)->width / 2 - hotbar_picture_half_px;
    // The target's id, then the picture's x and y. The place is taken once, so the picture does
    // not follow a target that moves; on_step turns the id back into an InstanceId.
    tooltip = {static_cast<double>(target->id()), target->x + dx, target->y + at.dy};
    activated = 1;
    set_timer(min_timer, frames_of(min_time_s));
}

void obj_tooltips::on_timer(int n) {
    if (n == setup_timer) set_up();
    else if (n == bar_timer && (type == tip_button_bar_1 || type == tip_button_bar_2)) {
        set_timer(min_timer, frames_of(bar_rest_s));
        bar_waited = 1;
    }
    else if (n == hotbar_timer && type == tip_hotbar && timer_activated == 1) runtime().destroy(this);
}

void obj_tooltips::on_step() {
    // Nothing is checked while min_timer runs, so a picture is not replaced before min_time_s has
    // passed, however fast the player is.
    if (activated != 1 || timer_running(min_timer)) return;
    switch (type) {
    case tip_ground_item: {
        const bool in_view = scr_inside_view(spot_x, spot_y) == 1;
        const auto target = static_cast<engine::InstanceId>(tooltip[0]);
        if (in_view && !runtime().find(target)) {
            go_to(tip_open_inventory);
        } else if (!in_view) {
            // Picked up out of sight, or walked away from: point at what lies near now.
            activated = 0;
            set_timer(setup_timer, 1);
        }
        break;
    }
    case tip_open_inventory: {
        const auto* bar = runtime().first<obj_button_bar>();
        if (bar && bar->tab_active[tab_inventory] == 1) go_to(tip_item_info);
        break;
    }
    case tip_item_info:
        if (runtime().first(kinds::obj_item_info)) go_to(tip_button_bar_1);
        else if (!runtime().first(kinds::obj_inventory)) go_to(tip_open_inventory);
        break;
    case tip_button_bar_1:
    case tip_button_bar_2:
        // The minimum timer ran out the second time: 13 s after the set-up.
        if (bar_waited == 1) go_to(type + 1);
        break;
    case tip_open_crafting:
        if (crafting_menu()) go_to(tip_craft_window);
        break;
    case tip_craft_window:
        // Two phases: the window must first be seen open, which hides the picture, and then
        // closed. Without craft_check a window not yet opened would already end the step.
        if (craft_check == 0 && crafting_window_open()) {
            craft_check = 1;
            draw_type = draw_none;
        } else if (craft_check == 1 && !crafting_window_open()) {
            go_to(tip_hotbar);
        }
        break;
    case tip_hotbar:
        // Started once; setting the timer on every step would keep pushing its end back and the
        // tutorial would not finish.
        if (timer_activated == 0) {
            timer_activated = 1;
            set_timer(hotbar_timer, frames_of(hotbar_s));
        }
        break;
    default: break;
    }
}

void obj_tooltips::on_destroy() {
    free_picture();
}

void obj_tooltips::on_draw() {
    if (draw_type == draw_world && engine::sprites().exists(picture))
        engine::draw_sprite_ext(picture, 0, tooltip[1], tooltip[2], world_scale, world_scale, world_angle, engine::c_white, 1);
}

void obj_tooltips::on_draw_gui() {
    if (draw_type == draw_interface && engine::sprites().exists(picture))
        engine::draw_sprite(picture, 0, tooltip[1], tooltip[2]);
}

// ---- the question ----

void obj_activate_tutorial::on_create() {
    depth = layer_depth;
    width = engine::sprites().width(spr::alert_box);
    height = engine::sprites().height(spr::alert_box);
    x = std::round(engine::gui_width() / 2.0 - width / 2);
    y = std::round(engine::gui_height() / 2.0 - height / 2);
    for (engine::Instance* menu : runtime().all(kinds::obj_game_menu)) {
        // The buttons are separate instances, so they are hidden one by one; the menu is then
        // suspended, because its end step would show them again.
        for (engine::InstanceId id : static_cast<obj_game_menu*>(menu)->button)
            if (auto* b = runtime().find<obj_dynamic_button>(id)) b->visible = false;
        runtime().suspend(menu);
        menu_asleep = menu->id();
    }
    set_timer(buttons_timer, 1);
}

void obj_activate_tutorial::on_timer(int n) {
    if (n != buttons_timer) return;
    // The buttons are placed at the box's bottom edge, y + height, with a depth one lower than the
    // box's so that they lie over it.
    yes_button = make_dynamic_button(x + yes_dx_px, y + height, act_tutorial_yes, style_text, "Yes!", depth - 1, true, -1)->id();
    no_button = make_dynamic_button(x + no_dx_px, y + height, act_tutorial_no, style_text, "I'm okay!", depth - 1, true, -1)->id();
}

void obj_activate_tutorial::on_destroy() {
    runtime().destroy(yes_button);
    runtime().destroy(no_button);
    // A menu put to sleep would never wake: its buttons show again from its own end step.
    for (engine::Instance* menu : runtime().all_including_suspended(kinds::obj_game_menu))
        if (menu->id() == menu_asleep) runtime().activate(menu);
}

void obj_activate_tutorial::on_draw_gui() {
    engine::draw_sprite(spr::alert_box, 0, x, y);
    engine::set_font(engine::Font::medium);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_color(engine::c_white);
    engine::draw_text_ext(x + text_dx_px, y + text_dy_px, question, -1, text_wrap_px);
}

void add_tutorial_dump_section() {
    // Both keys are written every time and hold null when there is no question or step. Buttons
    // that do not exist are left out of answers.
    engine::add_dump_section("tutorial", [] {
        nlohmann::json out = nlohmann::json::object();
        out["question"] = nullptr;
        if (const auto* q = runtime().first<obj_activate_tutorial>()) {
            nlohmann::json answers = nlohmann::json::array();
            for (engine::InstanceId id : {q->yes_button, q->no_button})
                if (const auto* b = runtime().find<obj_dynamic_button>(id))
                    answers.push_back({{"caption", b->message}, {"x", b->x}, {"y", b->y}, {"action", b->action},
                                       {"width", b->final_width}, {"height", b->final_height}});
            out["question"] = {{"x", q->x}, {"y", q->y}, {"visible", q->visible}, {"answers", answers}};
        }
        out["step"] = nullptr;
        if (const auto* t = runtime().first<obj_tooltips>())
            out["step"] = {{"type", t->type},         {"activated", t->activated}, {"draw_type", t->draw_type},
                           {"x", t->tooltip[1]},      {"y", t->tooltip[2]},        {"target", t->tooltip[0]},
                           {"picture", t->picture >= 0}, {"craft_check", t->craft_check}};
        return out;
    });
}
