/*
 * Sprays particles from a point and lets each run its own short life on two timers.
 * scr_create_image_bust gives a particle its random frame, flight and first timer; timer 0 then
 * halts it and starts timer 1, which fades it and finally destroys it.
 */
#include "interface/image_burst.hpp"

#include "core/globals.hpp"
#include "core/records.hpp"
#include "data/sprite_ids.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"

namespace {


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
        // From full opacity the first run leaves 0.5 and sets the timer again; the second reaches
        // 0 and destroys the particle, returning before a new timer could be set on it.
        image_alpha -= 0.5;
        if (image_alpha <= 0) {
            engine::runtime().destroy(this);
            return;
        }
        set_timer(1, faded_step_frames);
    }
}

int scr_create_image_bust(double x, double y, int kind) {
    if (!globals().game_data[gd::gore_enabled].truthy()) return 0;
    const int sprite = kind == burst_blood ? spr::blood_burst : kind == burst_poison ? spr::poison_burst : -1;
    if (sprite < 0) return -1;
    const engine::SpriteInfo* info = engine::sprites().get(sprite);
    const int frames = info ? info->frames : 1;

    const int count = engine::choose(1, 2, 3, 4, 5, 6, 8, 10, 12) * 2;
    // The loop includes count itself, so there is one particle more than count: a choice of 1
    // gives 2 + 1 = 3, a choice of 12 gives 24 + 1 = 25.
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
