/*
 * Turns weather into particle streams and hands their resources back. Rain and snow each describe
 * a particle type, pass it to make_system and from then on call aim on a timer, so that the
 * emitter region follows the view and the stream follows the intensity. The cloud layer repeats
 * this pattern with two types and two emitters in one system. Each effect calls release in
 * on_destroy and again in its destructor, which works because release sets its handles to -1 and a
 * later call stops there. Rain also holds a status row, taken at creation and given back on
 * destruction.
 */
#include "world/weather_effects.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/status_effects.hpp"
#include "data/sprite_ids.hpp"
#include "engine/draw.hpp"
#include "engine/particles.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"

namespace {

using engine::runtime;

// Snow, drips and clouds fall in front of everything in the world but are still darkened by the
// night's light map, which lies over them (world/lighting.hpp).
constexpr double falling_depth = -1e8;

constexpr engine::Color splash_blue = engine::make_color_rgb(128, 128, 255);
constexpr engine::Color flake_grey = engine::make_color_rgb(128, 128, 128);

}  // namespace

// ---- what rain and snow share ----

WeatherEffect::~WeatherEffect() {
    release();
}

// Takes over the particle type, which release later destroys. The system gets the depth the
// instance has at this moment, so a depth must be set before the call, as snow does.
void WeatherEffect::make_system(int particle_kind) {
    particle_ = particle_kind;
    system_ = engine::particle_system_create();
    engine::particle_system_depth(system_, depth);
    emitter_ = engine::particle_emitter_create(system_);
}

// The region is computed from where the view is now, so without repeated calls the weather would
// stay behind as the view moves.
void WeatherEffect::aim(bool ellipse) {
    const engine::View& v = runtime().view();
    engine::particle_emitter_region(system_, emitter_, v.x, v.x + v.width, v.y - above_view_px, v.y + v.height,
                                    ellipse ? engine::EmitterShape::ellipse : engine::EmitterShape::rectangle);
    engine::particle_emitter_stream(system_, emitter_, particle_, std::max(intensity, 0));
}

void WeatherEffect::release() {
    // After the platform has gone (the end of the process) the particle store may be gone too.
    if (system_ < 0 || !engine::platform_ready()) return;
    engine::particle_emitter_destroy(system_, emitter_);
    engine::particle_system_destroy(system_);
    engine::particle_type_destroy(particle_);
    system_ = emitter_ = particle_ = -1;
}

int WeatherEffect::particle_count() const {
    return system_ < 0 ? 0 : engine::particle_count(system_);
}

// ---- rain ----

void obj_weather_rain::on_create() {
    rain_slowing_start(*this);
    const int ring = engine::particle_type_create();
    if (engine::ParticleType* t = engine::particle_type(ring)) {
        t->shape = engine::ParticleShape::circle;
        t->sprite = spr::rain_splash;
        t->size_min = 0.2;
        t->size_max = 0.3;
        t->size_increment = 0.01;
        t->xscale = 0.2;
        t->yscale = 0.1;
        t->colors = {splash_blue, splash_blue, splash_blue};
        t->alphas = {0.4, 0, 0};
        t->alpha_steps = 2;
        t->life_min = 50;
        t->life_max = 60;
        t->additive = true;
    }
    make_system(ring);
    // The stream waits for a timer because the controller sets the intensity only after create has
    // returned; aiming here would use the default of 5.
    set_timer(aim_timer, 1);
    set_timer(end_timer, life_s * engine::room_speed);
}

void obj_weather_rain::on_timer(int n) {
    if (n == aim_timer) {
        // Each aim reads the intensity again, so a thinning step shows in the rain within 2 s.
        aim(false);
        set_timer(aim_timer, aim_every_s * engine::room_speed);
    } else if (n == end_timer) {
        runtime().destroy(this);
    }
}

void obj_weather_rain::on_destroy() {
    release();
    rain_slowing_end(*this);
}

void rain_slowing_start(obj_weather_rain& rain) {
    // A second start would overwrite the indicator id that rain_slowing_end needs.
    if (rain.slowing) return;
    rain.indicator = keep_status_indicator(status_rain_slowed);
    // With every status row in use the rain slows nobody.
    rain.slowing = rain.indicator != engine::noone;
}

void rain_slowing_end(obj_weather_rain& rain) {
    // A rain that got no row leaves here, so it never ends an indicator it does not hold.
    if (!rain.slowing) return;
    end_status_indicator(rain.indicator, status_rain_slowed);
    rain.slowing = false;
}

// ---- snow ----

void obj_weather_snow::on_create() {
    depth = falling_depth;
    const int flake = engine::particle_type_create();
    if (engine::ParticleType* t = engine::particle_type(flake)) {
        t->shape = engine::ParticleShape::line;
        t->sprite = spr::snow_streak;
        t->orientation_relative = true;
        t->size_min = 0.05;
        t->size_max = 0.1;
        t->speed_min = 7;
        t->speed_max = 15;
        t->speed_increment = 0.05;
        // With 180 as left and 270 as straight down, 200 to 230 slants down and to the left.
        t->direction_min = 200;
        t->direction_max = 230;
        t->alphas = {1, 0, 0};
        t->alpha_steps = 2;
        t->life_min = 25;
        t->life_max = 50;
        t->additive = true;
        t->colors = {engine::c_white, flake_grey, flake_grey};
        t->color_steps = 2;
    }
    make_system(flake);
    set_timer(aim_timer, 1);
}

void obj_weather_snow::on_timer(int n) {
    if (n == aim_timer) {
        aim(true);
        set_timer(aim_timer, aim_every_frames);
    } else if (n == end_timer) {
        runtime().destroy(this);
    }
}

void obj_weather_snow::on_destroy() {
    release();
}

// ---- the cloud layer ----

obj_weather_clouds::~obj_weather_clouds() {
    release();
}

void obj_weather_clouds::on_create() {
    depth = falling_depth;
    // Builds one layer's particle type and returns its id. The alpha goes 0, peak, 0, so clouds
    // neither pop in nor vanish abruptly.
    auto make_layer = [](double alpha, double speed_min, double speed_max, double size_min, double size_max) {
        const int type = engine::particle_type_create();
        if (engine::ParticleType* t = engine::particle_type(type)) {
            t->shape = engine::ParticleShape::cloud;
            t->size_min = size_min;
            t->size_max = size_max;
            t->speed_min = speed_min;
            t->speed_max = speed_max;
            t->alphas = {0, alpha, 0};
            t->alpha_steps = 3;
            t->life_min = 150;
            t->life_max = 250;
        }
        return type;
    };
    // Speed times life gives the reach: 3 x 150 = 450 to 4 x 250 = 1000 px in front, 0.5 x 150 =
    // 75 to 1 x 250 = 250 px behind.
    front_ = make_layer(0.08, 3, 4, 2, 3);
    back_ = make_layer(0.25, 0.5, 1, 3, 5);
    system_ = engine::particle_system_create();
    engine::particle_system_depth(system_, depth);
    front_emitter_ = engine::particle_emitter_create(system_);
    back_emitter_ = engine::particle_emitter_create(system_);
    // The delay leaves time for the maker to set the direction, box and rates, which aim reads.
    set_timer(aim_timer, first_aim_frames);
}

void obj_weather_clouds::aim() {
    const engine::View& v = runtime().view();
    // Left equals right here, so clouds are born on a line along the view's right edge. With a 640
    // by 360 view at 0, 0, direction code 1 gives x 320 to 640 and y -180 to 0 instead; an
    // instance to gather around takes precedence over both.
    double left = v.x + v.width, right = v.x + v.width, top = v.y, bottom = v.y + v.height;
    double heading = 180;
    if (const engine::Instance* centre = runtime().find(gather_around)) {
        left = centre->x - box_width / 2;
        right = centre->x + box_width / 2;
        top = centre->y - box_height / 2;
        bottom = centre->y + box_height / 2;
    } else if (direction_code == 1) {
        // From the upper right corner toward the lower left.
        left = v.x + v.width / 2;
        bottom = v.y;
        top = v.y - v.height / 2;
        heading = 225;
    }
    for (int type : {front_, back_}) {
        if (engine::ParticleType* t = engine::particle_type(type)) {
            t->direction_min = t->direction_max = gather_around == engine::noone ? heading : 0;
            if (gather_around != engine::noone) t->direction_max = 360;
        }
    }
    for (int emitter : {front_emitter_, back_emitter_})
        engine::particle_emitter_region(system_, emitter, left, right, top, bottom, engine::EmitterShape::rectangle);
    engine::particle_emitter_stream(system_, front_emitter_, front_, front_rate);
    engine::particle_emitter_stream(system_, back_emitter_, back_, back_rate);
}

void obj_weather_clouds::on_timer(int n) {
    if (n == aim_timer) {
        const engine::Instance* player = runtime().first(kinds::obj_player);
        // Without a character the layer is aimed once and then left; the saved position is a plain
        // copy, so an exact comparison is enough.
        if (!aimed_ || (player && (player->x != last_player_x_ || player->y != last_player_y_))) aim();
        aimed_ = true;
        if (player) {
            last_player_x_ = player->x;
            last_player_y_ = player->y;
        }
        set_timer(aim_timer, aim_every_frames);
    } else if (n == stop_timer) {
        engine::particle_emitter_stream(system_, front_emitter_, front_, 0);
        engine::particle_emitter_stream(system_, back_emitter_, back_, 0);
        // The aim timer must be off as well, for an aim after the character moves would start both
        // streams again.
        set_timer(aim_timer, 0);
        set_timer(end_timer, linger_s * engine::room_speed);
    } else if (n == end_timer) {
        runtime().destroy(this);
    }
}

void obj_weather_clouds::on_destroy() {
    release();
}

void obj_weather_clouds::release() {
    if (system_ < 0 || !engine::platform_ready()) return;
    engine::particle_emitter_destroy(system_, front_emitter_);
    engine::particle_emitter_destroy(system_, back_emitter_);
    engine::particle_system_destroy(system_);
    engine::particle_type_destroy(front_);
    engine::particle_type_destroy(back_);
    system_ = front_emitter_ = back_emitter_ = front_ = back_ = -1;
}

int obj_weather_clouds::particle_count() const {
    return system_ < 0 ? 0 : engine::particle_count(system_);
}
