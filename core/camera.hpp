#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The view follows the player: each frame it covers an eighth of the way to centring the player
// and never shows beyond the scene's edges. Made on entering the world before the player; the
// essentials put it on the player and arm its snap; it goes with the world.
class obj_camera : public engine::Instance {
    ENGINE_KIND(obj_camera, engine::Instance, kinds::obj_camera)
public:
    static constexpr int snap_timer = 0;
    // The view moving this far on its own (px, either axis) has the map built around it again.
    static constexpr double rebuild_distance_px = 16;
    // The view a game scene starts with: this wide, with the window's aspect (inside the zoom range).
    static constexpr double start_view_width_px = 640;

    int type = 0;
    int target = kinds::obj_player;

    void on_create() override;
    void on_timer(int n) override;
    void on_end_step() override;

private:
    // The eased view corner before rounding. Easing the rounded corner would stall a few pixels
    // short of centre, where an eighth of the gap rounds back to the same pixel.
    double eased_x_ = 0, eased_y_ = 0;
    // Where the view stood when the camera last had the map built around it.
    double built_x_ = 0, built_y_ = 0;
};

// Zoom limits: a step out is taken only while the view is narrower, a step in only while wider.
constexpr double zoom_widest_px = 768;
constexpr double zoom_narrowest_px = 320;
constexpr double zoom_step = 0.06;  // of the view's current size
constexpr int zoom_out = 0;
constexpr int zoom_in = 1;

// Makes the view 6 percent larger (direction 0) or smaller (1); callers build the map afterwards.
void scr_handle_zoom(int direction);
