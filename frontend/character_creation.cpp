#include "frontend/character_creation.hpp"

#include "engine/log.hpp"

namespace {

// Keeps a choice within 0..last, wrapping round at either end.
int wrapped(int value, int last) {
    const int n = last + 1;
    return ((value % n) + n) % n;
}

constexpr int last_body = 9, last_hair_style = 9, last_hair_color = 7, last_eyes = 7, last_ears = 14,
              last_nose = 20, last_world_size = 2;

}  // namespace

void obj_character_creation::on_timer(int n) {
    if (n == finish_timer) engine::debug_log("Character creation: no world generation to hand over to");
}

void obj_character_creation::on_end_step() {
    body_index[0] = wrapped(body_index[0], last_body);
    hair_index[0] = wrapped(hair_index[0], last_hair_style);
    hair_index[3] = wrapped(hair_index[3], last_hair_color);
    eye_index[0] = wrapped(eye_index[0], last_eyes);
    ear_index[0] = wrapped(ear_index[0], last_ears);
    nose_index[0] = wrapped(nose_index[0], last_nose);
    world_index = wrapped(world_index, last_world_size);
}
