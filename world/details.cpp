/*
 * Details take their looks, solidity and depth from the map record in apply_record, which
 * therefore has to run after take_map_record has stored it. The derived kinds add behaviour by
 * frame or timer: a taken pick-up fades, the waterfall restores its animation, and floating things
 * wobble and get pushed.
 */
#include "world/details.hpp"

#include <algorithm>
#include <cstdint>

#include "data/details.hpp"
#include "engine/collision.hpp"
#include "engine/runtime.hpp"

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

void obj_detail_map_item::on_step() {
    if (activated != 1) return;
    image_alpha = std::max(0.0, image_alpha - alpha_step);
    // The fade runs in hundredths, so a rounding of the last step still ends it.
    if (image_alpha <= alpha_step / 2) engine::runtime().destroy(this);
}

void obj_detail_cycle::on_create() {
    obj_detail_parent::on_create();
    image_speed = animation_speed;
    set_timer(animate_timer, 2);
}

void obj_detail_cycle::on_timer(int n) {
    if (n != animate_timer) return;
    // The set-up stopped the animation.
    image_speed = animation_speed;
    // apply_record sets the depth to -y, so the covering depth has to be written afterwards. At y
    // 100 it is -264, in front of a thing at y 263 with depth -263.
    depth = -(y + covers_below_px);
}

double obj_detail_water_object::jiggle_real(double n) {
    // splitmix64: small, and enough for a wobble.
    jiggle_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = jiggle_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits scaled by 2^-53 give a value from 0 up to, but not including, n.
    return static_cast<double>(z >> 11) * 0x1.0p-53 * n;
}

void obj_detail_water_object::on_step() {
    if (jiggle_state == 0) jiggle_state = static_cast<std::uint64_t>(id());
    if (jiggle_real(jiggle_odds) < 1) {
        // The difference of two equal draws is centred on zero, so the wobble favours no
        // direction.
        x += jiggle_real(jiggle_px) - jiggle_real(jiggle_px);
        y += jiggle_real(jiggle_px) - jiggle_real(jiggle_px);
    }
    engine::Runtime& rt = engine::runtime();
    const double w = rt.scene_width(), h = rt.scene_height();
    if (y + 1 >= h) { set_speed(0); y -= 1; }
    if (y - 1 <= 0) { set_speed(0); y += 1; }
    if (x + 1 >= w) { set_speed(0); x -= 1; }
    if (x - 1 <= 0) { set_speed(0); x += 1; }
    for (int kind : {kinds::obj_player, kinds::obj_enemy_structure}) {
        const engine::Instance* toucher = engine::instance_place(*this, x, y, kind);
        if (!toucher) continue;
        // The push grows with the distance between origins: 50 px to the right of the toucher
        // moves it 1 px further right.
        x += push_share * (x - toucher->x);
        y += push_share * (y - toucher->y);
        set_speed(push_speed);
        friction = push_friction;
    }
}
