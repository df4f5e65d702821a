/*
 * Runs the night's creatures from a spawner that acts on darkness and two timers. Each step first
 * matches the global spawn_list to living creatures, then arms the timers: one adds a batch around
 * the player, the other sends every linked creature after the player. At dawn the creatures are
 * switched to fading out and the list is emptied. An entry finds its creature again by the
 * position saved in it, so the relinking has to come before the rest of the step. A combat section
 * for the state dump is built here too.
 */
#include "creatures/night_spawner.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/inside_view.hpp"
#include "core/records.hpp"
#include "creatures/creature_parent.hpp"
#include "creatures/player_attack.hpp"
#include "creatures/projectiles.hpp"
#include "data/creatures.hpp"
#include "data/map_records.hpp"
#include "engine/collision.hpp"
#include "engine/dump.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "world/map_streaming.hpp"
#include "world/terrain_codes.hpp"

namespace {

using engine::runtime;
namespace ck = data::creature_kind;

constexpr double cell_px = 32;

// The test is a threshold, so a creature whose mode is numbered above spawn_fade_in counts as
// well.
bool night_creature(const obj_enemy_structure& c) {
    return c.has_records() && c.cell(od::fade_mode) >= data::spawn_fade_in;
}

// The 32-px cell a record stands on: its live position, or its cell corner when none is kept.
std::pair<int, int> record_cell(const engine::Value& record, int fallback_x, int fallback_y) {
    const double px = record[od::cell_pos_x].real(), py = record[od::cell_pos_y].real();
    // A position of exactly 0, 0 means that none was kept. Otherwise (100, 70) gives cell (3, 2),
    // and floor puts a position just below 0 in cell -1 where a bare cast would give 0.
    if (px == 0 && py == 0) return {fallback_x, fallback_y};
    return {static_cast<int>(std::floor(px / cell_px)), static_cast<int>(std::floor(py / cell_px))};
}

// The fallback of -1 is how creature_for_entry recognises an entry without a position.
std::pair<int, int> entry_cell(const engine::Value& entry) {
    return record_cell(entry, -1, -1);
}

bool claimed(const std::vector<engine::InstanceId>& taken, engine::InstanceId id) {
    return std::find(taken.begin(), taken.end(), id) != taken.end();
}

// A night creature of the entry's cell that no earlier entry holds: a live one first, else one
// whose record lies in or next to that cell, which is brought to life for it.
obj_enemy_structure* creature_for_entry(const engine::Value& entry, const std::vector<engine::InstanceId>& taken) {
    const auto cell = entry_cell(entry);
    // An entry that never kept a position (none the spawner makes) can only go by its kind.
    const bool placed = cell.first >= 0;
    for (engine::Instance* inst : runtime().all(kinds::obj_enemy_structure)) {
        auto* c = static_cast<obj_enemy_structure*>(inst);
        if (!night_creature(*c) || claimed(taken, c->id())) continue;
        if (placed ? record_cell(c->object_data, c->grid_x, c->grid_y) == cell
                   : c->cell(od::record_index) == entry[od::record_index].real())
            return c;
    }
    if (!placed) return nullptr;
    Globals& g = globals();
    // Walks the 3 by 3 block row by row: k = 5 gives the offset (1, 0). The neighbours matter
    // because a creature can have walked out of the cell that holds its record.
    for (int k = 0; k < 9; ++k) {
        const int cx = cell.first - 1 + k % 3, cy = cell.second - 1 + k / 3;
        if (!g.resource_grid.inside(cx, cy)) continue;
        const engine::Value& record = g.resource_grid.get(cx, cy);
        if (!data::cell_holds_thing(record) || record[od::cell_kind].whole() != data::kind_creature) continue;
        if (record[od::fade_mode].real() < data::spawn_fade_in || record_cell(record, cx, cy) != cell) continue;
        // A record whose creature is alive was already considered in the loop above; adding it
        // again would make a second creature for one record.
        if (runtime().exists(record[od::live_instance].whole())) continue;
        scr_add_resource(cx, cy);
        if (auto* c = creature_of_record(g.resource_grid.get(cx, cy)); c && !claimed(taken, c->id())) return c;
    }
    return nullptr;
}

// Works by exclusion: a code of 0 or more that is not named here counts as open land.
bool open_land(double terrain) {
    return terrain != terrain_lava && terrain != terrain_shallow_water && terrain != terrain_deep_water &&
           terrain != terrain_cave_water && terrain != terrain_cave_wall && terrain >= 0;
}

}  // namespace

// Entries are served in list order, and taken keeps two of them from sharing a creature: the first
// keeps it, the second is unlinked and searches for another. An entry that finds none stays in the
// list and still counts towards the spawn limit.
void relink_spawn_list() {
    std::vector<engine::InstanceId> taken;
    for (engine::Value& entry : globals().spawn_list) {
        // The length test protects the field accesses that follow from rows too short to hold
        // them.
        if (!entry.is_row() || entry.size() <= od::fade_mode) continue;
        obj_enemy_structure* c = creature_of_record(entry);
        if (!c || !night_creature(*c) || claimed(taken, c->id())) {
            entry[od::live_instance] = engine::noone;
            c = creature_for_entry(entry, taken);
        }
        if (!c) continue;
        taken.push_back(c->id());
        entry[od::live_instance] = c->id();
        // Refreshing the position on every pass keeps the entry close to its creature, which is
        // what creature_for_entry searches by once the link is lost.
        entry[od::cell_pos_x] = c->x;
        entry[od::cell_pos_y] = c->y;
    }
}

// The limit is inclusive: at exactly ghost_nights the picks are still all ghosts. Both lists have
// seven slots, so the same random index serves either.
std::array<int, 7> obj_spawn_phantoms::kinds_for(double nights_survived) {
    if (nights_survived <= ghost_nights) return {ck::ghost, ck::ghost, ck::ghost, ck::ghost, ck::ghost, ck::ghost, ck::ghost};
    return {ck::ghost, ck::butterfly, ck::rabbit, ck::bee, ck::bat, ck::spider, ck::sheep};
}

void obj_spawn_phantoms::on_create() {
    type = 0;
    visible = false;
    spawn_array = kinds_for(0);
}

void obj_spawn_phantoms::on_step() {
    Globals& g = globals();
    const engine::Instance* player = runtime().first(kinds::obj_player);
    if (!player) return;
    relink_spawn_list();
    const double darkness = world_darkness();
    if (darkness >= night_from) {
        // Armed only when idle; setting it on every step would keep pushing the chase back.
        if (!g.spawn_list.empty() && !timer_running(chase_timer_number))
            set_timer(chase_timer_number, static_cast<int>(chase_period_s * engine::room_speed));
        // The limit is checked when the timer is armed, not while a batch is being placed.
        if (static_cast<int>(g.spawn_list.size()) < spawn_ammount && !timer_running(spawn_timer_number)) {
            // With a spawn_timer of 10 the delay lies between -10 and 30 seconds; draws of 8 and 3
            // give 10 + 16 - 6 = 20. A result of 0 frames or less arms nothing, and the next step
            // draws again.
            const double delay = spawn_timer + 2 * engine::random_real(spawn_timer) - 2 * engine::random_real(spawn_timer);
            const int frames = static_cast<int>(std::lround(delay * engine::room_speed));
            if (frames > 0) set_timer(spawn_timer_number, frames);
        }
    } else {
        set_timer(spawn_timer_number, 0);
    }
    // While darkness is below night_from but still above dawn_at, no new batch is armed and the
    // creatures already out remain.
    if (darkness <= dawn_at && !g.spawn_list.empty()) {
        // Every night creature leaves, also one whose entry could not be linked after a load.
        for (engine::Instance* inst : runtime().all(kinds::obj_enemy_structure)) {
            auto* c = static_cast<obj_enemy_structure*>(inst);
            if (c->has_records() && c->cell(od::fade_mode) == data::spawn_fade_in) c->data(od::fade_mode) = data::spawn_fade_out;
        }
        // The emptied list keeps this block from running again until something new has spawned. A
        // chase timer that is still running then finds nothing to send.
        g.spawn_list.clear();
    }
}

void obj_spawn_phantoms::on_timer(int n) {
    if (n == chase_timer_number) {
        chase();
    } else if (n == spawn_timer_number) {
        if (const engine::Instance* player = runtime().first(kinds::obj_player)) spawn_batch(*player);
    }
}

// Each firing moves the chase origin to where the creature now stands, unlike scr_damage_npc,
// which uses the player's position. Entries without a living creature are passed over.
void obj_spawn_phantoms::chase() {
    const engine::Instance* player = runtime().first(kinds::obj_player);
    if (!player) return;
    for (const engine::Value& entry : globals().spawn_list) {
        obj_enemy_structure* c = creature_of_record(entry);
        if (!c || !c->has_records()) continue;
        c->set_target(player->id());
        c->data(od::target_distance) = engine::point_distance(c->x, c->y, player->x, player->y);
        c->set_activity(data::activity_alerted);
        c->data(od::chase_origin_x) = c->x;
        c->data(od::chase_origin_y) = c->y;
        c->state = data::ai_chase;
    }
}

bool obj_spawn_phantoms::cell_qualifies(int cx, int cy) const {
    const Globals& g = globals();
    // The resource grid has two cells per world unit along each axis, so a world_width of 100
    // allows cx from 0 to 199.
    if (cx < 0 || cy < 0 || cx >= 2 * g.world_width || cy >= 2 * g.world_height || !g.resource_grid.inside(cx, cy))
        return false;
    const engine::Value& record = g.resource_grid.get(cx, cy);
    if (!record.is_row() || record.size() <= od::live_instance) return false;
    // A free cell has neither a kind number nor a live instance; either one alone rules it out.
    if (record[od::record_index].real() > 0 || record[od::live_instance].whole() != engine::noone) return false;
    // Never where the player would see it appear, in water or lava, or inside something solid.
    const double px = cx * cell_px, py = cy * cell_px;
    if (scr_inside_view(px, py) == 1) return false;
    // Terrain has its own tile size, so the lookup goes through pixels: cell 5 starts at 160 px,
    // which is tile 2 if tiles are 64 px.
    if (!open_land(g.terrain_grid.get(static_cast<int>(px / g.tile_size), static_cast<int>(py / g.tile_size))))
        return false;
    // Asks for instances of every kind at the cell's corner, but only solid ones block the spawn.
    for (const engine::Instance* other : engine::collision_point_list(px, py, engine::Instance::kind_id, false))
        if (other->solid) return false;
    return true;
}

void obj_spawn_phantoms::spawn_batch(const engine::Instance& player) {
    Globals& g = globals();
    const int px = static_cast<int>(std::ceil(player.x / cell_px));
    const int py = static_cast<int>(std::ceil(player.y / cell_px));
    spawn_array = kinds_for(g.statistics[st::nights_survived].real());
    const int count = 1 + engine::random_int(spawn_ammount);
    // The bound is inclusive and a success costs two attempts. With count 3, attempts 0 to 3 are
    // open, and successes at 0 and 2 use them up, so at most two creatures appear.
    for (int attempt = 0; attempt <= count; ++attempt) {
        // Subtracting two draws gives an offset on either side of the player that favours short
        // distances: 7 and 2 give +5. The limit along each axis is enemy_range.
        const int a = engine::random_int(enemy_range), b = engine::random_int(enemy_range);
        const int c = engine::random_int(enemy_range), d = engine::random_int(enemy_range);
        const int cx = px + a - b, cy = py + c - d;
        if (!cell_qualifies(cx, cy)) continue;
        const int kind = spawn_array[static_cast<std::size_t>(engine::random_int(spawn_types))];
        // The template has to be in the cell before scr_add_resource, which makes the creature
        // from what the cell holds.
        g.resource_grid.set(cx, cy, data::scr_npc_template(kind));
        scr_add_resource(cx, cy);
        engine::Value* cell = g.resource_grid.at(cx, cy);
        obj_enemy_structure* creature = cell ? creature_of_record(*cell) : nullptr;
        if (!creature) continue;
        (*cell)[od::fade_mode] = data::spawn_fade_in;
        // relink_spawn_list accepts only creatures whose own record carries this mode, and the
        // dawn step looks for it there too. It is set before the cell goes into the list, so the
        // entry carries it as well.
        creature->data(od::fade_mode) = data::spawn_fade_in;
        g.spawn_list.push_back(*cell);
        // A spawn uses up the next attempt too.
        ++attempt;
    }
}

void register_night_spawner_kind() {
    runtime().register_kind<obj_spawn_phantoms>();
}

// ---- the harness's view of the fighting ----

namespace {

// Reads the state without changing it. With no attack under way, attack is null; a list entry
// without a living creature is still reported, with noone and a fade mode of 0.
nlohmann::json combat_section() {
    const Globals& g = globals();
    engine::Runtime& rt = runtime();
    nlohmann::json attack = nullptr;
    if (const auto* a = rt.first<obj_handle_attack>())
        attack = {{"weapon_type", a->weapon_type}, {"projectile", a->projectile}, {"distance", a->distance}};
    nlohmann::json arrows = nlohmann::json::array();
    for (engine::Instance* inst : rt.all(kinds::obj_arrow)) {
        const auto* a = static_cast<const obj_arrow*>(inst);
        arrows.push_back({{"x", a->x}, {"y", a->y}, {"state", a->state}, {"stuck_in", a->inst}});
    }
    nlohmann::json listed = nlohmann::json::array();
    for (const engine::Value& entry : g.spawn_list) {
        const obj_enemy_structure* c = creature_of_record(entry);
        listed.push_back({{"kind", entry.is_row() ? entry[od::record_index].real() : 0.0},
                          {"creature", c ? c->id() : engine::noone},
                          {"fade_mode", c ? c->cell(od::fade_mode) : 0.0}});
    }
    return {{"nights_survived", g.statistics[st::nights_survived].real()},
            {"creatures_killed", g.statistics[st::creatures_killed].real()},
            {"darkness", world_darkness()},
            {"action_active", g.action_active},
            {"action_wait", g.action_wait},
            {"bounce_cooldown", g.bounce_cooldown},
            {"damage_list", g.damage_list},
            {"attack", attack},
            {"arrows", arrows},
            {"bombs", rt.count<obj_grenade>()},
            {"spawner", rt.count<obj_spawn_phantoms>()},
            {"spawn_list", listed}};
}

}  // namespace

void register_combat_dump() {
    engine::add_dump_section("combat", combat_section);
}
