#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// One particle of a burst where something is hit (blood) or poison strikes: it flies out, stops,
// shows at half opacity for half a second and goes. Made by scr_create_image_bust.
class obj_image_burst : public engine::Instance {
    ENGINE_KIND(obj_image_burst, engine::Instance, kinds::obj_image_burst)

public:
    static constexpr int faded_step_frames = 15;  // half a second at half opacity

    void on_timer(int n) override;
};

// Burst kinds.
constexpr int burst_blood = 0;
constexpr int burst_poison = 1;

// With the gore setting on, sprays 3 to 25 particles of the kind's image at (x, y) in the world.
// Returns -1 (making nothing) for an unknown kind while gore is on, 0 otherwise.
int scr_create_image_bust(double x, double y, int kind);
