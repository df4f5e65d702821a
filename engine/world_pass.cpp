/*
 * Maps the world or the interface onto the current destination and draws the world from the
 * largest depth to the smallest. set_world_layer stores the view that draw_world_pass later reads
 * to pick tiles, so it has to run first. Both drawing functions get their sequence from
 * world_order and hand it to draw_steps; instances travel through it only as positions in the
 * caller's list.
 */
#include "engine/world_pass.hpp"

#include <algorithm>

#include "engine/display.hpp"
#include "engine/instance.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/media_internal.hpp"
#include "engine/particles.hpp"
#include "engine/tiles.hpp"

namespace engine {

void set_world_layer(double view_x, double view_y, double view_width, double view_height) {
    media::Context& c = media::context();
    media::refresh_size();
    // The negated test also catches NaN, so the scale divisions below get a positive divisor.
    if (!(view_width > 0)) view_width = 1;
    if (!(view_height > 0)) view_height = 1;
    c.view_x = view_x;
    c.view_y = view_y;
    c.view_width = view_width;
    c.view_height = view_height;
    // A view 320 wide at x 100 on a width of 1280 gives sx 4 and ox -400, so world x 100 lands on
    // 0.
    c.layer.sx = c.width / view_width;
    c.layer.sy = c.height / view_height;
    c.layer.ox = -view_x * c.layer.sx;
    c.layer.oy = -view_y * c.layer.sy;
    media::apply_destination();
}

void set_interface_layer() {
    media::Context& c = media::context();
    media::refresh_size();
    c.layer = media::Transform{static_cast<double>(c.width) / gui_width(), static_cast<double>(c.height) / gui_height(),
                               0, 0};
    media::apply_destination();
}

// Merges three lists without sorting them, so each must already run from larger depth to smaller.
// Tiles {10, 0}, particles {10} and instances {5, 0} give tiles 10, particles 10, instance 5,
// tiles 0, instance 0.
std::vector<WorldStep> world_order(std::span<const double> instance_depths) {
    std::vector<double> tile_layers = tile_depths();
    std::vector<std::pair<double, int>> systems = media::particle_systems_in_world();
    std::vector<WorldStep> order;
    order.reserve(tile_layers.size() + systems.size() + instance_depths.size());
    size_t t = 0, p = 0, i = 0;
    while (t < tile_layers.size() || p < systems.size() || i < instance_depths.size()) {
        // The next step is the one of largest depth; ties go tiles, particles, instances.
        int pick = -1;
        double best = 0;
        if (t < tile_layers.size()) {
            pick = 0;
            best = tile_layers[t];
        }
        if (p < systems.size() && (pick < 0 || systems[p].first > best)) {
            pick = 1;
            best = systems[p].first;
        }
        if (i < instance_depths.size() && (pick < 0 || instance_depths[i] > best)) pick = 2;
        if (pick == 0) {
            order.push_back(WorldStep{WorldStep::tiles, tile_layers[t++], 0});
        } else if (pick == 1) {
            order.push_back(WorldStep{WorldStep::particles, systems[p].first, systems[p].second});
            ++p;
        } else {
            order.push_back(WorldStep{WorldStep::instance, instance_depths[i], static_cast<int>(i)});
            ++i;
        }
    }
    return order;
}

namespace {

void draw_steps(const std::vector<WorldStep>& order, std::size_t first, double view_x, double view_y,
                double view_width, double view_height, const std::function<void(int)>& draw_instance) {
    for (std::size_t i = first; i < order.size(); ++i) {
        const WorldStep& s = order[i];
        switch (s.kind) {
            case WorldStep::tiles: tile_layer_draw(s.depth, view_x, view_y, view_width, view_height); break;
            case WorldStep::particles: particle_system_draw(s.index); break;
            case WorldStep::instance: draw_instance(s.index); break;
        }
    }
}

}  // namespace

void draw_world_pass(std::span<const double> instance_depths, const std::function<void(int)>& draw_instance) {
    media::particles_step_automatic();
    const media::Context& c = media::context();
    const std::vector<WorldStep> order = world_order(instance_depths);
    std::size_t first = 0;
    // The ground usually comes first, straight on the frame's black: it is drawn from composites.
    std::vector<double> ground;
    while (first < order.size() && order[first].kind == WorldStep::tiles) ground.push_back(order[first++].depth);
    // If composing is refused, first returns to 0 and the ground is drawn as ordinary steps. For
    // tiles 20, tiles 10, instance 5, tiles 0, the ground is {20, 10} and drawing resumes at index
    // 2.
    if (ground.empty() || !media::tile_run_draw_composed(ground)) first = 0;
    draw_steps(order, first, c.view_x, c.view_y, c.view_width, c.view_height, draw_instance);
}

void draw_world_into_target(int target, double view_x, double view_y, std::vector<Instance*> instances) {
    if (!target_set_view(target, view_x, view_y)) return;
    // Nulls must go before the sort, whose comparison dereferences every pointer. The vector is a
    // copy, so the caller's list keeps its contents.
    std::erase_if(instances, [](const Instance* i) { return !i || !i->alive() || i->suspended() || !i->visible; });
    std::stable_sort(instances.begin(), instances.end(), [](const Instance* a, const Instance* b) {
        // At equal depth the lower id is drawn first, so the higher id ends up on top.
        return a->depth != b->depth ? a->depth > b->depth : a->id() < b->id();
    });
    std::vector<double> depths;
    depths.reserve(instances.size());
    // depths[i] belongs to instances[i]; the callback below relies on that to turn a step's index
    // back into an instance.
    for (const Instance* i : instances) depths.push_back(i->depth);
    // Composites hold the frame's own pixels, so inside a target the tiles are drawn one by one.
    draw_steps(world_order(depths), 0, view_x, view_y, target_width(target), target_height(target),
               [&](int i) { runtime().draw_instance(*instances[static_cast<std::size_t>(i)]); });
    target_reset();
}

}  // namespace engine
