/*
 * Carries a stack through the air by three timers, each setting the next: it appears, stops, then
 * becomes a ground item and destroys itself. Landing and saving both take the durability from
 * landing_durability, so a stack saved in flight keeps the value it would have landed with.
 */
#include "items/drop_item.hpp"

#include "data/items.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "items/ground_item.hpp"

namespace {

constexpr double icon_scale = 0.8;
constexpr int first_speed_px = 1;      // plus 0 to 3, px per frame
constexpr int extra_speed_px = 3;
constexpr double first_gravity = 0.01;  // plus [0, 0.04), px per frame per frame
constexpr double extra_gravity = 0.04;
constexpr double gravity_down = 270;
constexpr int flight_frames = 4;  // plus 0 to 20
constexpr int extra_flight_frames = 20;
constexpr int rest_frames = 1;  // plus 0 to 15
constexpr int extra_rest_frames = 15;

double full_durability(double item) {
    const engine::Value v = data::item_data_get(item, data::itd::max_durability);
    return v.real() > 0 ? v.real() : 0;
}

}  // namespace

double obj_drop_item::landing_durability() const {
    // Only a negative durability means new; a stack worn down to exactly 0 stays at 0.
    return durability >= 0 ? durability : full_durability(item);
}

void obj_drop_item::on_create() {
    visible = false;
    set_direction(engine::random_real(360));
    set_speed(first_speed_px + engine::random_int(extra_speed_px));
    gravity = first_gravity + engine::random_real(extra_gravity);
    gravity_direction = gravity_down;
    // The creator sets the item after this returns, so the icon lookup has to wait for the timer.
    set_timer(show_timer, 1);
}

void obj_drop_item::on_timer(int n) {
    switch (n) {
        case show_timer:
            sprite_index = data::item_data_get(item, data::itd::item_icon).whole();
            image_xscale = image_yscale = icon_scale;
            depth = -y;
            visible = true;
            // The flight takes 4 to 24 frames and the rest after it 1 to 16, so stacks made
            // together land at different moments.
            set_timer(settle_timer, flight_frames + engine::random_int(extra_flight_frames));
            break;
        case settle_timer:
            set_speed(0);
            // Gravity has to stop with the speed, or the stack would start falling again while it
            // rests.
            gravity = 0;
            set_timer(land_timer, rest_frames + engine::random_int(extra_rest_frames));
            break;
        case land_timer:
            add_ground_item(x, y, item, amount, landing_durability(), 0);
            engine::runtime().destroy(this);
            break;
        default: break;
    }
}

std::vector<ScatteringStack> scattering_stacks_for_save() {
    std::vector<ScatteringStack> stacks;
    for (engine::Instance* inst : engine::runtime().all_including_suspended(kinds::obj_drop_item)) {
        const auto* drop = static_cast<const obj_drop_item*>(inst);
        // Leaves out a stack whose item or amount has not been set.
        if (drop->item <= 0 || drop->amount <= 0) continue;
        stacks.push_back({drop->x, drop->y, drop->item, drop->amount, drop->landing_durability()});
    }
    return stacks;
}
