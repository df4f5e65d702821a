/*
 * Carries arrows and bombs from the shooter to what they hit, and finds and takes the ammunition
 * for them. Both work in two stages: creation sets a one-step timer, scr_create_projectile then
 * fills in the range (and an arrow's ammo), and launch combines these with where the player faces
 * at that moment. After that each projectile checks for its own end every step and hands its
 * damage to attack_enemy. Looking for ammunition and taking it are separate calls that have to
 * search in the same order, hands before inventory.
 */
#include "creatures/projectiles.hpp"

#include <array>
#include <cmath>

#include "core/action_controls.hpp"
#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/player_animation.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "creatures/combat_effects.hpp"
#include "creatures/creature_parent.hpp"
#include "creatures/player_attack.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/sound_ids.hpp"
#include "data/sprite_ids.hpp"
#include "engine/collision.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "interface/feedback_color.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "items/equipment.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "world/terrain_codes.hpp"

namespace {

using engine::runtime;

constexpr double no_ammo_bubble_s = 2;
constexpr double body_origin_y_px = 60;  // the body image's origin, as obj_player keeps it
// The order matters: wherever both hands hold fitting ammunition, the main hand's is used first.
constexpr std::array<int, 2> hand_slots{data::slot_main_hand, data::slot_off_hand};
constexpr std::array<int, 3> arrow_hit_sounds{snd::arrow_hit_1, snd::arrow_hit_2, snd::arrow_hit_3};

engine::Instance* the_player() {
    return runtime().first(kinds::obj_player);
}

// The character's facing; a stand-in of another class faces where it heads.
int facing_of(const engine::Instance& player) {
    const obj_player* p = as_player(&player);
    return p ? p->round_dir : scr_round_dir(player.direction());
}

// Half the vertical origin of the character's body image.
double body_raise(const engine::Instance& player) {
    const obj_player* p = as_player(&player);
    return (p ? p->y_offset : body_origin_y_px) / 2;
}

engine::Value& slot_row(int slot) {
    return globals().plr_eq[static_cast<std::size_t>(slot)];
}

const data::ItemRecord* main_hand_record() {
    const engine::Value& hand = slot_row(data::slot_main_hand);
    return hand[0].real() > 0 ? data::item_record(hand[0].whole()) : nullptr;
}

bool accepted(const data::ItemRecord& weapon, double item) {
    if (item <= 0) return false;
    // Entries of 0 or less in ammo_items are unused places and match nothing.
    for (int id : weapon.ammo_items)
        if (id > 0 && id == item) return true;
    return false;
}

// The hand slot holding that ammunition, -1 when neither does.
int hand_holding(double ammo) {
    for (int slot : hand_slots)
        if (ammo > 0 && slot_row(slot)[0].real() == ammo) return slot;
    return -1;
}

void take_from_hand(int slot) {
    engine::Value& row = slot_row(slot);
    row[1] = row[1].real() - 1;
    // The slot is cleared through unequip_item once the count runs out, so no row is left holding
    // an item with a count of zero.
    if (row[1].real() <= 0) unequip_item(slot, 1);
}

void play_arrow_hit() {
    // The upper bound of random_int is included, hence size - 1: with three sounds it draws 0, 1
    // or 2.
    src_sound_add(arrow_hit_sounds[static_cast<std::size_t>(engine::random_int(arrow_hit_sounds.size() - 1))], 0, 0, 1,
                  obj_sound_controller::channel_effects);
}

// Half the vertical origin of the shooter's image: the player's body is drawn from its own offsets.
double raise_of(const engine::Instance& shooter) {
    if (shooter.is_a(kinds::obj_player)) return body_raise(shooter);
    const engine::SpriteInfo* s = engine::sprites().get(shooter.sprite_index);
    return s ? s->yorigin / 2.0 : 0;
}

}  // namespace

// Answers with the item id of the ammunition the weapon would use, 0 for none, and takes nothing.
// Accepted ammunition in a hand goes before the inventory, where the order of ammo_items decides.
double scr_handle_ammo(double weapon) {
    const data::ItemRecord* record = data::item_record(static_cast<int>(weapon));
    if (!record) return 0;
    for (int slot : hand_slots)
        if (accepted(*record, slot_row(slot)[0].real())) return slot_row(slot)[0].real();
    for (int id : record->ammo_items)
        if (id > 0 && inventory_number(id) >= 1) return id;
    return 0;
}

// Repeats the search of scr_handle_ammo step by step, so that the piece taken is of the kind just
// reported. A change to the order in one needs the same change in the other.
void scr_remove_ammo(double weapon) {
    const data::ItemRecord* record = data::item_record(static_cast<int>(weapon));
    if (!record) return;
    for (int slot : hand_slots)
        if (accepted(*record, slot_row(slot)[0].real())) return take_from_hand(slot);
    for (int id : record->ammo_items)
        if (id > 0 && inventory_number(id) >= 1) {
            inventory_delete(id, 1);
            return;
        }
}

// Unlike scr_remove_ammo this takes one exact kind, whatever the weapon accepts, and reports
// whether a piece was really taken.
bool take_ammunition(double ammo) {
    if (ammo <= 0) return false;
    if (const int slot = hand_holding(ammo); slot >= 0) {
        take_from_hand(slot);
        return true;
    }
    return inventory_delete(ammo, 1) == 1;
}

double scr_ammo_check() {
    const data::ItemRecord* weapon = main_hand_record();
    // 1 stands for "no ammunition needed", not for an item id; callers test only whether the
    // answer is above 0.
    if (!weapon || !weapon->uses_ammo) return 1;
    const double ammo = scr_handle_ammo(weapon->self_id);
    if (ammo <= 0) {
        scr_speech_bubble("I dont have any ammo", speaker_player, color_banner_plain, no_ammo_bubble_s);
        player_back_swing();
        // A refused shot starts no attack that could tidy up after it, so the pose and the acting
        // flag are reset here.
        globals().player_array[pa::action_flags][af::is_acting] = 0;
    }
    return ammo;
}

void scr_create_projectile(const engine::Instance& shooter, double range, int kind, double ammo) {
    const double x = shooter.x, y = shooter.y - raise_of(shooter);
    if (kind == projectile_arrow) {
        auto* arrow = runtime().create<obj_arrow>(x, y);
        // These are set after on_create has run, and launch reads them one step later.
        arrow->range = range;
        arrow->ammo = ammo;
    } else if (kind == projectile_bomb) {
        auto* bomb = runtime().create<obj_grenade>(x, y);
        bomb->range = range;
    }
}

// ---- the arrow ----

void obj_arrow::on_create() {
    state = arrow_flying;
    traveled = 0;
    sprite_index = spr::arrow;
    image_index = 0;
    image_speed = 0;
    depth = -y;
    // With its button gone the charging attack ends too, so whoever creates an arrow must have
    // finished with that attack.
    for (engine::Instance* button : runtime().all(kinds::obj_cancel_button)) runtime().destroy(button);
    // The one-step delay gives scr_create_projectile time to fill in range and ammo.
    set_timer(launch_timer, 1);
}

void obj_arrow::on_timer(int n) {
    if (n == launch_timer) launch();
}

void obj_arrow::launch() {
    const engine::Instance* p = the_player();
    if (!p) {
        runtime().destroy(this);
        return;
    }
    // Facings count eighths of a turn, so facing 2 flies at 90 degrees. A longer charge gives a
    // faster arrow, and through the speed test in on_end_step also a longer flight.
    motion_set(facing_of(*p) * 45.0, range * speed_per_range);
    gravity = fall_per_frame;
    gravity_direction = 270;
    activated = 1;
    // Every shot takes the ammunition it flies with: the bow's own when a bow is in hand, else the
    // kind it was loosed with, so a hand changed in the last frame never shoots for free.
    const data::ItemRecord* weapon = main_hand_record();
    if (weapon && weapon->uses_ammo) {
        // The lookup is repeated because the hand may have changed since release. If the weapon
        // now finds nothing, the arrow is destroyed below without falling back on the kind it was
        // loosed with.
        ammo = scr_handle_ammo(weapon->self_id);
        if (ammo > 0) {
            scr_remove_ammo(weapon->self_id);
            return;
        }
    } else if (take_ammunition(ammo)) {
        return;
    }
    runtime().destroy(this);
}

void obj_arrow::land() {
    // The draw runs from 0 to break_one_in - 1 and only 0 breaks the arrow: with a value of 4,
    // three arrows in four could be picked up again.
    if (engine::random_int(break_one_in - 1) != 0) {
        const data::ItemRecord* record = data::item_record(static_cast<int>(ammo));
        if (record) add_ground_item(x, y, ammo, 1, record->max_durability, 0);
        play_arrow_hit();
    }
    runtime().destroy(this);
}

void obj_arrow::on_end_step() {
    image_angle = direction();
    if (activated != 1 || !the_player()) return;
    switch (state) {
        case arrow_flying: {
            ++traveled;
            // The flight lasts about as many steps as the arrow moves pixels per step, so a speed
            // of 10 covers roughly 10 * 10 px. The speed is read anew each time, and gravity
            // changes it on the way.
            if (traveled >= speed()) {
                state = arrow_landing;
                return;
            }
            engine::Instance* hit = engine::collision_circle(x, y, hit_radius_px, kinds::obj_enemy_structure, false, this);
            if (!hit) return;
            play_arrow_hit();
            const engine::InstanceId id = hit->id();
            // -1 asks for damage rolled from the character's attack. The result is not looked at:
            // the arrow sticks even when no damage was dealt.
            attack_enemy(id, -1, BlowSource::arrow, ammo);
            // The id is kept instead of the pointer, so that later steps can find out whether the
            // creature still exists.
            inst = id;
            state = arrow_stuck;
            gravity = 0;
            set_speed(0);
            return;
        }
        case arrow_stuck: {
            const auto* creature = runtime().find<obj_enemy_structure>(inst);
            // Once the creature is dead or gone the arrow lands at the last place it was carried
            // to, and may drop there as an item.
            if (!creature || !creature->has_records() || creature->cell(od::current_health) <= 0) {
                state = arrow_landing;
                return;
            }
            x = creature->x;
            y = creature->y;
            // Keeps image_angle at 0 from the next step on, since it is copied from the direction
            // above.
            set_direction(0);
            return;
        }
        default: land(); return;
    }
}

// ---- the bomb ----

double bomb_vertical_speed(int facing, double t) {
    // Here ^ flips the bit worth 2 in the whole part of t: 5.8 becomes 5 and then 7, while 6
    // becomes 4. For a throw to the left t is negative, and -5 becomes -7, so v already points up
    // the screen and is not negated.
    const long flipped = static_cast<long>(std::trunc(t)) ^ 2L;
    const double v = obj_grenade::fall_per_frame * static_cast<double>(flipped);
    return facing == facing_right || facing == facing_up ? -v : v;
}

void obj_grenade::on_create() {
    type = 3;
    activated = 0;
    sprite_index = spr::item_small_bomb;
    image_speed = 0;
    image_xscale = image_yscale = 0.5;
    set_timer(launch_timer, 1);
}

void obj_grenade::on_timer(int n) {
    if (n == launch_timer) launch();
}

void obj_grenade::launch() {
    engine::Instance* p = the_player();
    if (!p) {
        runtime().destroy(this);
        return;
    }
    // Half the charge counts, with least_range as the floor: a full 50 becomes 25 unless the floor
    // is higher.
    range = std::max(least_range, range / 2);
    // The throw starts from where the player stands now, not from where the bomb was created a
    // step earlier.
    x = p->x;
    y = p->y - body_raise(*p);
    const int f = scr_round_dir(p->direction());
    round_dir = f;
    const double reach = engine::round(range * px_per_range);
    point_x = x, point_y = y;
    if (f == facing_right) point_x = x + reach;
    else if (f == facing_up) point_y = y - reach;
    else if (f == facing_left) point_x = x - reach;
    else point_y = y + reach;
    distance_to_target = engine::point_distance(x, y, point_x, point_y);
    halfway_point = distance_to_target / 2;
    const bool sideways = f == facing_right || f == facing_left;
    // Only sideways throws rise and fall in an arc. Throws up or down keep a steady speed, since a
    // pull along their own path would change when they arrive.
    gravity = sideways ? fall_per_frame : 0;
    gravity_direction = 270;
    const double h = f == facing_right ? side_speed : f == facing_left ? -side_speed : 0;
    // Negative for a throw to the left; bomb_vertical_speed relies on that sign.
    time_until_halfway_point = halfway_point / (f == facing_left ? -side_speed : side_speed);
    set_hspeed(h);
    set_vspeed(bomb_vertical_speed(f, time_until_halfway_point));
    globals().player_array[pa::action_flags][af::is_acting] = 1;
    if (obj_player* body = as_player(p)) scr_player_handle_sprite(*body, true);
    throw_direction = f;
    // Set last, because on_step tests for arrival as soon as this is 1 and needs the target point
    // and throw_direction by then.
    activated = 1;
}

bool obj_grenade::reached() const {
    // Only the axis of the throw is tested, so the arc of a sideways throw does not matter. The
    // comparisons allow for a step that carries the bomb past the point.
    switch (throw_direction) {
        case facing_right: return x >= point_x;
        case facing_up: return y <= point_y;
        case facing_left: return x <= point_x;
        default: return y >= point_y;
    }
}

void obj_grenade::on_step() {
    depth = -y;
    if (activated == 1 && reached()) explode();
}

void obj_grenade::explode() {
    Globals& g = globals();
    // Rounding picks the nearest grid index: with 32-px tiles an x of 100 gives 3.125 and column
    // 3, an x of 120 gives 3.75 and column 4.
    const double terrain = g.terrain_grid.get(static_cast<int>(engine::round(x / g.tile_size)),
                                              static_cast<int>(engine::round(y / g.tile_size)));
    // The position is copied first because the bomb is destroyed before the effects and the blows
    // that need it.
    const double bx = x, by = y;
    runtime().destroy(this);
    if (terrain == terrain_shallow_water || terrain == terrain_deep_water) {
        scr_text_log_add("The bomb hits the water and fizzlez out...", font_default_tiny, color_neutral);
        return;
    }
    runtime().create<obj_explosion_4>(bx, by);
    runtime().create<obj_scorch_marks>(bx, by);
    // This also gathers explosions still present from earlier bombs. Being near any one of them
    // puts a creature in reach, while its damage depends on the distance to this bomb alone.
    const std::vector<engine::Instance*> explosions = runtime().all(kinds::obj_explosion_4);
    for (engine::Instance* inst : runtime().all(kinds::obj_enemy_structure)) {
        bool in_reach = false;
        for (const engine::Instance* e : explosions)
            if (engine::point_distance(e->x, e->y, inst->x, inst->y) <= blast_reach_px) in_reach = true;
        if (!in_reach) continue;
        const double damage =
            engine::point_distance(bx, by, inst->x, inst->y) <= blast_core_px ? core_damage : edge_damage;
        attack_enemy(inst->id(), damage, BlowSource::blast);
    }
}

void register_projectile_kinds() {
    engine::Runtime& rt = runtime();
    rt.register_kind<obj_arrow>();
    rt.register_kind<obj_grenade>();
}
