/*
 * Runs the world's fires: wall torches, campfires, furnaces and the flame of a torch held in the
 * hand. A burning fire pairs a particle system with a light, and shared helpers build the particle
 * types and free them again. Timers drive the delayed starts, the use of fuel, the dimming and the
 * furnace's toggle. The campfire keeps its state and fuel in its object data, and its flame is
 * started from there whenever the data says it burns but no flame exists. The functions at the end
 * find a campfire or furnace near a point.
 */
#include "crafting/fires.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/player_services.hpp"
#include "items/durability.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "crafting/placed_objects.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/record_items.hpp"
#include "data/sound_ids.hpp"
#include "data/sprite_ids/effects.hpp"
#include "engine/collision.hpp"
#include "engine/math.hpp"
#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"

namespace {

using engine::runtime;

constexpr engine::Color flame_white = 0xFFFFFF, flame_yellow = 0x00FFFF, flame_red = 0x0000FF;
constexpr engine::Color smoke_grey = 0x808080, smoke_black = 0x000000;
// Fires are drawn over everything in the world, the darkness of the night included: a flame glows.
constexpr double fire_depth = obj_lighting_control::lighting_depth - 1;
constexpr double campfire_sound_gain = 0.6;
// Both draws run from 0 to 10, so the sum lies between -5 and 15 frames; on_step deals with a sum
// that is not positive.
constexpr int campfire_burn_spread = 10;  // a burn tick comes 5 + I(10) - I(10) frames on
constexpr int campfire_burn_base = 5;
constexpr int campfire_burn_limb = 4;     // the left leg
constexpr double campfire_plume_px = 25;  // the height the flames start over
constexpr double campfire_plume_half_px = 5;
constexpr int furnace_smoke_stream = 5;
constexpr double chimney_half_px = 5, chimney_low_px = 25, chimney_high_px = 50;
constexpr int torch_flicker_least = 5, torch_flicker_spread = 10;
constexpr double torch_smoke_half_px = 5;
constexpr double campfire_heat_reach_px = 75;

// The flame of every fire: it rises and burns from white through yellow to red, additive, and half
// the time (or always, for the torch) dies into a puff of smoke.
int make_flame(int life_min, int life_max, int smoke, int smoke_chance) {
    // The flame refers to `smoke` by number, so that type has to be made first. A `smoke_chance`
    // of -n means one puff in n deaths, a positive one that many puffs at each death: the campfire
    // passes -2, the held torch 1.
    const int type = engine::particle_type_create();
    if (engine::ParticleType* t = engine::particle_type(type)) {
        t->sprite = spr::particle_flame;
        t->size_min = 0.12;
        t->size_max = 0.25;
        t->size_increment = -0.004;
        t->colors = {flame_white, flame_yellow, flame_red};
        t->color_steps = 3;
        t->alphas = {1, 0.8, 0};
        t->alpha_steps = 3;
        t->additive = true;
        t->speed_min = 0.4;
        t->speed_max = 1.2;
        t->direction_min = 80;
        t->direction_max = 100;
        t->life_min = life_min;
        t->life_max = life_max;
        t->death_type = smoke;
        t->death_count = smoke_chance;
    }
    return type;
}

int make_smoke() {
    const int type = engine::particle_type_create();
    if (engine::ParticleType* t = engine::particle_type(type)) {
        t->sprite = spr::particle_smoke;
        t->size_min = 0.15;
        t->size_max = 0.3;
        t->size_increment = 0.004;
        t->colors = {smoke_grey, smoke_black, smoke_black};
        t->color_steps = 2;
        t->alphas = {0.5, 0.3, 0};
        t->alpha_steps = 3;
        t->speed_min = 0.3;
        t->speed_max = 0.7;
        t->direction_min = 75;
        t->direction_max = 105;
        t->life_min = 30;
        t->life_max = 50;
    }
    return type;
}

// A system of one emitter over the rectangle.
void make_emitter(int& system, int& emitter, double left, double right, double top, double bottom) {
    system = engine::particle_system_create();
    engine::particle_system_depth(system, fire_depth);
    emitter = engine::particle_emitter_create(system);
    engine::particle_emitter_region(system, emitter, left, right, top, bottom, engine::EmitterShape::rectangle);
}

// A number of -1 means nothing is held, so a second call frees nothing. The types come as pointers
// so that they are reset too: obj_campfire::lit asks whether the flame's type exists and must not
// find an old number.
void free_particles(int& system, int& emitter, std::initializer_list<int*> types) {
    if (system >= 0) {
        engine::particle_emitter_destroy(system, emitter);
        engine::particle_system_destroy(system);
    }
    for (int* t : types) {
        if (*t >= 0) engine::particle_type_destroy(*t);
        *t = -1;
    }
    system = emitter = -1;
}

// The middle of an instance's image in x, and its top.
double image_middle_x(const engine::Instance& inst) {
    // x marks the sprite's origin, so that is taken off before half the width is added: x 100,
    // origin 8 and width 32 give 100 - 8 + 16 = 108. Without a sprite x itself is used.
    const engine::SpriteInfo* s = engine::sprites().get(inst.sprite_index);
    return s ? inst.x - s->xorigin + s->width / 2.0 : inst.x;
}
double image_top(const engine::Instance& inst) {
    const engine::SpriteInfo* s = engine::sprites().get(inst.sprite_index);
    return s ? inst.y - s->yorigin : inst.y;
}

// A stream count of "one in n a frame" for the particles' emitters (a count of -n).
int one_in(double n) {
    // The least of 1 keeps a weak value from rounding to a count of 0: -0.3 gives -1, about a
    // flame each frame, and -2.6 gives -3, about one every three frames.
    return -std::max(1, static_cast<int>(std::round(std::abs(n))));
}

engine::Instance* player_instance() {
    return runtime().first(kinds::obj_player);
}

}  // namespace

// ---- the wall torch ----

void obj_torch_generic::on_create() {
    obj_object_parent::on_create();
    radius = light_radius_px + engine::random_real(light_radius_spread_px);
    depth = -y;
    set_timer(start_timer, start_delay_frames);
}

// The start timer does the setup that on_create leaves open. The sprite has to be set before the
// emitter is placed, because image_top reads it. After that the flicker timer rearms itself every
// 5 to 15 frames.
void obj_torch_generic::on_timer(int n) {
    if (n == start_timer) {
        sprite_index = instance_data[data::md::base_sprite].whole();
        image_speed = animation_speed;
        solid = instance_data[data::md::solid_flag].truthy();
        depth = -y;
        smoke = make_smoke();
        make_emitter(smoke_system, smoke_emitter, x - torch_smoke_half_px, x + torch_smoke_half_px, image_top(*this),
                     image_top(*this));
        engine::particle_emitter_stream(smoke_system, smoke_emitter, smoke, 1);
        light = lsys_light_add(x, y, radius, light_white);
        set_timer(flicker_timer, torch_flicker_least + engine::random_int(torch_flicker_spread));
    } else if (n == flicker_timer) {
        const double r = intensity * obj_torch_fire::light_per_intensity_px + radius + engine::random_real(flicker_spread_px);
        // The light map may have been started again since: then the torch's light comes back.
        lsys_light_keep(light, x, y, r, light_white);
        lsys_light_set_radius(light, r);
        set_timer(flicker_timer, torch_flicker_least + engine::random_int(torch_flicker_spread));
    }
}

void obj_torch_generic::on_destroy() {
    lsys_light_delete(light);
    free_particles(smoke_system, smoke_emitter, {&smoke});
}

// ---- the campfire ----

void obj_campfire::on_create() {
    obj_object_parent::on_create();
    radius = light_radius_px + engine::random_real(light_radius_spread_px);
}

void obj_campfire::apply_record() {
    obj_object_parent::apply_record();
    const bool pot = cell(od::auxiliary_state) >= 1;
    image_index = pot ? 1 : 0;
    // Only a pot on it stands in the way; a bare fire is walked into, and burns.
    solid = pot;
}

// Burning has two signs: cell_state says that the fire should burn, the flame's particle type that
// it does. They differ between light_fire and the start timer, and when a burning state was
// applied without a flame; on_step then sets the start timer.
bool obj_campfire::lit() const {
    return engine::particle_type_exists(flame);
}

// Changes nothing when the data already says burning, so this does not refuel a burning fire.
// `lit_by_player` makes start_fire count the fire in the statistics; one started again from its
// data is not counted.
bool obj_campfire::light_fire() {
    if (cell(od::cell_state) >= 1) return false;
    object_data[od::cell_state] = data::object_active;
    object_data[od::campfire_fuel] = full_fuel;
    lit_by_player = true;
    set_timer(fire_start_timer, 1);
    return true;
}

void obj_campfire::set_pot() {
    object_data[od::auxiliary_state] = 1;
    apply_record();
}

void obj_campfire::on_step() {
    if (cell(od::cell_state) < 1) return;
    if (!lit()) {
        if (!timer_running(fire_start_timer)) set_timer(fire_start_timer, 1);
    } else if (!timer_running(burn_timer)) {
        const int frames = campfire_burn_base + engine::random_int(campfire_burn_spread) - engine::random_int(campfire_burn_spread);
        // A sum of 0 or less sets no timer and the next step draws again: 5 + 2 - 9 = -2 is
        // dropped, while 5 + 8 - 3 = 10 burns fuel ten frames on.
        if (frames > 0) set_timer(burn_timer, frames);
    }
    Globals& g = globals();
    engine::Instance* player = player_instance();
    if (lit() && player && g.bounce_cooldown <= 0 && engine::place_meeting(*this, x, y, kinds::obj_player)) {
        const double damage = engine::round(burn_damage_least + engine::random_real(burn_damage_spread));
        scr_damage_bounce(*player, damage, "Campfire", campfire_burn_limb);
    }
}

void obj_campfire::on_timer(int n) {
    if (n == fire_start_timer) start_fire();
    else if (n == burn_timer) burn_tick();
}

void obj_campfire::start_fire() {
    if (cell(od::cell_state) < 1 || lit()) return;
    // A damaged save may hold any fuel: a fire never holds more than a full one.
    object_data[od::campfire_fuel] = std::clamp(cell(od::campfire_fuel), 0.0, full_fuel);
    // Smoke comes first because the flame needs its number. Once the flame's type exists lit() is
    // true, and from then on the fire can hurt the character.
    smoke = make_smoke();
    flame = make_flame(1, 40, smoke, -2);
    const double middle = image_middle_x(*this), top = image_top(*this);
    make_emitter(fire_system, fire_emitter, middle - campfire_plume_half_px, middle + campfire_plume_half_px, top,
                 top + campfire_plume_px);
    engine::particle_emitter_stream(fire_system, fire_emitter, flame, static_cast<int>(std::round(cell(od::campfire_fuel))));
    light = lsys_light_add(x, y, radius, light_white);
    src_sound_add(snd::campfire, 0, 0, campfire_sound_gain, obj_sound_controller::channel_effects);
    if (lit_by_player) {
        globals().statistics[st::fires_lit] = globals().statistics[st::fires_lit].real() + 1;
        lit_by_player = false;
    }
    // The light above was made with the bare radius; this first tick, one frame on, fits it to the
    // fuel. A fire started with a fuel of 0 is put out by the same tick.
    set_timer(burn_timer, 1);
}

void obj_campfire::burn_tick() {
    // A tick that is still due after the fire went out must not bring its light back.
    if (!lit()) return;
    const double fuel = std::min(cell(od::campfire_fuel), full_fuel);
    if (fuel <= 0) {
        put_out();
        return;
    }
    const double left = std::max(0.0, fuel - fuel_per_tick);
    object_data[od::campfire_fuel] = left;
    const double r = left * light_per_fuel_px + radius + engine::random_real(flicker_spread_px);
    lsys_light_keep(light, x, y, r, light_white);
    lsys_light_set_radius(light, r);
    // The added half keeps at least one flame a frame until the fire is put out: 0 left gives
    // round(0.5) = 1, and 3.2 left gives round(3.7) = 4.
    engine::particle_emitter_stream(fire_system, fire_emitter, flame, static_cast<int>(std::round(left + 0.5)));
}

// The state has to be reset along with the flame: with cell_state still at 1 or more, on_step
// would start the fire again.
void obj_campfire::put_out() {
    lsys_light_delete(light);
    free_particles(fire_system, fire_emitter, {&flame, &smoke});
    object_data[od::cell_state] = data::object_initial;
    object_data[od::campfire_fuel] = 0;
}

void obj_campfire::on_destroy() {
    // Unlike put_out, this leaves state and fuel in the object data as they are, so a fire removed
    // while burning stays recorded as burning.
    lsys_light_delete(light);
    free_particles(fire_system, fire_emitter, {&flame, &smoke});
}

// ---- the furnace ----

void obj_furnace::on_create() {
    obj_object_parent::on_create();
    radius = light_radius_px;
}

void obj_furnace::apply_record() {
    obj_object_parent::apply_record();
    image_index = burning() ? 1 : 0;
    solid = true;
}

// One timer drives both ends of a flare. Its first firing lights the furnace and sets it to
// burn_frames; the next firing finds the furnace burning and lets it go cold. The radius is reset
// because the last flare faded it.
void obj_furnace::fire_toggle() {
    if (!burning()) {
        image_index = 1;
        smoke = make_smoke();
        const double middle = image_middle_x(*this);
        make_emitter(smoke_system, smoke_emitter, middle - chimney_half_px, middle + chimney_half_px, y - chimney_high_px,
                     y - chimney_low_px);
        engine::particle_emitter_stream(smoke_system, smoke_emitter, smoke, furnace_smoke_stream);
        radius = light_radius_px;
        light = lsys_light_add(x, y, radius, light_white);
        set_timer(fire_timer, burn_frames);
    } else {
        go_cold();
    }
}

void obj_furnace::go_cold() {
    image_index = 0;
    lsys_light_delete(light);
    free_particles(smoke_system, smoke_emitter, {&smoke});
    // A flare put out early leaves no toggle to come.
    set_timer(fire_timer, 0);
}

void obj_furnace::on_timer(int n) {
    if (n == fire_timer) fire_toggle();
}

void obj_furnace::on_end_step() {
    if (!burning()) return;
    // The fade is kept in `radius`, while the flicker goes only into the value handed to the
    // light, so the flicker does not build up.
    radius = std::max(0.0, radius - light_fade_px);
    lsys_light_set_radius(light, radius + engine::random_real(flicker_px) - engine::random_real(flicker_px));
}

void obj_furnace::on_destroy() {
    lsys_light_delete(light);
    free_particles(smoke_system, smoke_emitter, {&smoke});
}

// ---- the held torch's flame ----

HandOffset torch_hand_offset(int facing) {
    switch (facing) {
        case 2: return {-12, -37};
        case 4: return {-9, -29};
        case 6: return {-12, -33};
        default: return {12, -29};
    }
}

double obj_torch_fire::intensity_floor() {
    // A torch worn from full at one wear a period, dimmed at the average dimming period.
    const double full = data::item_data_get(data::item_no::torch, data::itd::max_durability).real();
    // For a durability of 100 at 30 frames a second: 100 x 1.8 x 30 = 5400 frames, a dimming every
    // 10 + 10 / 2 = 15 frames, so 360 dimmings of 0.02 and a floor of -1 - 7.2 = -8.2. A
    // durability below 1 counts as 1.
    const double life_frames = std::max(1.0, full) * wear_seconds * engine::room_speed;
    const double mean_dim_frames = dim_least_frames + dim_spread_frames / 2.0;
    return -1 - dim_step * life_frames / mean_dim_frames;
}

// Intensity is negative and so takes away from the radius: at -1 a radius of 250 gives 230 px, and
// each dimming of 0.02 takes another 0.4 px.
double obj_torch_fire::light_radius() const {
    return intensity * light_per_intensity_px + radius;
}

void obj_torch_fire::on_create() {
    radius = light_radius_px + engine::random_real(light_radius_spread_px);
    const engine::Instance* player = player_instance();
    parent = player ? player->id() : engine::noone;
    if (player) {
        x = player->x;
        y = player->y;
        depth = player->depth - 1;
    }
    smoke = make_smoke();
    flame = make_flame(2, 40, smoke, 1);
    make_emitter(fire_system, fire_emitter, x - region_px / 2, x + region_px / 2, y - region_px / 2, y + region_px / 2);
    engine::particle_emitter_stream(fire_system, fire_emitter, flame, one_in(intensity));
    light = lsys_light_add(x, y, light_radius(), light_white);
    set_timer(dim_timer, 1);
    set_timer(wear_timer, torch_durabiltiy_step);
}

void obj_torch_fire::on_timer(int n) {
    if (n == wear_timer) {
        // Wearing the torch out ends this flame through the equipment.
        set_timer(wear_timer, torch_durabiltiy_step);
        // Comes last in the branch, since the flame may be ended by this call.
        item_handle_durability(data::slot_off_hand);
    } else if (n == dim_timer) {
        // Intensity only falls, from -1 down to the floor, and the flames thin out with it. The
        // timer is not rearmed here; on_end_step does that.
        intensity = std::max(intensity_floor(), intensity - dim_step);
        const double r = light_radius() + engine::random_real(flicker_spread_px);
        lsys_light_keep(light, x, y, r, light_white);
        lsys_light_set_radius(light, r);
        engine::particle_emitter_stream(fire_system, fire_emitter, flame, one_in(intensity));
    }
}

void obj_torch_fire::follow_hand() {
    const engine::Instance* player = runtime().find(parent);
    if (!player) return;
    const HandOffset at = torch_hand_offset(scr_round_dir(player->direction()));
    x = player->x + at.x;
    y = player->y + at.y;
    engine::particle_emitter_region(fire_system, fire_emitter, x - region_px / 2, x + region_px / 2, y - region_px / 2,
                                    y + region_px / 2, engine::EmitterShape::rectangle);
    lsys_light_set_position(light, x, y);
    depth = player->depth - 1;
}

void obj_torch_fire::on_end_step() {
    if (!timer_running(dim_timer)) set_timer(dim_timer, dim_least_frames + engine::random_int(dim_spread_frames));
    const engine::Instance* player = runtime().find(parent);
    if (!player) return;
    // on_create puts the flame at the character's own position, so the first pass moves it to the
    // hand even if the character stands still. Later passes follow only a moving character.
    if (activated == 0 || player->speed() > 0) {
        follow_hand();
        activated = 1;
    }
}

void obj_torch_fire::release() {
    free_particles(fire_system, fire_emitter, {&flame, &smoke});
}

void obj_torch_fire::on_destroy() {
    lsys_light_delete(light);
    release();
}

// Covers a flame dropped without on_destroy. After on_destroy the numbers are already -1, so
// nothing is freed twice.
obj_torch_fire::~obj_torch_fire() {
    release();
}

obj_torch_fire* torch_fire_start() {
    if (auto* burning = runtime().first<obj_torch_fire>()) return burning;
    if (!player_instance()) return nullptr;
    // The position given here does not matter, as on_create moves the flame to the character.
    return runtime().create<obj_torch_fire>(0, 0);
}

void torch_fire_end() {
    for (engine::Instance* flame : runtime().all(kinds::obj_torch_fire)) runtime().destroy(flame);
}

// ---- stations ----

obj_campfire* campfire_nearest(double x, double y, double reach) {
    auto* fire = static_cast<obj_campfire*>(engine::instance_nearest(x, y, kinds::obj_campfire));
    if (!fire || engine::point_distance(x, y, fire->x, fire->y) > reach) return nullptr;
    return fire;
}

bool campfire_lit_near(double x, double y) {
    const obj_campfire* fire = campfire_nearest(x, y, station_reach_px);
    // Asks the data and not lit(), so a fire counts from the moment light_fire succeeds, before
    // its flame appears. Only the nearest fire is asked: an unlit one at 20 px hides a burning one
    // at 50 px.
    return fire && fire->cell(od::cell_state) >= 1;
}

bool furnace_flare_near(double x, double y) {
    auto* furnace = static_cast<obj_furnace*>(engine::instance_nearest(x, y, kinds::obj_furnace));
    if (!furnace || engine::point_distance(x, y, furnace->x, furnace->y) > station_reach_px) return false;
    // The timer holds one countdown, so on a burning furnace this replaces what is left of
    // burn_frames and the early toggle takes the cold branch.
    furnace->set_timer(obj_furnace::fire_timer, 1);
    return true;
}
