/*
 * Finds what a tap or the action key is aimed at and acts on it. A search collects the instances
 * under a point or in a rectangle, a priority list picks one type among them, and the first
 * instance of that type becomes the target. Acting on it takes the touch away from the joystick,
 * and some pick-ups give it back to a moving character. When the action key meets nothing that
 * settles the press, the item in the main hand decides: fish, till or swing.
 */
#include "crafting/find_target.hpp"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "crafting/gather_resource.hpp"
#include "crafting/interact_buttons.hpp"
#include "crafting/placed_objects.hpp"
#include "crafting/target_actions.hpp"
#include "creatures/creature_parent.hpp"
#include "creatures/player_attack.hpp"
#include "data/details.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/map_records.hpp"
#include "data/placed_objects.hpp"
#include "engine/collision.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "world/details.hpp"
#include "world/resources.hpp"

namespace {

using engine::runtime;

// The classes in the order the search walks them.
constexpr std::array<int, 5> class_order{kinds::obj_enemy_structure, kinds::obj_resource_parent,
                                         kinds::obj_detail_parent, kinds::obj_ground_item,
                                         kinds::obj_object_parent};

// Earlier entries win. A tap prefers an item on the ground, while the action key's rectangle puts
// it last, since that key does not pick items up. A type in neither list can't become a target.
constexpr std::array<int, 5> tap_priority{data::type_ground_item, data::type_placed_object, data::type_creature,
                                          data::type_detail, data::type_resource};
constexpr std::array<int, 5> probe_priority{data::type_placed_object, data::type_creature, data::type_detail,
                                            data::type_resource, data::type_ground_item};

constexpr int bones_detail = 2;
constexpr int strange_statue_object = 10;

// What a character says on picking up bones, one line chosen with equal chance; the empty one says
// nothing.
constexpr std::array<const char*, 9> bones_lines{
    "Poor little guy :(", "", "Why did I pick that up...", "...", "It just twitched...",
    "What is that smell", "Fluffy?", "Ewww ", "Gross "};

// The instance is borrowed from the runtime; the list of these lives only for one search.
struct Found {
    engine::Instance* inst;
    int type;
};

// Strictly inside the instance's image rectangle (its origin at its position).
bool under_point(const engine::Instance& inst, double px, double py) {
    const engine::SpriteInfo* s = engine::sprites().get(inst.sprite_index);
    if (!s) return false;
    // A sprite 32 wide with its origin at 16, drawn at x = 100 and scale 2, spans 68 to 132; a
    // point at exactly 68 misses.
    const double left = inst.x - s->xorigin * inst.image_xscale, top = inst.y - s->yorigin * inst.image_yscale;
    return px > left && px < left + s->width * inst.image_xscale && py > top && py < top + s->height * inst.image_yscale;
}

int type_of(const engine::Instance& inst) {
    const auto* thing = dynamic_cast<const MapThing*>(&inst);
    return thing ? thing->type : data::type_other;
}

// Two passes, coarse then precise, each over the five classes in order. A tap tests the image
// rectangle in both, so what lies under it is found twice; that changes no choice.
std::vector<Found> collect(double x1, double y1, double x2, double y2, int search_mode, const engine::Instance& player) {
    std::vector<Found> found;
    // Reach is measured from the character to the tapped point, not to the thing under it. Too far
    // gives an empty list, so the tap finds no target.
    if (search_mode == search_tap && engine::point_distance(x1, y1, player.x, player.y) > tap_reach_px) return found;
    for (bool precise : {false, true}) {
        // The order of this list matters: scr_find_target takes the first entry of the chosen
        // type, so a hit from the coarse pass comes before one from the precise pass.
        for (int kind : class_order) {
            if (search_mode == search_tap) {
                for (engine::Instance* inst : runtime().all(kind))
                    if (under_point(*inst, x1, y1)) found.push_back({inst, type_of(*inst)});
            } else {
                for (engine::Instance* inst : engine::collision_rectangle_list(x1, y1, x2, y2, kind, precise))
                    found.push_back({inst, type_of(*inst)});
            }
        }
    }
    return found;
}

// A standing character lets the touch go; a moving one keeps steering with it.
void hand_back_touch(const engine::Instance& player, int held_touch) {
    // held_touch is the value scr_find_target read before it set stick_active to -1; at speed 0
    // the stick is left at -1.
    if (player.speed() > 0)
        if (auto* stick = runtime().first<obj_joystick>()) stick->stick_active = held_touch;
}

// The touch is handed back before the wait is tested, so a moving character goes on steering even
// when the pick-up has to wait. Setting pickup_wait here blocks further calls until other code
// clears it to 0.
void call_ground_item(obj_ground_item& item, const engine::Instance& player, int held_touch) {
    Globals& g = globals();
    if (engine::distance_to_object(item, player) >= pickup_reach_px) return;
    hand_back_touch(player, held_touch);
    if (g.pickup_wait != 0) return;
    item.activated = 1;
    g.pickup_wait = 1;
}

// A resource whose record opens no menu is gathered at once, unless a gathering already runs. The
// others get a menu built from six consecutive record fields, starting at menu_options.
void act_on_resource(obj_resource_parent& resource) {
    if (resource.resource_data[data::md::tap_opens_menu].real() == 0) {
        if (runtime().count<obj_gather_resource>() > 0)
            scr_speech_bubble("I can't do that yet!", speaker_player, color_banner_plain, 0);
        else
            start_gathering(resource.object_data);
        return;
    }
    std::array<int, 6> options{};
    for (int i = 0; i < 6; ++i) options[static_cast<std::size_t>(i)] = resource.resource_data[data::md::menu_options + i].whole();
    scr_create_interact(resource.id(), options, static_cast<int>(resource.cell(od::cell_state)),
                        resource.resource_data[data::md::display_name].text());
}

void act_on_placed_object(obj_object_parent& object) {
    const double state = object.cell(od::cell_state);
    // The statue is exempt from the state test below and its menu is opened with state 0, whatever
    // its cell holds.
    const bool statue = object.cell(od::record_index) == strange_statue_object;
    if (!statue && state >= data::object_no_menu) return;
    std::array<int, 6> options{};
    for (int i = 0; i < 6; ++i) options[static_cast<std::size_t>(i)] = object.instance_data[data::md::menu_options + i].whole();
    scr_create_interact(object.id(), options, statue ? 0 : static_cast<int>(state),
                        object.instance_data[data::md::display_name].text());
}

// True when the detail ends the search: a pick-up detail already taken, or one taken now.
bool act_on_detail(obj_detail_parent& detail, int target_mode, const engine::Instance& player, int held_touch) {
    if (detail.detail_data[data::md::spawn_object].whole() != kinds::obj_detail_map_item) return false;
    // A detail already taken still ends the search, so the action key does not go on to swing at
    // it.
    if (detail.activated == 1) return true;
    // Only a tap takes the item. A detail at exactly pickup_reach_px can be taken, whereas a
    // ground item at that distance is refused.
    if (target_mode != target_mode_tap || engine::distance_to_object(detail, player) > pickup_reach_px) return false;
    const double item = detail.detail_data[data::dtl::pickup_item].real();
    const double count = detail.detail_data[data::dtl::pickup_count].real();
    // Room is tested before anything is said or handed over, so a refusal leaves the detail in
    // place for a later tap.
    if (scr_can_pickup_item(item, count) != 1) return false;
    if (detail.cell(od::record_index) == bones_detail)
        scr_speech_bubble(bones_lines[static_cast<std::size_t>(engine::random_int(bones_lines.size() - 1))],
                          speaker_player, color_banner_plain, 0);
    hand_back_touch(player, held_touch);
    const data::ItemRecord* record = data::item_record(static_cast<int>(item));
    item_handle_pickup(item, count, record ? record->max_durability : 0);
    // Set once the item has been handed over; the test near the top then keeps a second tap from
    // giving it again.
    detail.activated = 1;
    return true;
}

// Gives -1 when the slot's item number is not above 0 or has no record, so fallback goes straight
// to the swing.
int main_hand_type() {
    const engine::Value& hand = globals().plr_eq[static_cast<std::size_t>(data::slot_main_hand)];
    const data::ItemRecord* record = hand[0].real() > 0 ? data::item_record(hand[0].whole()) : nullptr;
    return record ? record->type : -1;
}

// The action key found nothing to act on: the tool in hand decides.
void fallback(double x1, double y1) {
    // Each tool returns only if it did its work: a rod without a fishing spot, or a hoe on ground
    // that can't be tilled, ends in a swing at no particular creature. The hoe works on the tile
    // under the rectangle's first corner, which lies at the character and not at the far end.
    const int type = main_hand_type();
    if (type == data::item_type_fishing && find_fishing_spot() == 1) return;
    if (type == data::item_type_hoe) {
        if (const auto tile = terrain_cell_under(x1, y1); tile && scr_handle_farm_dirt(tile->first, tile->second) == 1)
            return;
    }
    attack_enemy(engine::noone, -1);
}

}  // namespace

// Priority is the outer loop, so the order of the found types does not matter. With a resource and
// a ground item found, a tap gives the ground item and the rectangle search the resource; with
// nothing listed the result is -1.
int chosen_type(std::span<const int> found_types, int search_mode) {
    const auto& priority = search_mode == search_tap ? tap_priority : probe_priority;
    for (int type : priority)
        for (int found : found_types)
            if (found == type) return type;
    return -1;
}

// Returns the target's id even when acting on it was refused, and noone when there is no character
// or no target. A caller can't tell from the id whether anything happened.
engine::InstanceId scr_find_target(double x1, double y1, double x2, double y2, int target_type, int search_mode,
                                   int target_mode) {
    const engine::Instance* player = runtime().first(kinds::obj_player);
    if (!player) return engine::noone;
    const bool action = target_mode == target_mode_action;
    const std::vector<Found> found = collect(x1, y1, x2, y2, search_mode, *player);
    std::vector<int> types;
    types.reserve(found.size());
    for (const Found& f : found) types.push_back(f.type);
    const int type = chosen_type(types, search_mode);

    engine::Instance* target = nullptr;
    for (const Found& f : found)
        if (f.type == type) {
            target = f.inst;
            break;
        }
    if (!target) {
        // This path leaves the joystick and mouse_action untouched, so a tap on empty ground can
        // still steer.
        if (action) fallback(x1, y1);
        return engine::noone;
    }

    // The touch now belongs to the target. Its old value is kept for hand_back_touch; -1 stands
    // for no touch when there is no joystick.
    int held_touch = -1;
    if (auto* stick = runtime().first<obj_joystick>()) {
        held_touch = stick->stick_active;
        stick->stick_active = -1;
    }
    globals().mouse_action = 1;

    switch (type) {
        case data::type_resource:
            if (auto* resource = dynamic_cast<obj_resource_parent*>(target)) act_on_resource(*resource);
            return target->id();
        case data::type_creature:
            // A tap on a creature only returns its id; the attack from here needs the action key.
            if (action) attack_enemy(target->id(), -1);
            return target->id();
        case data::type_ground_item:
            if (auto* item = dynamic_cast<obj_ground_item*>(target); item && !action)
                call_ground_item(*item, *player, held_touch);
            break;
        case data::type_detail:
            if (auto* detail = dynamic_cast<obj_detail_parent*>(target);
                detail && act_on_detail(*detail, target_mode, *player, held_touch))
                return target->id();
            break;
        case data::type_placed_object:
            if (auto* object = dynamic_cast<obj_object_parent*>(target)) act_on_placed_object(*object);
            break;
        default:
            break;
    }
    // Reached by the cases that break instead of returning. For a ground item, or a detail that
    // was not taken, the action key still gets to use the tool in hand.
    if (action) fallback(x1, y1);
    return target->id();
}

// For a character at (100, 100), facing 0 gives (100, 92) to (140, 104) and facing 4 gives (100,
// 92) to (70, 100). The corners are not sorted: the first one stays near the character, and
// fallback relies on that for the hoe. Any other facing gives a rectangle without area at the
// character's position.
ProbeRect discover_rectangle(double x, double y, int facing) {
    switch (facing) {
        case 0: return {x, y - 8, x + 40, y + 4};
        case 2: return {x - 5, y, x + 5, y - 30};
        case 4: return {x, y - 8, x - 30, y};
        case 6: return {x - 5, y, x + 5, y + 30};
        default: return {x, y, x, y};
    }
}

// The search acts on what it finds, so this call is the whole action and not just a probe; the id
// it returns is dropped and the rectangle goes back to the caller.
ProbeRect object_discover(const engine::Instance& player, int facing) {
    const ProbeRect r = discover_rectangle(player.x, player.y, facing);
    scr_find_target(r.x1, r.y1, r.x2, r.y2, 0, search_rectangle, target_mode_action);
    return r;
}

std::optional<std::pair<int, int>> terrain_cell_under(double x, double y) {
    // NaN and infinity are turned away first, because converting them to int is undefined.
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    const Globals& g = globals();
    // Rounding down, not toward zero, matters left of and above the map: with 64-px tiles x = -10
    // becomes -1 and is refused, where a plain cast would make it tile 0.
    const double tx = std::floor(x / g.tile_size), ty = std::floor(y / g.tile_size);
    const engine::Grid<double>& grid = g.terrain_grid;
    // The range is tested while the values are still doubles, so a huge coordinate is refused
    // before the cast could overflow.
    if (tx < 0 || ty < 0 || tx >= grid.width() || ty >= grid.height()) return std::nullopt;
    return std::pair{static_cast<int>(tx), static_cast<int>(ty)};
}
