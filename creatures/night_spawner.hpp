#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"

// The night spawner, one per map, made on entering a map with the other in-game singletons. While
// the world is dark it brings night creatures to life on spent loose-item cells around the player
// (out of view, on open land), up to two listed at a time, and points every listed one at the
// player each second; at dawn they fade out and the list is emptied. The list (spawn_list) holds a
// copy of each night creature's cell record; it is saved with the player file, so its instance ids
// mean nothing after a load: the spawner links each entry to its creature by the cell the creature
// stands on, which it keeps up to date in the entry.
class obj_spawn_phantoms : public engine::Instance {
    ENGINE_KIND(obj_spawn_phantoms, engine::Instance, kinds::obj_spawn_phantoms)
public:
    static constexpr int spawn_timer_number = 0;
    static constexpr int chase_timer_number = 1;
    static constexpr double night_from = 0.75;  // darkness at which batches run
    static constexpr double dawn_at = 0.65;     // darkness at which the night creatures leave
    static constexpr double chase_period_s = 1;
    static constexpr int ghost_nights = 5;      // nights survived with nothing but ghosts

    int type = 0;
    int enemy_range = 60;  // 32-px cells from the player on each axis
    double spawn_timer = 1;  // seconds
    int spawn_ammount = 2;
    int spawn_types = 6;
    std::array<int, 7> spawn_array{};

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}

    // One batch of spawns round the player.
    void spawn_batch(const engine::Instance& player);
    // Points every listed night creature at the player.
    void chase();
    // The kind table for that many nights survived.
    static std::array<int, 7> kinds_for(double nights_survived);

private:
    bool cell_qualifies(int cx, int cy) const;
};

// Links every spawn_list entry that names no live night creature to the night creature standing on
// its cell, and writes each linked creature's position into its entry.
void relink_spawn_list();

void register_night_spawner_kind();
// The "combat" section of the state dump: the counters, the running attack, arrows and bombs in
// flight, and the night list.
void register_combat_dump();
