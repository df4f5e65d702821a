#include "crafting/placed_objects.hpp"

#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"

void obj_object_parent::on_create() {
    type = data::type_placed_object;
    image_speed = 0;
}

void obj_object_parent::apply_record() {
    sprite_index = static_cast<int>(cell(od::current_sprite));
    image_index = cell(od::current_frame);
    depth = -y;
    switch (kind()) {
        case kinds::obj_object_generic:
        case kinds::obj_defensive_structure:
        case kinds::obj_torch_generic:
        case kinds::obj_barrel:
        case kinds::obj_bed:
        case kinds::obj_well:
        case kinds::obj_anvil:
        case kinds::obj_beacon:
            solid = instance_data[data::md::solid_flag].truthy();
            break;
        default:
            break;
    }
}

void obj_defensive_structure::on_timer(int n) {
    // autotile_object arms this so that a new join shows on the next frame.
    if (n == 0) image_index = cell(od::current_frame);
}

void obj_torch_generic::on_create() {
    obj_object_parent::on_create();
    set_timer(0, light_delay_frames);
}

void obj_torch_generic::on_timer(int n) {
    if (n == 0) {
        light_radius = light_radius_px + engine::random_real(light_radius_spread_px);
        light = lsys_light_add(x, y, light_radius, light_white);
        set_timer(1, engine::irandom_range(5, 15));
    } else if (n == 1) {
        const double radius = light_radius - flicker_drop_px + engine::random_real(flicker_spread_px);
        // The light map may have been started again since: then the torch's light is gone.
        lsys_light_keep(light, x, y, radius, light_white);
        lsys_light_set_radius(light, radius);
        set_timer(1, engine::irandom_range(5, 15));
    }
}

void obj_torch_generic::on_destroy() {
    lsys_light_delete(light);
}

bool obj_campfire::lit() const {
    return engine::particle_type_exists(flame);
}

void register_crafting_kinds() {
    engine::Runtime& rt = engine::runtime();
    rt.register_kind<obj_object_parent>();
    rt.register_kind<obj_torch_generic>();
    rt.register_kind<obj_object_generic>();
    rt.register_kind<obj_defensive_structure>();
    rt.register_kind<obj_chest>();
    rt.register_kind<obj_barrel>();
    rt.register_kind<obj_bed>();
    rt.register_kind<obj_well>();
    rt.register_kind<obj_anvil>();
    rt.register_kind<cooking_pot_object>();
    rt.register_kind<obj_beacon>();
    rt.register_kind<obj_campfire>();
    rt.register_kind<obj_furnace>();
    rt.register_kind<obj_raft>();
}
