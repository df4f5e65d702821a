/*
 * Runs the resources of the map through damage, depletion and regrowth, along with crops, cacti,
 * debris and loot. The state lives in object_data: a tick each second counts down regrow_timer and
 * switches between normal and depleted, show_state turns the record into an image, and keep_cell
 * copies it into the resource grid. Cracking moves the image on one frame at a time until the
 * resource is depleted, and crops grow by the same frame field. The records must be set before any
 * of this can work, so timer handlers check for them first.
 */
#include "world/resources.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/player_services.hpp"
#include "data/map_records.hpp"
#include "data/resources.hpp"
#include "engine/collision.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "items/drop_item.hpp"
#include "world/lighting.hpp"

#include "data/resources.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "items/drop_item.hpp"

namespace {

constexpr double shadow_argument = 150;  // passed through; draw_shadow does not read it

// Debris: 20 + 0..35 pieces, each at most a quarter of the image on a side.
constexpr int chunks_least = 20;
constexpr int chunks_spread = 35;
constexpr double chunk_part_of_image = 4;
constexpr double chunk_speed_least = 0.5;  // px per frame, plus 0 or 1
constexpr double chunk_gravity_least = 0.01, chunk_gravity_spread = 0.04;  // px per frame per frame
constexpr double down = 270;

// regrow_timer is kept in frames and loses room_speed at each tick, so 10 seconds lasts ten ticks.
double frames_of(double seconds) {
    return seconds * engine::room_speed;
}

const engine::Instance* player() {
    return engine::runtime().first(kinds::obj_player);
}

}  // namespace

void obj_resource_parent::on_create() {
    type = data::type_resource;
    image_speed = 0;
    image_alpha = 1;
    // The creator puts object_data and the record copy in place in the same step.
    tick_next_frame();
}

// Decided by the map record, not by the instance's own kind as is_rock does, so resource_data has
// to be set first.
bool obj_resource_parent::is_crop() const {
    return resource_data[data::md::spawn_object].whole() == kinds::obj_resource_grow_framework;
}

bool obj_resource_parent::is_rock() const {
    return is_a(kinds::obj_resource_mining_rock);
}

int obj_resource_parent::last_frame() const {
    const engine::SpriteInfo* s = engine::sprites().get(resource_data[data::md::base_sprite].whole());
    // Counted on the base sprite whatever sprite is showing: four frames give 3. A missing image
    // gives 0, so the first crack already depletes the resource.
    return s && s->frames > 0 ? s->frames - 1 : 0;
}

void obj_resource_parent::show_state() {
    const int state = static_cast<int>(cell(od::cell_state));
    if (is_rock()) {
        // A rock shows the sprite its record carries, which resource_tick replaces on depletion;
        // other resources get theirs from the state, and any state but grown or depleted shows the
        // base sprite.
        sprite_index = static_cast<int>(cell(od::current_sprite));
    } else {
        const int field = state == data::resource_grown      ? data::md::state1_sprite
                          : state == data::resource_depleted ? data::md::state2_sprite
                                                             : data::md::base_sprite;
        sprite_index = resource_data[field].whole();
    }
    image_index = cell(od::current_frame);
}

void obj_resource_parent::apply_record() {
    show_state();
    depth = -y;
}

double obj_resource_parent::regrown_hp() const {
    const double base = resource_data[data::md::base_hp].real();
    // Two separate rolls spread the result between 0 and twice the base, centred on it: base 10
    // with rolls of 7.2 and 3.4 gives 10 + 7 - 3 = 14.
    return base + engine::round(engine::random_real(base)) - engine::round(engine::random_real(base));
}

void obj_resource_parent::keep_cell() {
    engine::Value* slot = globals().resource_grid.at(grid_x, grid_y);
    // Writes only while the cell still names this instance. A cell since emptied, as a cave hole
    // does to what stands in it, or given to another thing must not get this record back.
    if (!slot || !slot->is_row() || (*slot)[od::live_instance].whole() != id()) return;
    if (!(*slot == object_data)) *slot = object_data;
}

void obj_resource_parent::resource_tick() {
    // The next tick comes a second from now whatever this one finds.
    set_timer(tick_timer, engine::room_speed);
    if (!object_data.is_row() || !resource_data.is_row()) return;

    const double regrow_seconds = resource_data[data::rd::regrow_seconds].real();
    double timer = cell(od::regrow_timer);
    if (timer > 0) {
        // The countdown may pass below zero, which is why the tests that follow ask for <= 0
        // rather than for 0.
        timer -= engine::room_speed;
        object_data[od::regrow_timer] = timer;
    }
    // A resource with regrow_seconds of 0 never passes this test and stays depleted.
    if (cell(od::cell_state) == data::resource_depleted && timer <= 0 && regrow_seconds > 0) {
        timer = 0;
        object_data[od::regrow_timer] = 0.0;
        object_data[od::cell_state] = data::resource_normal;
        object_data[od::resource_hp] = regrown_hp();
        // Cracking has moved the frame on, so a rock has to go back to its first frame to look
        // whole again.
        if (is_rock()) object_data[od::current_frame] = resource_data[data::md::start_frame];
    }
    // Covers both ways of getting here: hit points used up by damage, and a state that crack_step
    // or a loaded record has already set.
    if (cell(od::resource_hp) <= 0 || cell(od::cell_state) == data::resource_depleted) {
        object_data[od::cell_state] = data::resource_depleted;
        object_data[od::current_sprite] = resource_data[data::md::state2_sprite];
        // Once per depletion: the pieces still show the image from before this tick.
        if (timer <= 0 && regrow_seconds != 0) {
            scr_handle_break_chunks(*this);
            // The running timer is what keeps the next tick from breaking the resource again. With
            // 3 seconds, the third tick after this one finds it at 0 and regrows.
            object_data[od::regrow_timer] = frames_of(regrow_seconds);
        }
    }
    show_state();
    keep_cell();
}

void obj_resource_parent::crack_step() {
    if (!object_data.is_row()) return;
    // One frame for each run of the timer, which is not armed again here. With a last frame of 3,
    // the step from 2 to 3 depletes the resource.
    const double frame = cell(od::current_frame) + 1;
    object_data[od::current_frame] = frame;
    image_index = frame;
    const int last = last_frame();
    if (frame >= last) {
        object_data[od::current_frame] = last;
        image_index = last;
        object_data[od::cell_state] = data::resource_depleted;
        // The timer is already running when the tick comes, so for regrowth longer than a second
        // that tick changes the image without throwing debris.
        object_data[od::regrow_timer] = frames_of(resource_data[data::rd::regrow_seconds].real());
        tick_next_frame();
    }
    keep_cell();
}

void obj_resource_parent::on_timer(int n) {
    if (n == tick_timer) resource_tick();
    else if (n == crack_timer) crack_step();
}

void obj_resource_parent::on_step() {
    if (sprite_index < 0) return;
    const engine::Instance* p = player();
    if (!p) return;
    const engine::SpriteInfo* s = engine::sprites().get(sprite_index);
    bool behind = false;
    if (s) {
        // The box is the image as drawn, from its origin and scale: at x 100 with origin 16, width
        // 32 and scale 1 it runs from 84 to 116. The player counts as behind when its position, a
        // single point, lies inside.
        const double left = x - s->xorigin * image_xscale, top = y - s->yorigin * image_yscale;
        behind = p->x > left && p->x < left + s->width * image_xscale && p->y > top &&
                 p->y < top + s->height * image_yscale;
    }
    // The clamps stop the fade exactly at its ends, so it neither overshoots nor flickers around
    // them.
    if (behind && image_alpha > faded_alpha) image_alpha = std::max(faded_alpha, image_alpha - fade_per_frame);
    else if (!behind && image_alpha < 1) image_alpha = std::min(1.0, image_alpha + fade_per_frame);
}

void obj_resource_parent::on_draw() {
    if (sprite_index < 0) return;
    if (!is_crop()) draw_shadow(*this, shadow_argument, x, y);
    draw_self();
}

// ---- crops ----

void obj_resource_grow_framework::on_end_step() {
    // A running timer is left alone; setting it every frame would put the stage off for ever.
    if (!object_data.is_row() || timer_running(stage_timer)) return;
    // Each stage lasts regrow_seconds, and none is started at the last frame: a four-frame crop at
    // frame 0 needs three stages.
    if (cell(od::current_frame) < last_frame())
        set_timer(stage_timer, static_cast<int>(std::lround(frames_of(resource_data[data::rd::regrow_seconds].real()))));
}

void obj_resource_grow_framework::on_timer(int n) {
    if (n != stage_timer) {
        // The inherited tick and crack timers must still reach the parent, or the crop would stop
        // refreshing its image and cell.
        obj_resource_parent::on_timer(n);
        return;
    }
    if (!object_data.is_row()) return;
    const double frame = cell(od::current_frame) + 1;
    object_data[od::current_frame] = frame;
    image_index = frame;
    // Only the state changes here; the grown sprite appears when the next tick runs show_state.
    if (frame >= last_frame()) object_data[od::cell_state] = data::resource_grown;
    keep_cell();
}

// ---- the cactus ----

void obj_resource_cacti::on_step() {
    // Keeps the fading behind the player, which this override would otherwise replace.
    obj_resource_parent::on_step();
    engine::Instance* p = engine::runtime().first(kinds::obj_player);
    // While bounce_cooldown is above 0 a touch does nothing, so standing against the cactus does
    // not hurt on every frame.
    if (!p || globals().bounce_cooldown > 0 || !engine::instances_overlap(*this, *p)) return;
    const double damage = engine::round(engine::random_real(contact_damage_max));
    scr_damage_bounce(*p, damage, "Cacti", -1);
}

void obj_resource_cacti::on_end_step() {
    if (!timer_running(cactus_timer)) set_timer(cactus_timer, engine::room_speed);
}

void obj_resource_cacti::on_timer(int n) {
    if (n != cactus_timer) {
        obj_resource_parent::on_timer(n);
        return;
    }
    // Works on the same regrow_timer as the inherited tick, which also runs each second; whichever
    // finds it spent first brings the cactus back.
    if (!object_data.is_row() || cell(od::cell_state) != data::resource_depleted) return;
    const double regrow_seconds = resource_data[data::rd::regrow_seconds].real();
    const double timer = cell(od::regrow_timer);
    if (timer <= 0 && regrow_seconds > 0) {
        object_data[od::regrow_timer] = 0.0;
        object_data[od::cell_state] = data::resource_normal;
        const double base = resource_data[data::md::base_hp].real();
        // Rounds once over the whole sum, unlike regrown_hp: base 10 with rolls of 7.4 and 3.6
        // gives 14 here and 13 there.
        object_data[od::resource_hp] = engine::round(base + engine::random_real(base) - engine::random_real(base));
        // Shows the regrown cactus on the next frame instead of up to a second later.
        tick_next_frame();
    } else if (timer > 0) {
        object_data[od::regrow_timer] = timer - engine::room_speed;
    }
    keep_cell();
}

// ---- debris ----

void obj_breakable_chunk::on_create() {
    fade = 1;
    // At 0.6 a piece is drawn just once, at 0.4, and goes on its second draw; at 0.05 it lasts
    // about twenty draws.
    fade_rate = engine::choose(0.05, 0.04, 0.03, 0.6);
    image_speed = 0;
}

void obj_breakable_chunk::on_draw() {
    if (sprite_index < 0) {
        engine::runtime().destroy(this);
        return;
    }
    fade -= fade_rate;
    if (fade <= 0) {
        engine::runtime().destroy(this);
        return;
    }
    // The engine draws parts of an image unrotated, so a piece keeps its rotation unshown.
    engine::draw_sprite_part_ext(sprite_index, image_index, left, top, width, height, x, y, image_xscale, image_yscale,
                                 engine::c_white, fade);
}

void scr_handle_break_chunks(obj_resource_parent& resource) {
    // A resource faded because the player stood behind it becomes solid again as it breaks.
    resource.image_alpha = 1;
    const engine::SpriteInfo* s = engine::sprites().get(resource.sprite_index);
    if (!s) return;
    const int count = chunks_least + engine::random_int(chunks_spread);
    // Dividing by the scale keeps the size on screen: a 64 px image at scale 2 gives parts of up
    // to 8 image px, drawn 16 px wide.
    const double w = s->width / chunk_part_of_image / resource.image_xscale;
    const double h = s->height / chunk_part_of_image / resource.image_yscale;
    for (int i = 0; i < count; ++i) {
        auto* piece = engine::runtime().create<obj_breakable_chunk>(resource.x, resource.y - h / 2);
        piece->sprite_index = resource.sprite_index;
        piece->image_index = resource.image_index;
        piece->image_xscale = resource.image_xscale;
        piece->image_yscale = resource.image_yscale;
        piece->depth = resource.depth;
        piece->rotation = engine::random_int(360);
        // Offset and size are each at most a quarter of an unscaled image, so pieces come from its
        // upper left half.
        piece->left = engine::random_int(w);
        piece->top = engine::random_int(h);
        piece->width = engine::random_int(w);
        piece->height = engine::random_int(h);
        piece->set_direction(engine::random_real(360));
        piece->set_speed(chunk_speed_least + engine::random_int(1));
        piece->gravity = chunk_gravity_least + engine::random_real(chunk_gravity_spread);
        piece->gravity_direction = down;
    }
}

// ---- loot ----

void scr_resource_drop(double record_index, const engine::Value& object_data) {
    if (!(record_index > 0)) return;
    const data::ResourceRecord* record = data::resource_record(static_cast<int>(record_index));
    if (!record) return;
    // The drop falls where the resource stands, so it must still live and its record must still
    // name it; otherwise nothing drops.
    const engine::Instance* resource = engine::runtime().find(object_data[od::live_instance].whole());
    if (!resource) return;
    for (const data::ResourceDrop& drop : record->drops) {
        // This roll only tells whether extra_max is above 0; its value is not used for the amount.
        if (drop.item <= 0 || !(engine::random_real(drop.extra_max) > 0)) continue;
        if (engine::random_real(1) > drop.chance) continue;
        auto* stack = engine::runtime().create<obj_drop_item>(resource->x, resource->y);
        stack->item = drop.item;
        // A fresh roll gives between 1 and extra_max + 1: with extra_max 2, a roll of 1.6 rounds
        // to 2 and drops 3.
        stack->amount = engine::round(engine::random_real(drop.extra_max)) + 1;
    }
}
