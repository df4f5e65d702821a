#pragma once

// A stand-in first scene until the menu exists. It puts every facility of the media layer on
// screen at once: sprites (one drawn by hand, one by an instance's own drawing), a tile layer, a
// render target lit with additive gradient discs, particle bursts (also where the player taps),
// and the interface layer with text in all five fonts. The harness's scenario tests read it.

#include <vector>

#include "engine/instance.hpp"
#include "engine/runtime.hpp"

constexpr engine::SceneId room_placeholder = 0;

// Where the interface's top bar is and its colour: scenario tests look for it over the world.
constexpr int placeholder_bar_height_px = 40;
constexpr int placeholder_bar_color = 0x503C28;     // dark slate (blue high, red low)
constexpr int placeholder_tap_color = 0xFF00FF;     // the marker at the last tap
constexpr int placeholder_tap_marker_px = 12;

void add_placeholder_scene();

// The scene's director: owns the sprites, tiles, target and particles it shows.
class obj_placeholder_show : public engine::Instance {
    ENGINE_KIND(obj_placeholder_show, engine::Instance, 9900)

public:
    void on_create() override;
    void on_step() override;
    void on_pointer_press() override;
    void on_draw() override;
    void on_draw_gui() override;
    void on_destroy() override;

private:
    void paint_target();

    int figure_ = -1, grass_ = -1;
    std::vector<int> painted_;  // a few sprites of the generated art, loaded from their files
    int target_ = -1;
    int particles_ = -1, spark_ = -1, ember_ = -1;
    long age_ = 0;
    int taps_ = 0;
    double tap_x_ = -100, tap_y_ = -100;
};

// A walker that draws itself with the default drawing: its sprite and fields, at depth -y.
class obj_placeholder_walker : public engine::Instance {
    ENGINE_KIND(obj_placeholder_walker, engine::Instance, 9901)

public:
    void on_step() override;
};
