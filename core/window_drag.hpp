#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// What every movable HUD window offers: its place (x, y) and size in interface pixels, whether it
// shows, how it may be dragged, and the gui_position slot that keeps its place (-1 none). The
// window keeps its own place; obj_window_drag moves it, and the interface file stores the places
// of the open ones.
class HudWindow : public engine::Instance {
public:
    double width = 0, height = 0;
    int dragtype = 0;     // drag_type
    int place_slot = -1;  // gpos_* of its kind
};

// The slots of gui_position, the saved window places, by window.
constexpr int gpos_inventory = 0;
constexpr int gpos_equipment = 1;
constexpr int gpos_crafting_window = 2;
constexpr int gpos_body_status = 3;

// The windows whose places gui_position keeps.
inline constexpr std::array<int, 4> window_place_kinds{kinds::obj_inventory, kinds::obj_equipment,
                                                       kinds::obj_body_status, kinds::obj_crafting_window};

// How a window may move.
constexpr int drag_both = 0;
constexpr int drag_x_only = 1;
constexpr int drag_y_only = 2;
constexpr int drag_fixed = 3;

// The windows a press may drag, in the order they are tried (the first under the pointer wins).
inline constexpr std::array<int, 4> drag_candidates{kinds::obj_equipment, kinds::obj_inventory, kinds::obj_body_status,
                                                    kinds::obj_gui_chest};

// The one mover of HUD windows: a press (or a touch held) on a visible window while no drag is
// blocked starts dragging it with the pointer; the window stays inside the interface, passing an
// edge by at most one frame's motion. A press that misses every window blocks dragging until the
// release; after each release no drag starts for 5 frames. Made on entering the world.
class obj_window_drag : public engine::Instance {
    ENGINE_KIND(obj_window_drag, engine::Instance, kinds::obj_window_drag)
public:
    // After the windows' own step, which marks a press on an item as no drag (drag_attempt).
    static constexpr int phase_order = 1;
    static constexpr int drag_wait_frames = 5;

    engine::InstanceId element = engine::noone;  // the window dragged, or a blocking candidate
    double dx = 0, dy = 0;  // the pointer's offset inside the window at the press
    int drag_timer = 0;     // frames before a new drag may start
    int drag_wait = drag_wait_frames;
    int dragged = 0;  // 1 when this frame's move was refused at an edge

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_pointer_release() override;
    void on_draw() override {}

    // The blocking value: the kind of the last candidate, held in `element` when a press missed.
    static constexpr engine::InstanceId blocked = -1;
};

// The first candidate window, in drag order, that exists, shows and contains the point (edges
// included); null when none does.
HudWindow* window_under(double x, double y);
