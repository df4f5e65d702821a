#pragma once

#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The lighting system: a low-resolution light map (a render target of the scene's size times
// _lsys_quality) that is white where it is lit, rebuilt each frame from the lights and laid over
// the world with multiplying blending. Lights are soft white discs (or images); every owner (the
// player's light of obj_lighting_control, torches, campfires, furnaces, the held torch,
// explosions) adds its own and deletes it when it ends.
//
//   LightHandle light = lsys_light_add(x, y, 180, 16777215);
//   lsys_light_set_radius(light, 200);
//   lsys_light_keep(light, x, y, 200, 16777215);  // adds it again if the system was restarted
//   lsys_light_delete(light);
//
// A handle names one light for as long as that light lives. After lsys_light_delete, lsys_free or
// a restart (lsys_init, which the controller runs when the platform has lost the light map) the
// handle names nothing, and every operation given it does nothing, even once its slot holds
// another owner's light. Owners test lsys_light_valid (or call lsys_light_keep) to add their light
// again after a restart.

struct LightHandle {
    int slot = -1;
    unsigned serial = 0;  // 0 for "no light"
};

constexpr int light_white = 16777215;

// ---- the system ----
// Starts the system afresh with no lights and no casters and makes the light map for the current
// scene: scale = max(10 / max(scene width, height), requested scale).
void lsys_init(double requested_scale);
// Frees every light's target and the light map and empties the tables; nothing without a light map.
void lsys_free();
// Whether the light map exists (the platform may drop render targets at any time).
bool lsys_ready();
// Rebuilds the light map around the view (the part lsys_draw lays over the world, with a margin of
// 256 px): lights whose target changed are redrawn, all are summed additively and mixed with white,
// so each point ends as (1 - darkness) x white + darkness x the sum of the lights.
void lsys_update(double darkness);
// Multiplies the world under the view by the light map.
void lsys_draw();

// ---- lights ----
// Takes the first deleted slot, or appends one.
LightHandle lsys_light_add(double x, double y, double radius, int colour);
bool lsys_light_valid(LightHandle light);
void lsys_light_set_position(LightHandle light, double x, double y);
// The light's target is made again, larger, when the new radius no longer fits it.
void lsys_light_set_radius(LightHandle light, double radius);
void lsys_light_set_rotation(LightHandle light, double degrees);
void lsys_light_set_color(LightHandle light, int colour);
void lsys_light_set_sprite(LightHandle light, int sprite);
void lsys_light_delete(LightHandle light);
// For owners: when `light` names nothing (never added, or lost to a restart of the system), adds a
// new light and stores its handle there. True when it added one.
bool lsys_light_keep(LightHandle& light, double x, double y, double radius, int colour);

// ---- shadow casters: a facility of the system that the game does not use ----
int lsys_caster_add(double x, double y);
// Returns the new number of points, or -1 for a caster that does not exist.
int lsys_caster_add_point(int caster, double x, double y);
void lsys_caster_set_position(int caster, double x, double y);
// 1 when a point of the caster's outline lies in the light's square (position +- radius), else 0.
int lsys_caster_check_inside(int caster, int slot);
void lsys_caster_delete(int caster);

// ---- shadows ----
// One shadow that draw_shadow draws: the instance's image in black at its foot point.
struct ShadowCast {
    int slot;
    double angle;  // degrees
    double xscale, yscale;
    double alpha;
};
// The shadows `self` casts at (x, y) from the lights (slot 0 casts none) within 300 px at the
// world's darkness; none at a darkness of 0.3 or less or without an image.
std::vector<ShadowCast> shadow_casts(const engine::Instance& self, double x, double y);
// Draws them. The first argument is not used (callers pass 150).
void draw_shadow(const engine::Instance& self, double ignored, double x, double y);

// The world's darkness as the controller applies it: the clock's darkness on the overworld,
// 0.8 underground.
double lighting_darkness();

// The lighting controller: made with the world's essentials after the player and the game loop.
// It owns the player's light (slot 0 after a start, unless a held torch took it first), keeps it on
// the player, rebuilds the light map every frame and lays it over the world after everything else
// in the world is drawn. It starts the system again with the player's light when the platform has
// lost the light map, and frees the system when it ends.
class obj_lighting_control : public engine::Instance {
    ENGINE_KIND(obj_lighting_control, engine::Instance, kinds::obj_lighting_control)

public:
    static constexpr double player_light_radius = 160;  // px
    // Drawn after every world instance (they draw at minus their y) and before the interface.
    static constexpr double lighting_depth = -1e9;

    double radius = player_light_radius;
    LightHandle l;  // the player's light

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;

private:
    void recover();
};
