/*
 * Describes the pictures of particles, weather, projectiles and marks in a constant table,
 * returned as a view for all_sprite_defs to merge. Rows of the common particle form go through one
 * helper; the others spell out their layout.
 */
#include "data/sprite_defs.hpp"
#include "data/sprite_ids/effects.hpp"

namespace data {

namespace {

constexpr int shape_px = 64;

// Gives a single 64 by 64 frame with its origin at 32, 32, so the picture turns and scales about
// its middle.
constexpr SpriteDef shape(int id, const char* name) {
    return {id, name, 1, shape_px, shape_px, shape_px / 2, shape_px / 2, false};
}

// Origins lie at the centre, except for drip: in its 32 by 8 picture the origin 31, 4 is the last
// column at half height, so the picture extends to the left of its position.
constexpr SpriteDef defs[] = {
    shape(spr::particle_flame, "spr_particle_flame"),
    shape(spr::particle_smoke, "spr_particle_smoke"),
    shape(spr::particle_ring, "spr_particle_ring"),
    shape(spr::particle_line, "spr_particle_line"),
    shape(spr::particle_puff, "spr_particle_puff"),
    shape(spr::particle_spark, "spr_particle_spark"),
    shape(spr::particle_pixel, "spr_particle_pixel"),
    shape(spr::particle_disk, "spr_particle_disk"),
    shape(spr::particle_flare, "spr_particle_flare"),
    shape(spr::particle_cloud, "spr_particle_cloud"),
    {spr::blood_burst, "spr_blood_burst", 4, 16, 16, 8, 8, false},
    {spr::poison_burst, "spr_poison_burst", 4, 16, 16, 8, 8, false},
    {spr::blood_decal, "spr_blood_decal", 3, 32, 32, 16, 16, false},
    {spr::scorch_mark, "spr_scorch_mark", 5, 64, 64, 32, 32, false},
    {spr::explosion, "spr_explosion", 6, 64, 64, 32, 32, false},
    {spr::arrow, "spr_arrow", 1, 32, 16, 16, 8, false},
    {spr::bomb, "spr_bomb", 1, 32, 32, 16, 16, false},
    {spr::fishing_float, "spr_fishing_float", 7, 32, 32, 16, 16, false},
    {spr::drip, "spr_drip", 1, 32, 8, 31, 4, false},
    {spr::drip_splat, "spr_drip_splat", 1, 16, 16, 8, 8, false},
    {spr::raindrop, "spr_raindrop", 1, 8, 32, 4, 16, false},
    {spr::snowflake, "spr_snowflake", 1, 16, 16, 8, 8, false},
    shape(spr::rain_splash, "spr_rain_splash"),
    shape(spr::snow_streak, "spr_snow_streak"),
};

}  // namespace

std::span<const SpriteDef> effect_sprite_defs() {
    return defs;
}

}  // namespace data
