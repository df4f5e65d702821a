// What each kind of drawing costs at 1280 x 720 with the software renderer (the slowest renderer the
// game runs on): synthetic scenes of tiles, sprites and particles through an 800 x 480 view stretched
// over the window. The game's own frames are measured in play_bench.cpp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "engine/draw.hpp"
#include "engine/particles.hpp"
#include "engine/platform.hpp"
#include "engine/text.hpp"
#include "engine/textures.hpp"
#include "engine/tiles.hpp"
#include "engine/world_pass.hpp"

using namespace engine;

namespace {

constexpr double view_w = 800, view_h = 480;

// The ids stay -1 until scene() fills them. The three vectors run in parallel: one index is one
// sprite in all of them.
struct Scene {
    int sheet = -1, figure = -1;
    int system = -1, type = -1;
    std::vector<double> sprite_x, sprite_y, sprite_depth;
};

int make_sprite(int w, int h, int frames, int r, int g, int b) {
    // The frames lie side by side in one strip, so the figure's 4 frames of 32 pixels make an
    // image 128 wide.
    Pixels p(w * frames, h);
    p.fill(r, g, b);
    for (int x = 0; x < p.width; x += 3) p.fill_rect(x, 0, 1, h, r / 2, g / 2, b / 2, 255);
    return sprite_create_from_pixels("bench", p, frames, w / 2, h - 2);
}

// 1,500 tiles in view on three depths (and as many outside it, which the pass must skip cheaply).
void add_tiles(const Scene& s) {
    tile_delete_all();
    const int per_row = 25;  // 32-pixel tiles across the 800-pixel view
    for (int i = 0; i < 1500; ++i) {
        double depth = 1000 - (i % 3) * 10;
        // Three tiles in a row share a place, one on each depth, which makes 500 places in 20 rows
        // of 25. Only 15 rows fit into 480 pixels, so the last 5 wrap onto the first: i = 1200 is
        // place 400, row 16, and 512 % 480 puts it at y = 32.
        double x = (i / 3 % per_row) * 32, y = (i / 3 / per_row) * 32 % 480;
        tile_add(s.sheet, (i % 4) * 32, 0, 32, 32, x, y, depth);
        tile_add(s.sheet, (i % 4) * 32, 0, 32, 32, x + 4000, y, depth);
    }
}

void add_sprites(Scene& s, int count) {
    s.sprite_x.clear();
    s.sprite_y.clear();
    s.sprite_depth.clear();
    for (int i = 0; i < count; ++i) {
        s.sprite_x.push_back((i * 97) % 800);
        s.sprite_y.push_back(20 + (i * 53) % 460);
        // Depth is minus y, so sprites further down sort later: y = 20 has depth -20 and comes
        // before y = 73 with depth -73.
        s.sprite_depth.push_back(-s.sprite_y.back());
    }
    // Instances come to the pass sorted by depth, larger first.
    std::vector<size_t> order(s.sprite_y.size());
    // Indices are sorted instead of the values, so that one order can rebuild all three vectors
    // and keep each sprite's x, y and depth together.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return s.sprite_depth[a] > s.sprite_depth[b]; });
    std::vector<double> x, y, d;
    for (size_t i : order) {
        x.push_back(s.sprite_x[i]);
        y.push_back(s.sprite_y[i]);
        d.push_back(s.sprite_depth[i]);
    }
    s.sprite_x = x;
    s.sprite_y = y;
    s.sprite_depth = d;
}

void add_particles(Scene& s, int count) {
    particle_system_clear(s.system);
    particle_system_automatic_update(s.system, false);
    for (int i = 0; i < count; ++i) particle_create(s.system, (i * 37) % 800, (i * 91) % 480, s.type, 1);
}

Scene& scene() {
    static Scene s;
    // The sheet id doubles as the mark that the scene is built: the first benchmark to ask pays
    // for it, outside its timed loop, and the others share it.
    if (s.sheet < 0) {
        bench::start_headless_platform();
        s.sheet = make_sprite(128, 32, 1, 80, 150, 70);
        s.figure = make_sprite(32, 48, 4, 200, 170, 140);
        s.system = particle_system_create();
        s.type = particle_type_create();
        ParticleType& t = *particle_type(s.type);
        t.shape = ParticleShape::disc;
        t.size_min = 0.1;
        t.size_max = 0.3;
        t.colors = {c_yellow, c_red, c_red};
        t.color_steps = 2;
        t.alphas = {1, 0, 0};
        t.alpha_steps = 2;
        // A life this long keeps particles from dying during a run, so the last frame draws as
        // many as the first.
        t.life_min = t.life_max = 1 << 30;
        t.additive = true;
    }
    return s;
}

void draw_frame(const Scene& s, bool interface_text) {
    set_world_layer(0, 0, view_w, view_h);
    draw_clear(c_black);
    // The pass is given only the depths and hands back an index for each sprite to draw, so the
    // position vectors must be in the same sorted order.
    draw_world_pass(s.sprite_depth, [&](int i) {
        draw_sprite_ext(s.figure, i, s.sprite_x[static_cast<size_t>(i)], s.sprite_y[static_cast<size_t>(i)], 1, 1,
                        i % 10 == 0 ? 15 : 0, c_white, 1);
    });
    if (interface_text) {
        set_interface_layer();
        set_font(Font::small);
        set_color(c_white);
        // Twenty lines are drawn from five different strings, the last at y = 10 + 19 * 14 = 276.
        for (int i = 0; i < 20; ++i) draw_text(10, 10 + i * 14, "Log line " + std::to_string(i % 5));
    }
    platform_present();
}

void BM_DrawTiles1500(benchmark::State& state) {
    Scene& s = scene();
    add_tiles(s);
    // The scene is shared, so the zero counts here and below clear away what an earlier benchmark
    // left in it.
    add_sprites(s, 0);
    add_particles(s, 0);
    for (auto _ : state) draw_frame(s, false);
}
BENCHMARK(BM_DrawTiles1500)->Unit(benchmark::kMillisecond);

void BM_DrawSprites300(benchmark::State& state) {
    Scene& s = scene();
    // Tiles live in the engine and not in the scene, so those of an earlier benchmark have to be
    // deleted or they would be timed too.
    tile_delete_all();
    add_sprites(s, 300);
    add_particles(s, 0);
    for (auto _ : state) draw_frame(s, false);
}
BENCHMARK(BM_DrawSprites300)->Unit(benchmark::kMillisecond);

void BM_DrawParticles500(benchmark::State& state) {
    Scene& s = scene();
    tile_delete_all();
    add_sprites(s, 0);
    add_particles(s, 500);
    for (auto _ : state) draw_frame(s, false);
}
BENCHMARK(BM_DrawParticles500)->Unit(benchmark::kMillisecond);

// The three at once, with a screen of interface text.
void BM_DrawSyntheticScene(benchmark::State& state) {
    Scene& s = scene();
    add_tiles(s);
    add_sprites(s, 300);
    add_particles(s, 500);
    for (auto _ : state) draw_frame(s, true);
}
BENCHMARK(BM_DrawSyntheticScene)->Unit(benchmark::kMillisecond);

}  // namespace
