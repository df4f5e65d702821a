#include "interface/image_burst.hpp"

#include "core/globals.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"

namespace {

// game_data field 11: blood decals and bursts only when 1.
constexpr int game_data_gore_enabled = 11;

// The burst images belong to the effects; they are found by name so that a missing one only means
// an invisible burst.
constexpr const char* blood_burst_sprite = "spr_blood_burst";
constexpr const char* poison_burst_sprite = "spr_poison_burst";

// Drawn just in front of what was hit at the same height.
constexpr double depth_ahead_of_hit = 1;

}  // namespace

void obj_image_burst::on_timer(int n) {
    if (n == 0) {
        set_speed(0);
        gravity = 0;
        set_timer(1, 1 + engine::random_int(15));
        return;
    }
    if (n == 1) {
        image_alpha -= 0.5;
        if (image_alpha <= 0) {
            engine::runtime().destroy(this);
            return;
        }
        set_timer(1, faded_step_frames);
    }
}

int scr_create_image_bust(double x, double y, int kind) {
    if (!globals().game_data[game_data_gore_enabled].truthy()) return 0;
    const char* image = kind == burst_blood ? blood_burst_sprite : kind == burst_poison ? poison_burst_sprite : nullptr;
    if (!image) return -1;
    const engine::SpriteInfo* info = engine::sprites().by_name(image);
    const int sprite = info ? info->id : -1;
    const int frames = info ? info->frames : 1;

    const int count = engine::choose(1, 2, 3, 4, 5, 6, 8, 10, 12) * 2;
    for (int i = 0; i <= count; ++i) {
        auto* particle = engine::runtime().create<obj_image_burst>(x, y);
        particle->sprite_index = sprite;
        particle->image_speed = 0;
        particle->image_index = engine::random_int(frames - 1);
        particle->depth = -y - depth_ahead_of_hit;
        particle->set_direction(engine::random_real(360));
        particle->set_speed(engine::choose(1, 2, 3, 4));
        particle->gravity = 0.01 + engine::random_real(1) * 0.04;
        particle->gravity_direction = 270;
        particle->set_timer(0, 4 + engine::random_int(20));
    }
    return 0;
}
