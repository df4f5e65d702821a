#include "world/resources.hpp"

#include "world/lighting.hpp"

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
