/*
 * Moves item stacks between the inventory and the map. A dropped stack leaves its slot and becomes
 * an obj_ground_item; once its activated field is set, it steers toward the character at the end
 * of each frame and, on arrival, asks scr_can_pickup_item before item_handle_pickup puts it into
 * slots and gives the feedback. Units the inventory cannot take come back through add_ground_item
 * as a new ground item.
 */
#include "items/ground_item.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/map_files.hpp"
#include "core/player.hpp"
#include "core/sound_controller.hpp"
#include "data/items.hpp"
#include "data/sound_ids.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "interface/action_bubble.hpp"
#include "interface/feedback_color.hpp"
#include "interface/item_info.hpp"
#include "interface/text_log.hpp"
#include "items/drop_item.hpp"
#include "items/inventory.hpp"
#include "items/pickup_object.hpp"
#include "items/place_modes.hpp"

namespace {

constexpr double player_actor = 8;
constexpr double pickup_bubble_s = 1;

engine::Instance* the_player() {
    return engine::runtime().first(kinds::obj_player);
}

// Where a flying item heads: the character's middle, half its image's anchor above its feet.
double target_y(const engine::Instance& player) {
    const obj_player* p = as_player(&player);
    return player.y - (p ? p->y_offset : 0) / 2;
}

// Floors before clamping: with 32 px cells, 70 gives cell 2, while -5 gives -1 and is then raised
// to 0. The inner max keeps the upper bound at 0 for an empty grid, because std::clamp needs its
// low bound no higher than its high one.
int clamp_cell(double px, int cells) {
    const int cell = static_cast<int>(std::floor(px / resource_cell_px));
    return std::clamp(cell, 0, std::max(0, cells - 1));
}

}  // namespace

void obj_ground_item::on_create() {
    type = data::type_ground_item;
    image_speed = 0;
}

void obj_ground_item::on_end_step() {
    if (activated != 1) return;
    const engine::Instance* player = the_player();
    if (!player) return;
    const double tx = player->x, ty = target_y(*player);
    // One flight step is as long as arrival_px, so an item 8 px away on one axis lands 3 px away
    // and arrives instead of overshooting a character who stands still.
    if (std::abs(x - tx) < arrival_px && std::abs(y - ty) < arrival_px) {
        const ItemStack s = stack();
        if (scr_can_pickup_item(s.item, s.count)) {
            item_handle_pickup(s.item, s.count, s.durability);
            engine::runtime().destroy(this);
        } else {
            // Left set, activated would repeat the room check and its speech bubble every frame.
            activated = 0;
            set_speed(0);
        }
        return;
    }
    motion_set(engine::point_direction(x, y, tx, ty), flight_speed_px);
}

std::pair<int, int> item_home_cell(double x, double y) {
    const auto& grid = globals().resource_grid;
    return {clamp_cell(x, grid.width()), clamp_cell(y, grid.height())};
}

obj_ground_item* add_ground_item(double x, double y, double item, double count, double durability, int flag) {
    auto* inst = engine::runtime().create<obj_ground_item>(engine::round(x), engine::round(y));
    inst->item_data = engine::Row{item, count, durability};
    // Uses the rounded position, not the arguments: an x of 31.6 becomes 32 and belongs to column
    // 1, not 0.
    std::tie(inst->grid_x, inst->grid_y) = item_home_cell(inst->x, inst->y);
    const engine::Value icon = data::item_data_get(item, data::itd::item_icon);
    inst->sprite_index = icon.whole();
    inst->depth = -inst->y;
    return inst;
}

void drop_item(double item) {
    Globals& g = globals();
    const engine::Instance* player = the_player();
    if (!player || item <= 0) return;
    int slot = g.inv_holditemno;
    // With nothing held, slot 0 reads as the empty stack, whose item 0 cannot equal the positive
    // id checked above, so the search takes over; its -1 is caught by the next test.
    if (inventory_stack(slot).item != item) slot = inventory_find_slot(item);
    if (slot < inventory_first_slot) return;
    const ItemStack s = inventory_stack(slot);
    add_ground_item(player->x, player->y, s.item, s.count, s.durability, 0);
    inventory_set_stack(slot, empty_stack);
    if (item_info_exists()) {
        item_info_close();
        g.inv_holditemno = 0;
    }
}

void pickup_feedback(double item, double count) {
    action_bubble(item, player_actor, pickup_bubble_s);
    const std::string name = data::item_data_get(item, data::itd::item_name).text();
    const std::string amount = count < 2 ? "a " : engine::number_to_text(count) + " ";
    scr_text_log_add("You pick up " + amount + name, font_default_tiny, color_positive);
    // An effect like every other: through the effects channel and its volume.
    src_sound_add(snd::pickup, 0, 0, 1, obj_sound_controller::channel_effects);
}

void item_handle_pickup(double item, double count, double durability) {
    // With 50 offered and 20 taken the log line says 20; with nothing taken there is no feedback
    // at all.
    const double taken = inventory_add(item, count, durability);
    if (taken > 0) pickup_feedback(item, taken);
}

void register_item_kinds() {
    engine::runtime().register_kind<obj_ground_item>();
    engine::runtime().register_kind<obj_drop_item>();
    engine::runtime().register_kind<obj_pickup_object>();
    register_place_mode_kinds();
}
