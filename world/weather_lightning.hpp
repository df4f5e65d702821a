#pragma once

#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// Lightning: a jagged bolt over the screen for six frames, with thunder and a flash that flickers
// the night's light map. The weather controller makes one while it rains.

// One straight piece of a bolt, in interface coordinates.
struct BoltSegment {
    double x1, y1, x2, y2;
    double angle;  // degrees; 270 runs straight down the screen
};

constexpr int bolt_segments = 50;
// A bolt across a view `view_width` px wide: 50 segments of (width + 20) / 50 px from a random
// point of the top edge, each turned up to 30 degrees from the one before; one that strays more
// than 60 degrees from straight down is put back on it.
std::vector<BoltSegment> lightning_layout(double view_width);

class obj_lightning : public engine::Instance {
    ENGINE_KIND(obj_lightning, engine::Instance, kinds::obj_lightning)

public:
    static constexpr int end_timer = 0;
    static constexpr int life_frames = 6;
    static constexpr double thunder_gain = 0.6;

    std::vector<BoltSegment> segments;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// The flash of a strike: for up to 20 frames, while the night is dark (0.6 or more), the light map
// is redrawn each frame at a random darkness of 0.1 to 0.9; at its end once more at the world's.
// By day it shows nothing.
class obj_flash : public engine::Instance {
    ENGINE_KIND(obj_flash, engine::Instance, kinds::obj_flash)

public:
    static constexpr double life_spread_frames = 20;
    static constexpr double dark_enough = 0.6;

    double life = 0;
    int count = 0;
    double level = 0.5;  // the darkness the light map is redrawn at this frame

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
