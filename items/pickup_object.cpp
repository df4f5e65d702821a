/*
 * Gives the player one stack for a pointer release, then marks its cell as taken. Creation starts
 * a timer, the timer sets the look from the record, and the release handler works from the same
 * cell state and record.
 */
#include "items/pickup_object.hpp"

#include "data/placed_objects.hpp"
#include "engine/collision.hpp"
#include "engine/input.hpp"
#include "interface/feedback_color.hpp"
#include "interface/speech_bubble.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"

namespace {
constexpr double player_speaker = 8;
constexpr int state_taken = 1;
}  // namespace

void obj_pickup_object::on_create() {
    obj_object_parent::on_create();
    set_timer(apply_timer, 1);
}

void obj_pickup_object::on_timer(int n) {
    if (n != apply_timer) return;
    const int state = static_cast<int>(cell(od::cell_state));
    // States 1 and 2 have their own sprites; any other state uses the base one.
    const int field = state == 1 ? data::md::state1_sprite : state == 2 ? data::md::state2_sprite : data::md::base_sprite;
    sprite_index = instance_data[static_cast<std::size_t>(field)].whole();
    image_index = cell(od::current_frame);
    solid = instance_data[data::md::solid_flag].truthy();
    depth = -y;
}

void obj_pickup_object::on_pointer_release() {
    // Any state above 0 refuses, so a second release gives nothing.
    if (cell(od::cell_state) > 0) return;
    if (engine::distance_to_point(*this, engine::touch_world_x(0), engine::touch_world_y(0)) > 0) return;
    const double item = instance_data[data::pd::pickup_items][0].real();
    const double count = instance_data[data::pd::pickup_counts][0].real();
    const double durability = instance_data[data::pd::pickup_durabilities][0].real();
    // Checked before anything changes: a refusal leaves the state at 0, and the player can try
    // again.
    if (!scr_can_pickup_item(item, count)) {
        scr_speech_bubble("I have no space :(", player_speaker, color_banner_plain, 0);
        return;
    }
    inventory_add(item, count, durability);
    pickup_feedback(item, count);
    object_data[od::cell_state] = state_taken;
}
