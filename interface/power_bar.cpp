#include "interface/power_bar.hpp"

#include <cmath>

#include "data/sprite_ids.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "interface/speaker.hpp"

namespace {
// The crafting window is the one parent that takes the crafting bar; it is known by its name,
// which does not tie the bar to the crafting code.
constexpr const char* crafting_window_kind = "obj_crafting_window";
constexpr double max_filling_frames = 1e9;
}  // namespace

void obj_power_bar::on_create() {
    sprite_index = spr::power_bar;
    image_speed = 0;
    set_timer(0, 1);
}

bool obj_power_bar::parent_is_crafting_window() const {
    const engine::Instance* p = engine::runtime().find(parent);
    if (!p) return false;
    const engine::KindInfo* info = engine::runtime().kind_info(p->kind());
    return info && info->name == crafting_window_kind;
}

void obj_power_bar::on_timer(int n) {
    if (n == 0 && parent_is_crafting_window()) sprite_index = spr::power_bar_crafting;
    // Ready for a caller that wants the bar gone after a while; none does yet.
    if (n == 1) engine::runtime().destroy(this);
}

int obj_power_bar::image_width() const {
    return engine::sprites().width(sprite_index);
}

int obj_power_bar::image_height() const {
    return engine::sprites().height(sprite_index);
}

void obj_power_bar::on_step() {
    if (activated == 0 && real_time < timer) {
        ++real_time;
        progress = static_cast<double>(real_time) / timer * image_width();
    }
}

void obj_power_bar::on_end_step() {
    // Placed after everything has moved, so the bar never trails its parent by a frame.
    const engine::Instance* p = engine::runtime().find(parent);
    if (!p) {
        engine::runtime().destroy(this);
        return;
    }
    if (parent_is_crafting_window()) {
        x = p->x;
        y = p->y - image_height() - crafting_gap_px;
    } else {
        x = p->x - image_width() / 2.0;
        y = above == 1 ? p->y - above_parent_px : p->y + below_parent_px;
    }
}

void obj_power_bar::draw_bar() {
    const int filled = static_cast<int>(engine::clamp(std::floor(progress), 0, image_width()));
    if (filled > 0)
        engine::draw_sprite_part_ext(sprite_index, 1, 0, 0, filled, image_height(), x, y, 1, 1, engine::c_white,
                                     bar_alpha);
    engine::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, engine::c_white, bar_alpha);
}

void obj_power_bar::on_draw() {
    if (type == 0) draw_bar();
}

void obj_power_bar::on_draw_gui() {
    if (type == 1) draw_bar();
}

engine::InstanceId scr_create_power_bar(double frames, double parent, int above, int layer) {
    auto& rt = engine::runtime();
    engine::Instance* p = resolve_speaker(parent);
    const engine::InstanceId parent_id = p ? p->id() : engine::noone;
    for (engine::Instance* old : rt.all_including_suspended(obj_power_bar::kind_id))
        if (static_cast<obj_power_bar*>(old)->parent == parent_id) rt.destroy(old);
    // Without a parent the bar still comes back to its caller and goes by itself at its first end step.
    auto* bar = rt.create<obj_power_bar>(p ? p->x : 0, p ? p->y : 0);
    bar->timer = std::isnan(frames) ? 0 : static_cast<int>(engine::clamp(engine::round(frames), 0, max_filling_frames));
    bar->parent = parent_id;
    bar->above = above;
    bar->type = layer;
    return bar->id();
}
