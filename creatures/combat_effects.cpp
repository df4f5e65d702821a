/*
 * Plays explosions as timed bursts of particles and leaves scorch marks and blood on the ground.
 * An explosion's number picks a recipe, whose bursts name rows in a table of looks; each look is
 * copied into a fresh particle type and emitted at creation, and timers then repeat one burst or
 * end the explosion. At its end the particle system and types pass to obj_particle_remains, which
 * checks them each step and frees them, so exactly one instance owns them at a time. Decals are
 * simpler: they set their depth once and remove themselves by timer.
 */
#include "creatures/combat_effects.hpp"

#include <cmath>
#include <iterator>

#include "data/sprite_ids.hpp"
#include "engine/draw.hpp"
#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"

namespace {

using engine::ParticleShape;
using engine::ParticleType;
using engine::runtime;

constexpr engine::Color orange = engine::make_color_rgb(255, 128, 64);
// Red sits in the lowest byte, then green, then blue: 65535 is 255 + 255 * 256, full red and
// green, which makes yellow, and 4210752 is 64 in each of the three.
constexpr engine::Color dark_grey = 4210752;
constexpr engine::Color red = 255;
constexpr engine::Color yellow = 65535;
constexpr double resource_row_px = 32;

// The particle kinds the recipes use.
enum class Kind {
    flame, fire_part, smoke,                          // the bomb's explosion
    fire_puff, spinning_flare, beam, small_blast,     // the effects nothing makes
    rising_smoke, dark_smoke, growing_ring, growing_image, whitening_flare, orange_smoke, streak, fire_image,
};

// How one kind looks and moves; every kind starts in any direction, fades from full opacity to none
// and lives 50 to 100 frames.
struct Look {
    ParticleShape shape;
    int sprite;  // -1: the shape
    bool random_frame;
    engine::Color from, to;
    bool additive;
    double size_min, size_max, size_growth;
    double speed_min, speed_max, speed_change;
    bool random_angle;   // turned at random, else along its motion when `follows_motion`
    bool follows_motion;
    double spin;         // degrees per frame
    double gravity;      // px per frame per frame
    double gravity_direction;
};

constexpr double down = 270, up = 90;

// Indexed by the number of the Kind, so a new kind needs its row at the same place as its name in
// the enum. The assertion below compares only the counts: two swapped rows would still compile and
// trade their looks.
constexpr Look looks[] = {
    // flame, fire_part, smoke
    {ParticleShape::line, -1, false, red, yellow, true, 0.1, 0.2, 0, 3, 20, 0, false, true, 0, 0.5, down},
    {ParticleShape::smoke, -1, false, orange, orange, true, 0.5, 1, 0.01, 5, 20, -2, true, false, 0, 0.05, down},
    {ParticleShape::smoke, -1, false, dark_grey, dark_grey, false, 0.5, 1, 0.01, 1, 3, 0, true, false, 0, 0.05, down},
    // fire_puff, spinning_flare, beam, small_blast
    {ParticleShape::cloud, -1, false, orange, orange, true, 0.3, 0.6, 0, 1, 4, -0.05, true, false, 0, 0, down},
    {ParticleShape::flare, -1, false, orange, orange, true, 0.5, 1, 0, 0, 0, 0, false, false, 5, 0, down},
    {ParticleShape::circle, -1, false, orange, orange, true, 0.1, 0.2, 0.05, 0, 0, 0, false, false, 0, 0, down},
    {ParticleShape::explosion, -1, false, orange, orange, true, 0.2, 0.4, 0, 1, 6, 0, false, false, 0, 0, down},
    // rising_smoke, dark_smoke, growing_ring, growing_image
    {ParticleShape::smoke, -1, false, engine::c_gray, engine::c_gray, false, 0.3, 0.7, 0.01, 0.5, 2, 0, true, false, 0,
     0.05, up},
    {ParticleShape::smoke, -1, false, dark_grey, dark_grey, false, 0.5, 1, 0.01, 1, 3, 0, true, false, 0, 0, down},
    {ParticleShape::circle, -1, false, orange, orange, true, 0.2, 0.2, 0.08, 0, 0, 0, false, false, 0, 0, down},
    {ParticleShape::pixel, spr::explosion, false, orange, orange, false, 0.5, 0.5, 0.03, 0, 0, 0, false, false, 0, 0,
     down},
    // whitening_flare, orange_smoke, streak, fire_image
    {ParticleShape::flare, -1, false, orange, engine::c_white, true, 0.4, 0.8, 0, 0.5, 1, 0, false, false, 2, 0, down},
    {ParticleShape::smoke, -1, false, orange, orange, false, 0.5, 1, 0.01, 1, 3, 0, true, false, 0, 0, down},
    {ParticleShape::line, -1, false, red, yellow, true, 0.1, 0.3, 0, 4, 15, 0, false, true, 0, 0, down},
    {ParticleShape::pixel, spr::explosion, true, orange, orange, true, 0.3, 0.6, 0, 1, 4, -0.05, true, false, 0, 0,
     down},
};
static_assert(std::size(looks) == static_cast<std::size_t>(Kind::fire_image) + 1, "a look for every kind");

void fill(ParticleType& t, Kind kind) {
    const Look& l = looks[static_cast<std::size_t>(kind)];
    t.shape = l.shape;
    t.sprite = l.sprite;
    t.sprite_random = l.random_frame;
    t.colors = {l.from, l.to, l.to};
    // One step holds a single colour, two blend from the first to the second over the particle's
    // life: a flame, red to yellow, gets 2, and smoke, the same grey twice, gets 1. The third slot
    // only fills the array.
    t.color_steps = l.from == l.to ? 1 : 2;
    t.additive = l.additive;
    t.size_min = l.size_min;
    t.size_max = l.size_max;
    t.size_increment = l.size_growth;
    t.speed_min = l.speed_min;
    t.speed_max = l.speed_max;
    t.speed_increment = l.speed_change;
    t.direction_min = 0;
    t.direction_max = 360;
    t.orientation_min = 0;
    // With both ends at 0 the image is not turned at random; orientation_relative then adds the
    // direction of motion, which lays the lines of flame and streak along their flight.
    t.orientation_max = l.random_angle ? 360 : 0;
    t.orientation_relative = l.follows_motion;
    t.orientation_increment = l.spin;
    t.gravity = l.gravity;
    t.gravity_direction = l.gravity_direction;
    t.alphas = {1, 0, 0};
    t.alpha_steps = 2;
    t.life_min = 50;
    t.life_max = 100;
}

struct Burst {
    Kind kind;
    int count;
};

// What each explosion emits at creation, which of its bursts comes again every 10 frames and how
// often, and when it is removed (frames after creation, or after its last burst when it repeats;
// -1 never).
struct Recipe {
    std::vector<Burst> bursts;
    // A place in `bursts`, not a Kind: 2 in the first recipe means its third burst, the beam.
    int repeated = -1;
    int repeats = 0;
    int removal_frames = -1;
};

constexpr int repeat_period_frames = 10;

const Recipe& recipe(int number) {
    // Built on the first call and kept for the whole run, so the reference handed out stays valid.
    // A number outside 0 to 7 gets the bomb's recipe instead of reading past the array.
    static const Recipe recipes[8] = {
        {{{Kind::fire_puff, 100}, {Kind::spinning_flare, 5}, {Kind::beam, 5}}, 2, 7, 3 * engine::room_speed},
        {{{Kind::spinning_flare, 80}, {Kind::small_blast, 80}, {Kind::rising_smoke, 80}}},
        {{{Kind::dark_smoke, 20}, {Kind::flame, 80}, {Kind::growing_ring, 1}}},
        {{{Kind::growing_image, 1}, {Kind::whitening_flare, 10}}},
        {{{Kind::flame, 30}, {Kind::fire_part, 60}, {Kind::smoke, 60}},
         -1,
         0,
         obj_explosion_4::lifetime_s * engine::room_speed},
        {{{Kind::dark_smoke, 60}, {Kind::orange_smoke, 60}, {Kind::streak, 60}}},
        {{{Kind::fire_puff, 60}, {Kind::spinning_flare, 5}}},
        {{{Kind::fire_image, 100}, {Kind::spinning_flare, 5}, {Kind::beam, 5}}, 2, 6},
    };
    return recipes[number >= 0 && number < 8 ? number : 4];
}

}  // namespace

double decal_depth(double y) {
    // A mark at y = 100 lies in row 3 (100 / 32 = 3.125, rounded down) and gets -3.5. Lower depths
    // are drawn in front, so a creature at the same y, with depth -100, covers it; the half keeps
    // decals off the whole numbers of the rows.
    return -std::floor(y / resource_row_px) - 0.5;
}

// ---- explosions ----

void ExplosionEffect::on_create() {
    visible = false;
    sprite_index = spr::explosion;
    image_speed = 0;
    const Recipe& r = recipe(effect_number());
    system = engine::particle_system_create();
    engine::particle_system_depth(system, -y - 1);
    emitter = engine::particle_emitter_create(system);
    const double half_w = engine::sprites().width(sprite_index) / 2.0;
    const double half_h = engine::sprites().height(sprite_index) / 2.0;
    engine::particle_emitter_region(system, emitter, x - half_w, x + half_w, y - half_h, y + half_h,
                                    engine::EmitterShape::rectangle);
    for (const Burst& burst : r.bursts) {
        const int type = engine::particle_type_create();
        fill(*engine::particle_type(type), burst.kind);
        particle_types.push_back(type);
        engine::particle_emitter_burst(system, emitter, type, burst.count);
    }
    bursts_left = r.repeats;
    // Only one of the two timers starts here, because a repeating explosion counts its removal
    // from its last repeat. The first recipe repeats at frames 10, 20 and so on to 70, then waits
    // three more seconds; the bomb has no repeats and starts its removal count at once.
    if (r.repeated >= 0 && bursts_left > 0)
        set_timer(repeat_timer, repeat_period_frames);
    else if (r.removal_frames > 0)
        set_timer(removal_timer, r.removal_frames);
}

void ExplosionEffect::on_timer(int n) {
    const Recipe& r = recipe(effect_number());
    if (n == repeat_timer && r.repeated >= 0) {
        engine::particle_emitter_burst(system, emitter, particle_types[static_cast<std::size_t>(r.repeated)],
                                       r.bursts[static_cast<std::size_t>(r.repeated)].count);
        if (--bursts_left > 0)
            set_timer(repeat_timer, repeat_period_frames);
        else if (r.removal_frames > 0)
            set_timer(removal_timer, r.removal_frames);
    } else if (n == removal_timer) {
        runtime().destroy(this);
    }
}

void ExplosionEffect::on_destroy() {
    // No burst will follow, so the emitter can go, but the system must stay: destroying it here
    // would wipe out particles still in flight. The types move along with it, and the -1 marks
    // that this instance no longer owns the system.
    engine::particle_emitter_destroy(system, emitter);
    auto* remains = runtime().create<obj_particle_remains>(x, y);
    remains->system = system;
    remains->particle_types = std::move(particle_types);
    system = -1;
}

void obj_explosion_4::on_create() {
    ExplosionEffect::on_create();
    l = lsys_light_add(x, y, l_radius, engine::c_white);
}

void obj_explosion_4::on_step() {
    l_radius -= l_step;
    lsys_light_set_radius(l, l_radius);
}

void obj_explosion_4::on_destroy() {
    // The light is not passed on to the remains, so it has to be deleted here. The base handler
    // must still run, or nothing would free the particle system and its types.
    lsys_light_delete(l);
    ExplosionEffect::on_destroy();
}

void obj_particle_remains::on_step() {
    // A system that is already gone counts as finished too; testing that first avoids asking a
    // missing system for its particles.
    if (!engine::particle_system_exists(system) || engine::particle_count(system) == 0) runtime().destroy(this);
}

void obj_particle_remains::on_destroy() {
    engine::particle_system_destroy(system);
    for (int type : particle_types) engine::particle_type_destroy(type);
}

// ---- decals ----

void obj_scorch_marks::on_create() {
    sprite_index = spr::scorch_mark;
    image_speed = 0;
    image_index = engine::random_int(4);
    depth = decal_depth(y);
    set_timer(0, lifetime_s * engine::room_speed);
}

void obj_scorch_marks::on_timer(int n) {
    if (n == 0) runtime().destroy(this);
}

void obj_blood::on_create() {
    sprite_index = spr::blood_decal;
    image_speed = 0;
    index = engine::random_int(2);
    image_index = index;
    depth = decal_depth(y);
    timer = static_cast<int>(10 + 30 * engine::random_real(1) + engine::room_speed);
    set_timer(0, timer);
}

void obj_blood::on_timer(int n) {
    if (n != 0) return;
    // The first call takes alpha to 0.9 and the tenth to about 0, nine periods of 10 frames later,
    // so the blood is gone 90 frames after it starts to fade.
    alpha -= fade_step;
    // Tenths taken from 1 do not land exactly on 0.
    if (alpha <= 1e-9) {
        runtime().destroy(this);
        return;
    }
    set_timer(0, fade_period_frames);
}

void obj_blood::on_draw() {
    engine::draw_sprite_ext(sprite_index, index, x, y, 1, 1, 0, engine::c_white, alpha);
}

void register_combat_effect_kinds() {
    engine::Runtime& rt = runtime();
    rt.register_kind<obj_explosion_0>();
    rt.register_kind<obj_explosion_1>();
    rt.register_kind<obj_explosion_2>();
    rt.register_kind<obj_explosion_3>();
    rt.register_kind<obj_explosion_4>();
    rt.register_kind<obj_explosion_5>();
    rt.register_kind<obj_explosion_6>();
    rt.register_kind<obj_explosion_7>();
    rt.register_kind<obj_particle_remains>();
    rt.register_kind<obj_scorch_marks>();
    rt.register_kind<obj_blood>();
}
