#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/runtime.hpp"

// Warp nodes: a change of place by named markers, beside the changes of map through holes and
// mouths (world/levels.hpp). Nothing in the game places a marker, a warp pad or a transport pad, so
// no move of the game goes this way; the facility stands ready for maps that place them.

constexpr int warp_node_count = 5;

// The five marker kinds, warp_node_0 to warp_node_4: where a warp to that node puts the character.
template <int Node>
class warp_node : public engine::Instance {
    static_assert(Node >= 0 && Node < warp_node_count);

public:
    using parent_type = engine::Instance;
    static constexpr engine::KindId kind_id = kinds::warp_node_0 + Node;
    static constexpr const char* kind_name =
        std::array{"warp_node_0", "warp_node_1", "warp_node_2", "warp_node_3", "warp_node_4"}[Node];
    void on_create() override { visible = false; }
};

// Moves the character onto the marker of `node` (0 to 4) and titles the arrival with `area_name`
// (obj_area_name), under a fade-in. Delayed, it only makes an obj_node_warp_delay holding the node
// and the name, under a fade-in. Returns 1 when it did either; 0 for a node outside 0 to 4 or one
// whose marker is not on the map (then nothing happens).
int scr_node_warp(int node, const std::string& area_name, bool delayed);

// A warp waiting for its timer 0, which nothing starts: when it runs, the warp to `node` happens
// and the holder ends.
class obj_node_warp_delay : public engine::Instance {
    ENGINE_KIND(obj_node_warp_delay, engine::Instance, kinds::obj_node_warp_delay)
public:
    int node = 0;
    std::string name;

    void on_create() override { visible = false; }
    void on_timer(int n) override;
};

// The title of an area just arrived in, over the interface: one frame after it is made it centres
// itself with its middle at a quarter of the interface's height; 1.5 seconds later it fades, losing
// 0.005 of its opacity a frame, and it ends when none is left. White, in the large font, between two
// lines 3 px thick, 5 px above and below the text, reaching 10 px past it on both sides.
class obj_area_name : public engine::Instance {
    ENGINE_KIND(obj_area_name, engine::Instance, kinds::obj_area_name)
public:
    static constexpr int place_timer = 0, fade_timer = 1;
    static constexpr int hold_frames = engine::room_speed * 3 / 2;
    static constexpr double fade_step = 0.005;
    static constexpr double line_gap_px = 5, line_px = 3, line_overhang_px = 10;

    std::string area_name;
    double alpha = 1;
    bool fading = false;
    double text_w = 0, text_h = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// A pad that warps the character to the map `target_room` (scr_map_warp, world/levels.hpp) when it
// steps on it: once a contact, so a refused warp is not asked again every frame.
class obj_map_warp : public engine::Instance {
    ENGINE_KIND(obj_map_warp, engine::Instance, kinds::obj_map_warp)
public:
    int target_room = engine::noone;
    bool touching = false;

    void on_create() override { visible = false; }
    void on_step() override;
};

// A pad with no behaviour of its own.
class obj_transportation_pad : public engine::Instance {
    ENGINE_KIND(obj_transportation_pad, engine::Instance, kinds::obj_transportation_pad)
public:
    int type = 0;
};

void register_warp_kinds();
