#include "creatures/creature_parent.hpp"

#include "engine/runtime.hpp"

void obj_enemy_structure::on_create() {
    type = data::type_creature;
    image_speed = 0;
}

void obj_enemy_structure::apply_record() {
    sprite_index = static_cast<int>(cell(od::current_sprite));
    image_index = cell(od::current_frame);
    depth = -y;
}

void register_creature_kinds() {
    engine::Runtime& rt = engine::runtime();
    rt.register_kind<obj_enemy_structure>();
    rt.register_kind<ai_type_animal>();
    rt.register_kind<ai_combat_dummy>();
    rt.register_kind<ai_type_pet>();
}
