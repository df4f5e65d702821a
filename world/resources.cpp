#include "world/resources.hpp"

#include "world/lighting.hpp"

#include "data/resources.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "items/drop_item.hpp"

namespace {
constexpr double shadow_argument = 150;  // passed through; draw_shadow does not read it
}  // namespace

void obj_resource_parent::on_create() {
    type = data::type_resource;
    image_speed = 0;
}

bool obj_resource_parent::is_crop() const {
    return resource_data[data::md::spawn_object].whole() == kinds::obj_resource_grow_framework;
}

void obj_resource_parent::apply_record() {
    const int state = static_cast<int>(cell(od::cell_state));
    if (is_a(kinds::obj_resource_mining_rock)) {
        sprite_index = static_cast<int>(cell(od::current_sprite));
    } else {
        const int field = state == data::resource_grown      ? data::md::state1_sprite
                          : state == data::resource_depleted ? data::md::state2_sprite
                                                             : data::md::base_sprite;
        sprite_index = resource_data[field].whole();
    }
    image_index = cell(od::current_frame);
    depth = -y;
}

void obj_resource_parent::on_draw() {
    draw_self();
    if (!is_crop()) draw_shadow(*this, shadow_argument, x, y);
}

void scr_resource_drop(double record_index, const engine::Value& object_data) {
    if (!(record_index > 0)) return;
    const data::ResourceRecord* record = data::resource_record(static_cast<int>(record_index));
    if (!record) return;
    const engine::Instance* resource = engine::runtime().find(object_data[od::live_instance].whole());
    if (!resource) return;
    for (const data::ResourceDrop& drop : record->drops) {
        if (drop.item <= 0 || !(engine::random_real(drop.extra_max) > 0)) continue;
        if (engine::random_real(1) > drop.chance) continue;
        auto* stack = engine::runtime().create<obj_drop_item>(resource->x, resource->y);
        stack->item = drop.item;
        stack->amount = engine::round(engine::random_real(drop.extra_max)) + 1;
    }
}
