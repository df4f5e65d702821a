#pragma once

// A scene for judging the art in one screenshot: the art generator's sample world as the ground,
// and a character walking in each of the four facings, drawn from the body sheet with a worn
// helmet and a sword laid over it frame by frame. The harness reaches it with --scene.

#include "engine/instance.hpp"
#include "engine/runtime.hpp"

constexpr engine::SceneId room_art_sample = 9;

void add_art_sample_scene();

// Walks back and forth along one facing and draws the three sheets' cell for its frame.
class obj_art_sample_walker : public engine::Instance {
    ENGINE_KIND(obj_art_sample_walker, engine::Instance, 9910)

public:
    void on_step() override;
    void on_draw() override;

    int facing_row = 0;  // 0 up, 1 left, 2 down, 3 right
    int body = -1, helmet = -1, sword = -1;
    double walked = 0;
};
