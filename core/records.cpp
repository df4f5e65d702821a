/*
 * Builds the starting rows for the character, its world, the statistics and the creation choices,
 * and puts a character's changeable fields back to their bases. The resets are nested: a new
 * character ends with the load reset, which itself begins with the bonus reset, so new and loaded
 * characters share one set of bases. Fields not assigned here keep what make_row fills in.
 */
#include "core/records.hpp"

#include <array>

#include "engine/instance.hpp"

using engine::Row;
using engine::Value;

namespace {

// The bases that a load forces and a new character starts from.
constexpr double base_limb_max_health = 20;
constexpr double base_attack_cooldown_s = 1;
constexpr double base_attack_damage = 1.5;
constexpr double base_walk_speed_px = 3;
constexpr double base_run_speed_px = 3.8;
constexpr double base_swim_speed_px = 1.8;

}  // namespace

std::string limb_name(int limb) {
    static constexpr std::array<const char*, limb_count> names{"Head",  "Left arm", "Right arm",
                                                               "Torso", "Left leg", "Right leg"};
    // The range test comes before the cast, since limb_random (-1) would turn into a huge index.
    return limb >= 0 && limb < limb_count ? names[static_cast<std::size_t>(limb)] : "";
}

Row new_player_array(const Row& creation_data) {
    Row p = engine::make_row(pa::count);
    const Value choices(creation_data);
    p[pa::record_marker] = 1;
    p[pa::overall_health] = base_limb_max_health;
    p[pa::hunger] = 100;
    p[pa::energy] = 100;
    p[pa::warmth] = 100;
    p[pa::player_name] = choices[cd::chosen_name].text();
    p[pa::action_flags] = engine::make_row(af::count);
    p[pa::life_state] = life_alive;
    p[pa::location] = loc_overworld;
    p[pa::last_anim_state] = anim_none;
    p[pa::limb_health] = engine::make_row(limb_count, base_limb_max_health);
    p[pa::look_body] = choices[cd::chosen_body].real();
    p[pa::look_hair_style] = choices[cd::chosen_hair_style].real();
    p[pa::look_hair_color] = choices[cd::chosen_hair_color].real();
    p[pa::look_eyes] = choices[cd::chosen_eyes].real();
    p[pa::look_ears] = choices[cd::chosen_ears].real();
    p[pa::look_nose] = choices[cd::chosen_nose].real();
    p[pa::starting_item] = choices[cd::chosen_starting_item].real();
    // Fills in what is not set above, such as the speeds, attack damage and the 20 maximum per
    // limb that matches the limb health.
    player_array_load_resets(p);
    return p;
}

void player_array_bonus_resets(Row& player_array) {
    // A shorter row, say 42 fields without the extended ones, grows to 47 before it is indexed; a
    // longer one is never cut.
    if (player_array.size() < static_cast<std::size_t>(pa::count)) player_array.resize(pa::count);
    player_array[pa::limb_max_health] = base_limb_max_health;
    player_array[pa::attack_cooldown_mod] = base_attack_cooldown_s;
    player_array[pa::move_penalty] = 0;
    player_array[pa::attack_damage] = base_attack_damage;
    player_array[pa::armor_value] = 0;
}

void player_array_load_resets(Row& player_array) {
    // Must stay first: it grows a short row, which the writes below rely on.
    player_array_bonus_resets(player_array);
    player_array[pa::attack_cooldown_base] = base_attack_cooldown_s;
    player_array[pa::raft_ridden] = 0;
    player_array[pa::action_flags] = engine::make_row(af::count);
    player_array[pa::walk_speed] = base_walk_speed_px;
    player_array[pa::diagonal_speed] = base_walk_speed_px;
    player_array[pa::run_speed] = base_run_speed_px;
    player_array[pa::swim_speed] = base_swim_speed_px;
}

Row new_world_data() {
    Row w = engine::make_row(wd::count);
    // Noon lies between dawn at 6 and dusk at 20, so a new world starts in daylight.
    w[wd::hour] = 12;
    w[wd::dawn_hour] = 6;
    w[wd::dusk_hour] = 20;
    w[wd::weather_instance] = engine::noone;
    // Two reserved fields start as "no instance", as the weather's does.
    w[19] = engine::noone;
    w[24] = engine::noone;
    return w;
}

Row new_statistics() {
    return engine::make_row(st::count);
}

Row new_creation_data() {
    Row c = engine::make_row(cd::count);
    c[cd::chosen_name] = "";
    return c;
}
