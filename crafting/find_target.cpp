#include "crafting/find_target.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "data/map_records.hpp"
#include "engine/collision.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "crafting/interact_buttons.hpp"
#include "crafting/placed_objects.hpp"
#include "data/placed_objects.hpp"
#include "items/ground_item.hpp"

namespace {

using engine::runtime;

constexpr double tap_reach_px = 75;     // from the player's position to the tap point
constexpr double pickup_reach_px = 40;  // between the item's box and the player's

// Strictly inside the instance's image rectangle (its origin at its position).
bool under_point(const engine::Instance& inst, double px, double py) {
    const engine::SpriteInfo* s = engine::sprites().get(inst.sprite_index);
    if (!s) return false;
    const double left = inst.x - s->xorigin * inst.image_xscale, top = inst.y - s->yorigin * inst.image_yscale;
    return px > left && px < left + s->width * inst.image_xscale && py > top && py < top + s->height * inst.image_yscale;
}

// The point search of a tap: what lies under the point near the player, by the classes' order.
// Ground items are the first choice of a tap, placed objects the next; the creatures, resources and
// details join the search with their own actions.
std::vector<engine::Instance*> found_under(double px, double py, const engine::Instance& player) {
    std::vector<engine::Instance*> found;
    if (engine::point_distance(px, py, player.x, player.y) > tap_reach_px) return found;
    for (engine::Instance* inst : runtime().all(kinds::obj_ground_item))
        if (under_point(*inst, px, py)) found.push_back(inst);
    for (engine::Instance* inst : runtime().all(kinds::obj_object_parent))
        if (under_point(*inst, px, py)) found.push_back(inst);
    return found;
}

// A placed object opens its menu with the options of its state; the strange statue always with
// those of state 0, and an object of state 2 or more with none.
void open_menu_of(obj_object_parent& object) {
    const double state = object.cell(od::cell_state);
    const bool statue = object.cell(od::record_index) == data::object_record::strange_statue;
    if (!statue && state >= data::object_no_menu) return;
    std::array<int, 6> options{};
    for (int i = 0; i < 6; ++i)
        options[static_cast<std::size_t>(i)] = object.instance_data[static_cast<std::size_t>(data::md::menu_options + i)].whole();
    scr_create_interact(object.id(), options, statue ? 0 : static_cast<int>(state), object.display_name());
}

void call_ground_item(obj_ground_item& item, const engine::Instance& player, int held_touch) {
    Globals& g = globals();
    if (engine::distance_to_object(item, player) >= pickup_reach_px) return;
    // A moving player keeps steering with the touch; a standing one lets it go.
    if (player.speed() > 0)
        if (auto* stick = runtime().first<obj_joystick>()) stick->stick_active = held_touch;
    if (g.pickup_wait != 0) return;
    item.activated = 1;
    g.pickup_wait = 1;
}

}  // namespace

engine::InstanceId scr_find_target(double x1, double y1, double x2, double y2, int target_type, int search_mode,
                                   int target_mode) {
    const engine::Instance* player = runtime().first(kinds::obj_player);
    if (!player) return engine::noone;
    if (search_mode == search_rectangle) {
        // The action key: a placed object in front of the character opens its menu.
        if (auto* object = static_cast<obj_object_parent*>(
                engine::collision_rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
                                            kinds::obj_object_parent, false)))
            open_menu_of(*object);
        return engine::noone;
    }
    if (search_mode != search_tap || target_mode != target_mode_tap) return engine::noone;
    const std::vector<engine::Instance*> found = found_under(x1, y1, *player);
    if (found.empty()) return engine::noone;
    engine::Instance* target = found.front();
    int held_touch = -1;
    if (auto* stick = runtime().first<obj_joystick>()) {
        held_touch = stick->stick_active;
        stick->stick_active = -1;
    }
    globals().mouse_action = 1;
    if (auto* item = dynamic_cast<obj_ground_item*>(target)) call_ground_item(*item, *player, held_touch);
    else if (auto* object = dynamic_cast<obj_object_parent*>(target)) open_menu_of(*object);
    return target->id();
}

ProbeRect discover_rectangle(double x, double y, int facing) {
    switch (facing) {
        case 0: return {x, y - 8, x + 40, y + 4};
        case 2: return {x - 5, y, x + 5, y - 30};
        case 4: return {x, y - 8, x - 30, y};
        case 6: return {x - 5, y, x + 5, y + 30};
        default: return {x, y, x, y};
    }
}

ProbeRect object_discover(const engine::Instance& player, int facing) {
    const ProbeRect r = discover_rectangle(player.x, player.y, facing);
    scr_find_target(r.x1, r.y1, r.x2, r.y2, 0, search_rectangle, target_mode_action);
    return r;
}
