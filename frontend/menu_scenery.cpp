/*
 * Draws the backdrop of the menu: a sky gradient with drifting clouds, a glowing sun and a field
 * of stars. obj_menu_background paints the sky and now and then creates an obj_cloud, which drifts
 * and removes itself once a check finds it out of view. The sun and the stars are particle systems
 * filled by a single burst at creation; each particle is replaced by one of its own type when it
 * dies, so no later emission is needed. Both own their engine handles and give them back through
 * release.
 */
#include "frontend/menu_scenery.hpp"

#include <cmath>

#include "core/inside_view.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/draw.hpp"
#include "engine/particles.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"

namespace {

using engine::runtime;

constexpr engine::Color sun_colour = engine::make_color_rgb(255, 128, 64);
constexpr engine::Color star_lavender_colour = engine::make_color_rgb(234, 232, 255);
constexpr engine::Color sky_top = engine::make_color_rgb(8, 10, 32);
constexpr engine::Color sky_bottom = engine::make_color_rgb(118, 64, 92);

}  // namespace

void obj_menu_background::on_create() {
    cloud_cooldown = 0;
    depth = sky_depth;
}

void obj_menu_background::on_step() {
    // After a spawn the cooldown counts down one per step, and no draw is made until the step
    // after it reaches 0.
    if (cloud_cooldown > 0) {
        --cloud_cooldown;
        return;
    }
    // The count is tested before the spawn, so there can be one cloud more than
    // max_clouds_before_spawn. random_int includes its upper bound, so the chance in a step is 1
    // in spawn_chance_draw + 1.
    if (runtime().count<obj_cloud>() <= max_clouds_before_spawn && engine::random_int(spawn_chance_draw) == 1) {
        const engine::View& v = runtime().view();
        // Starts left of the view to drift in from outside, at a height within the upper three
        // quarters of it.
        runtime().create<obj_cloud>(v.x - spawn_left_of_view_px, std::round(v.y + engine::random_real(v.height * 0.75)));
        cloud_cooldown = static_cast<int>(spawn_cooldown_s * engine::room_speed);
    }
}

void obj_menu_background::on_draw() {
    const engine::View& v = runtime().view();
    // Strip order: the first three corners form one triangle and the last three the other, so
    // swapping corners would leave a gap. The colours blend from top to bottom.
    const engine::Vertex sky[] = {
        {v.x, v.y, sky_top, 1},
        {v.x + v.width, v.y, sky_top, 1},
        {v.x, v.y + v.height, sky_bottom, 1},
        {v.x + v.width, v.y + v.height, sky_bottom, 1},
    };
    engine::draw_triangle_strip(sky);
}

void obj_cloud::on_create() {
    sprite_index = spr::cloud;
    // Two draws around 1 give a scale between 0.5 and 1.5 with values near 1 the likeliest; width
    // and height are drawn apart, so the one sprite yields many shapes.
    image_xscale = 1 - engine::random_real(0.5) + engine::random_real(0.5);
    image_yscale = 1 - engine::random_real(0.5) + engine::random_real(0.5);
    set_hspeed(1 + engine::random_real(0.5) - engine::random_real(0.5));
    alpha = 0.3 + engine::random_real(0.4);
    const engine::SpriteInfo* info = engine::sprites().get(spr::cloud);
    // A draw equal to the frame count shows the first frame.
    const int frames = info ? info->frames : 1;
    const int frame = engine::random_int(frames);
    image_index = frame >= frames ? 0 : frame;
    image_speed = 0;
    depth = base_depth + engine::random_int(5) - engine::random_int(5);
    // The first check waits a full interval, because a new cloud starts outside the view and needs
    // time to drift in.
    set_timer(check_timer, check_every_s * engine::room_speed);
}

void obj_cloud::on_timer(int n) {
    if (n != check_timer) return;
    if (scr_inside_view(x, y) == 0) {
        runtime().destroy(this);
        return;
    }
    set_timer(check_timer, check_every_s * engine::room_speed);
}

void obj_cloud::on_draw() {
    // Kept rounded, so a cloud steps a whole pixel a frame and never shimmers.
    x = std::round(x);
    y = std::round(y);
    engine::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, engine::c_white, alpha);
}

void obj_sun_particle::on_create() {
    sprite_index = spr::sun;
    depth = sun_depth;
    const double half_w = engine::sprites().width(spr::sun) / 2.0;
    const double half_h = engine::sprites().height(spr::sun) / 2.0;

    system = engine::particle_system_create();
    engine::particle_system_depth(system, depth);
    // A soft glow of large additive puffs: drawn at a fifth of the frame's resolution it looks the
    // same at a twenty-fifth of the cost.
    engine::particle_system_resolution(system, glow_resolution);
    emitter = engine::particle_emitter_create(system);
    engine::particle_emitter_region(system, emitter, x - half_w, x + half_w, y - half_h, y + half_h,
                                    engine::EmitterShape::rectangle);

    beam = engine::particle_type_create();
    if (engine::ParticleType* t = engine::particle_type(beam)) {
        t->additive = true;
        t->colors = {sun_colour, sun_colour, sun_colour};
        t->sprite = spr::sun_beam;
        t->orientation_min = 0;
        t->orientation_max = 360;
        // Beams start at size 0 and grow by 0.5 a step, reaching roughly 125 to 150 over their
        // life of 250 to 300 steps.
        t->size_min = t->size_max = 0;
        t->size_increment = 0.5;
        t->size_wiggle = 1;
        t->life_min = 250;
        t->life_max = 300;
        t->direction_min = t->direction_max = 0;
        t->speed_min = 0.1;
        t->speed_max = 0.2;
        // Each beam leaves one new beam when it dies, which keeps the number from the burst
        // constant.
        t->death_type = beam;
        t->death_count = 1;
    }
    fire2 = engine::particle_type_create();
    if (engine::ParticleType* t = engine::particle_type(fire2)) {
        t->alphas = {1, 0, 0};
        t->alpha_steps = 2;
        t->colors = {sun_colour, sun_colour, sun_colour};
        t->additive = true;
        t->life_min = 45;
        t->life_max = 75;
        t->orientation_min = 0;
        t->orientation_max = 360;
        // 200 large turned puffs every frame: from pictures turned in advance in steps too fine to
        // tell apart in a soft glow.
        t->orientation_steps = puff_turn_steps;
        t->sprite = spr::sun_puff;  // the cloud-puff shape
        t->size_min = 0.5;
        t->size_max = 1;
        // Over 45 to 75 steps this adds 3.6 to 6 to the starting size.
        t->size_increment = 0.08;
        t->death_type = fire2;
        t->death_count = 1;
    }
    engine::particle_emitter_burst(system, emitter, fire2, glow_burst);
    engine::particle_emitter_burst(system, emitter, beam, beam_burst);
    // Runs the system ahead, so the sun's first frame shows a spread glow and not the fresh burst.
    engine::particle_system_update(system, warm_up_steps);
}

// Called from both on_destroy and the destructor. The handles are set to -1 at the end, so the
// second call returns at once and nothing is freed twice.
void obj_sun_particle::release() {
    // After the platform has gone (the end of the process) the particle store may be gone too.
    if (system < 0 || !engine::platform_ready()) return;
    engine::particle_emitter_destroy(system, emitter);
    engine::particle_system_destroy(system);
    engine::particle_type_destroy(beam);
    engine::particle_type_destroy(fire2);
    system = emitter = beam = fire2 = -1;
}

obj_sun_particle::~obj_sun_particle() {
    release();
}

void obj_sun_particle::on_destroy() {
    release();
}

// Grows with the sum of the sides, not the area, and the fraction is cut off: doubling both sides
// doubles the stars instead of quadrupling them.
int menu_star_count(double port_width, double port_height) {
    return static_cast<int>((port_width + port_height) / obj_menu_stars::px_per_star);
}

void obj_menu_stars::on_create() {
    depth = stars_depth;
    system = engine::particle_system_create();
    engine::particle_system_depth(system, depth);
    star = engine::particle_type_create();
    if (engine::ParticleType* t = engine::particle_type(star)) {
        t->additive = true;
        // Each star's own colour lies somewhere between white and a faint lavender.
        t->colors = {engine::c_white, star_lavender_colour, star_lavender_colour};
        t->color_mix = true;
        t->shape = engine::ParticleShape::pixel;
        t->size_min = 0.7;
        t->size_max = 1;
        t->size_wiggle = 0.02;  // the twinkle
        // Long enough that a star hardly ever dies while the menu is up; if one does, the death
        // type below puts another in its place.
        t->life_min = t->life_max = 99999;
        t->death_type = star;
        t->death_count = 1;
    }
    const engine::View& v = runtime().view();
    emitter = engine::particle_emitter_create(system);
    // The view's size is read once here, so the field keeps the extent and the star count it had
    // at creation.
    engine::particle_emitter_region(system, emitter, 0, v.width, 0, v.height, engine::EmitterShape::rectangle);
    engine::particle_emitter_burst(system, emitter, star, menu_star_count(v.width, v.height));
}

void obj_menu_stars::release() {
    // The same guard as for the sun: a second call finds system at -1, and after the platform has
    // gone the particle store is not touched.
    if (system < 0 || !engine::platform_ready()) return;
    engine::particle_type_destroy(star);
    engine::particle_emitter_destroy(system, emitter);
    engine::particle_system_destroy(system);
    system = emitter = star = -1;
}

obj_menu_stars::~obj_menu_stars() {
    release();
}

void obj_menu_stars::on_destroy() {
    release();
}
