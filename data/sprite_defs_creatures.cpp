/*
 * Holds the frame count, size and origin of the creature pictures in a constant table and returns
 * a view of it, which all_sprite_defs copies into the full list. The ids come from the creature id
 * header, so a row here only ties an id to its asset name and its layout.
 */
#include "data/sprite_defs.hpp"
#include "data/sprite_ids/creatures.hpp"

namespace data {

namespace {

// The origin sits at half the width and just above the bottom edge: 4 pixels up in pictures 48 or
// 64 high (44 of 48, 60 of 64) and 2 pixels up in those 32 high (30 of 32). A picture that changes
// size needs its origin changed with it, or it shifts against its position. Rows have 16 frames,
// except combat_dummy_walk with 8 and the two dead pictures with 4.
constexpr SpriteDef defs[] = {
    {spr::skelenton_walk, "spr_skelenton_walk", 16, 64, 64, 32, 60, false},
    {spr::skelenton_attack, "spr_skelenton_attack", 16, 64, 64, 32, 60, false},
    {spr::butterfly_walk_0, "spr_butterfly_walk_0", 16, 32, 32, 16, 30, false},
    {spr::butterfly_walk_1, "spr_butterfly_walk_1", 16, 32, 32, 16, 30, false},
    {spr::butterfly_walk_2, "spr_butterfly_walk_2", 16, 32, 32, 16, 30, false},
    {spr::butterfly_walk_3, "spr_butterfly_walk_3", 16, 32, 32, 16, 30, false},
    {spr::rabbit_walk, "spr_rabbit_walk", 16, 32, 32, 16, 30, false},
    {spr::bee_walk, "spr_bee_walk", 16, 32, 32, 16, 30, false},
    {spr::bat_walk, "spr_bat_walk", 16, 32, 32, 16, 30, false},
    {spr::spider_walk, "spr_spider_walk", 16, 48, 48, 24, 44, false},
    {spr::spider_attack, "spr_spider_attack", 16, 48, 48, 24, 44, false},
    {spr::sheep_walk, "spr_sheep_walk", 16, 64, 64, 32, 60, false},
    {spr::sheep_special, "spr_sheep_special", 16, 64, 64, 32, 60, false},
    {spr::chicken_walk, "spr_chicken_walk", 16, 32, 32, 16, 30, false},
    {spr::chicken_special, "spr_chicken_special", 16, 32, 32, 16, 30, false},
    {spr::wolf_walk, "spr_wolf_walk", 16, 64, 64, 32, 60, false},
    {spr::wolf_attack, "spr_wolf_attack", 16, 64, 64, 32, 60, false},
    {spr::slime_walk, "spr_slime_walk", 16, 32, 32, 16, 30, false},
    {spr::ghost_walk, "spr_ghost_walk", 16, 64, 64, 32, 60, false},
    {spr::worm_walk, "spr_worm_walk", 16, 32, 32, 16, 30, false},
    {spr::imp_walk, "spr_imp_walk", 16, 48, 48, 24, 44, false},
    {spr::imp_attack, "spr_imp_attack", 16, 48, 48, 24, 44, false},
    {spr::ice_beetle_walk, "spr_ice_beetle_walk", 16, 48, 48, 24, 44, false},
    {spr::fire_beetle_walk, "spr_fire_beetle_walk", 16, 48, 48, 24, 44, false},
    {spr::rat_walk, "spr_rat_walk", 16, 32, 32, 16, 30, false},
    {spr::combat_dummy_walk, "spr_combat_dummy_walk", 8, 32, 64, 16, 60, false},
    {spr::combat_dummy_dead, "spr_combat_dummy_dead", 4, 32, 64, 16, 60, false},
    {spr::cow_walk, "spr_cow_walk", 16, 64, 64, 32, 60, false},
    {spr::cow_special, "spr_cow_special", 16, 64, 64, 32, 60, false},
    {spr::pig_walk, "spr_pig_walk", 16, 64, 64, 32, 60, false},
    {spr::pig_special, "spr_pig_special", 16, 64, 64, 32, 60, false},
    {spr::golem_walk, "spr_golem_walk", 16, 64, 64, 32, 60, false},
    {spr::golem_attack, "spr_golem_attack", 16, 64, 64, 32, 60, false},
    {spr::golem_dead, "spr_golem_dead", 4, 64, 64, 32, 60, false},
    {spr::sea_snake_walk, "spr_sea_snake_walk", 16, 64, 64, 32, 60, false},
};

}  // namespace

// The table has static storage, so the returned span stays valid after the call.
std::span<const SpriteDef> creature_sprite_defs() {
    return defs;
}

}  // namespace data
