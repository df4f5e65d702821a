#include "world/details.hpp"

#include "data/details.hpp"

void obj_detail_parent::on_create() {
    type = data::type_detail;
    image_speed = 0;
}

void obj_detail_parent::apply_record() {
    const bool flat = detail_data[data::md::spawn_object].whole() == kinds::obj_detail_static;
    sprite_index = flat ? -1 : detail_data[data::md::base_sprite].whole();
    image_index = cell(od::current_frame);
    solid = detail_data[data::dtl::detail_solid].truthy();
    depth = -y;
}
