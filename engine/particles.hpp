#pragma once

// Particles: types say what a particle looks like and how it moves over its life; systems hold the
// live particles and draw them at their depth in the world; emitters spray particles of a type over
// a region of a system, in bursts or every step.
//
//   int splash = engine::particle_type_create();
//   engine::ParticleType& t = *engine::particle_type(splash);
//   t.shape = engine::ParticleShape::circle;
//   t.size_min = 0.2; t.size_max = 0.3; t.size_increment = 0.01;
//   t.alphas = {0.4, 0}; t.alpha_steps = 2;
//   t.life_min = 50; t.life_max = 60; t.additive = true;
//   int sys = engine::particle_system_create();
//   engine::particle_system_depth(sys, depth);
//   int em = engine::particle_emitter_create(sys);
//   engine::particle_emitter_region(sys, em, left, right, top, bottom, engine::EmitterShape::rectangle);
//   engine::particle_emitter_stream(sys, em, splash, 5);
//
// Systems advance once a frame before the world is drawn (unless automatic update is off) and are
// drawn in the world pass at their depth (unless automatic drawing is off; particle_system_draw
// then draws one where the caller likes). Particles use their own random generator, so effects
// never change the game's random sequence.

#include <array>

#include "engine/draw.hpp"

namespace engine {

// The built-in shapes, white so that colour tints them. Size 1 draws a shape 64 pixels across
// (the pixel: 1 pixel).
enum class ParticleShape { pixel, disc, square, line, star, circle, sphere, flare, spark, explosion, cloud, smoke, snow };

struct ParticleType {
    // A sprite draws instead of the shape when set: frame 0, or a random frame, or the frames played
    // over the particle's life (stretch) or at one per step (animate).
    ParticleShape shape = ParticleShape::pixel;
    int sprite = -1;
    bool sprite_animate = false, sprite_stretch = false, sprite_random = false;

    // Each step the drawn size also wiggles: it is the size plus a fresh random amount within
    // +- size_wiggle (the twinkle of a star, the shimmer of a beam).
    double size_min = 1, size_max = 1, size_increment = 0, size_wiggle = 0;
    double xscale = 1, yscale = 1;

    // Colour and alpha over life: the steps are spread evenly over the life (1 to 3 steps used).
    std::array<Color, 3> colors{c_white, c_white, c_white};
    int color_steps = 1;
    // Instead: each particle takes its own colour, a random mix of the first two, for its life.
    bool color_mix = false;
    std::array<double, 3> alphas{1, 1, 1};
    int alpha_steps = 1;
    bool additive = false;

    // Pixels per step, degrees; each step adds the increments.
    double speed_min = 0, speed_max = 0, speed_increment = 0;
    double direction_min = 0, direction_max = 0, direction_increment = 0;
    double gravity = 0, gravity_direction = 270;
    // The drawn angle; with orientation_relative the direction of motion is added to it. With
    // orientation_steps n the picture is turned in advance in n equal steps and each particle drawn
    // from the nearest (many large turned particles then cost as little as straight ones).
    int orientation_steps = 0;
    double orientation_min = 0, orientation_max = 0, orientation_increment = 0;
    bool orientation_relative = false;

    // Life in steps.
    int life_min = 100, life_max = 100;

    // Particles of another type made each step at the particle, and when it dies. A negative count
    // -n makes one with a chance of 1 in n.
    int step_type = -1, step_count = 0;
    int death_type = -1, death_count = 0;
};

int particle_type_create();
// Null when the type does not exist. The reference stays valid until the type is destroyed.
ParticleType* particle_type(int type);
bool particle_type_exists(int type);
// Its particles vanish at their systems' next step.
void particle_type_destroy(int type);

// A system holds at most this many particles; more are not made, so a type that spawns itself
// cannot run away.
constexpr int particle_system_limit = 20000;

int particle_system_create();
void particle_system_destroy(int system);
bool particle_system_exists(int system);
void particle_system_depth(int system, double depth);
void particle_system_automatic_update(int system, bool automatic);
void particle_system_automatic_draw(int system, bool automatic);
// Draws the system at that share of the frame's resolution (0 < share <= 1; 1, the default, draws
// each particle straight onto the frame): into a picture of its own, added to the frame enlarged.
// For a glow of large additive particles, whose cost grows with the pixels they cover, a share of
// 1/4 costs a sixteenth and looks the same. Only additive particles are drawn this way.
void particle_system_resolution(int system, double share);
// Removes every particle (emitters stay).
void particle_system_clear(int system);
// Advances the system by `steps` steps at once: streams emit, particles move, age and die.
void particle_system_update(int system, int steps = 1);
// Draws the system's particles on the current layer.
void particle_system_draw(int system);
int particle_count(int system);

// Makes particles of a type at a point, at once; the _color form tints them instead of the type's
// colours.
void particle_create(int system, double x, double y, int type, int count);
void particle_create_color(int system, double x, double y, int type, Color color, int count);

enum class EmitterShape { rectangle, ellipse };
int particle_emitter_create(int system);
void particle_emitter_destroy(int system, int emitter);
bool particle_emitter_exists(int system, int emitter);
// The region particles start in, uniformly spread.
void particle_emitter_region(int system, int emitter, double left, double right, double top, double bottom,
                             EmitterShape shape);
// Makes count particles at once.
void particle_emitter_burst(int system, int emitter, int type, int count);
// Makes count particles at every step from now on (0 stops the stream).
void particle_emitter_stream(int system, int emitter, int type, int count);

// Reseeds the particles' own random generator (the harness fixes it).
void particles_seed(unsigned seed);

}  // namespace engine
