/*
 * Carries out what using an item at a point in the room does. item_use looks up the item's steps
 * in step_table and runs them in order; the step functions here check their own conditions and
 * spend a unit only after the effect took place. New objects and creatures go through place_new,
 * which writes the record into the resource grid and builds its instance, while the fire, ladder,
 * pot and build steps act on the nearest instance of a kind. Once the steps have run, the placing
 * mode and its buttons are closed, whether or not a step succeeded.
 */
#include "items/item_use.hpp"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "crafting/cooking.hpp"
#include "crafting/farming.hpp"
#include "crafting/fires.hpp"
#include "crafting/fishing.hpp"
#include "crafting/placed_objects.hpp"
#include "data/creatures.hpp"
#include "data/items.hpp"
#include "data/kind_numbers.hpp"
#include "data/map_records.hpp"
#include "data/placed_objects.hpp"
#include "data/sound_ids.hpp"
#include "engine/collision.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/tiles.hpp"
#include "interface/action_bubble.hpp"
#include "interface/action_text.hpp"
#include "interface/feedback_color.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "items/durability.hpp"
#include "items/inventory.hpp"
#include "world/map_streaming.hpp"
#include "world/passages.hpp"
#include "world/terrain_codes.hpp"
#include "world/wall_pieces.hpp"

namespace {

using engine::runtime;

// A resource cell is half as wide as a terrain tile, so the two grids number the same point
// differently: x = 200 is cell column 6 but terrain column 3.
constexpr double cell_px = 32;
constexpr double terrain_px = 64;
constexpr double light_reach_px = 75;
constexpr double fuel_reach_px = 50;
constexpr double ladder_reach_px = 50;
constexpr double ladder_near_px = 75;
constexpr double pot_reach_px = 150;
constexpr double build_reach_px = 75;
constexpr double fuel_per_plank = 0.5;
constexpr double part_bubble_s = 1;
constexpr int raft_item = 131;
constexpr int shovel_item = 113;

// Rows with fewer than three steps are filled up with default ones, which item_use_steps drops by
// their type 0, so a real step needs a type other than 0.
struct ItemSteps {
    int item;
    std::array<UseStep, 3> steps;
};

// Items not listed have no steps. The plank builds a bed before it feeds a fire, and only then a
// well, so that one plank never does two things.
constexpr std::array<ItemSteps, 28> step_table{{
    {3, {{{use::plant, kinds::none}}}},
    {65, {{{use::plant, kinds::none}}}},
    {66, {{{use::plant, kinds::none}}}},
    {67, {{{use::plant, kinds::none}}}},
    {68, {{{use::plant, kinds::none}}}},
    {99, {{{use::plant, kinds::none}}}},
    {25, {{{use::place_object, kinds::none}}}},
    {26, {{{use::place_object, kinds::none}}}},
    {27, {{{use::place_object, kinds::none}}}},
    {29, {{{use::place_object, kinds::none}}}},
    {34, {{{use::place_object, kinds::none}}}},
    {51, {{{use::place_object, kinds::none}}}},
    {82, {{{use::place_object, kinds::none}}}},
    {83, {{{use::place_object, kinds::none}}}},
    {114, {{{use::place_object, kinds::none}}}},
    {116, {{{use::place_object, kinds::none}}}},
    {131, {{{use::place_object, kinds::none}}}},
    {121, {{{use::place_object_anywhere, kinds::none}}}},
    {115, {{{use::place_creature, kinds::none}}}},
    {10, {{{use::light_fire, kinds::obj_campfire}}}},
    {11, {{{use::cook, kinds::obj_campfire}}}},
    {78, {{{use::cook, kinds::obj_campfire}}}},
    {18, {{{use::ladder, kinds::obj_dungeon_entrance}}}},
    {28, {{{use::place_pot, kinds::obj_campfire}}}},
    {30,
     {{{use::add_build_part, kinds::obj_bed}, {use::add_fuel, kinds::obj_campfire}, {use::add_build_part, kinds::obj_well}}}},
    {75, {{{use::add_build_part, kinds::obj_well}}}},
    {76, {{{use::add_build_part, kinds::obj_well}}}},
    {113, {{{use::shovel, kinds::none}}}},
}};

// next also covers refusals, so a plank that fits no bed still reaches the fire step; stop ends
// the chain once a part has been fitted.
enum class StepEnd { next, stop };

void say(std::string_view text) {
    scr_speech_bubble(text, speaker_player, color_banner_plain, 0);
}

void log_white(std::string_view text) {
    scr_text_log_add(text, font_default_tiny, color_neutral);
}

void use_one(double item) {
    inventory_delete(item, 1);
}

// Needed where an item has no steps, because that branch returns before the closing loop of
// item_use.
void end_placing() {
    for (engine::Instance* mode : runtime().all(kinds::obj_place_item)) runtime().destroy(mode);
}

// Floors instead of only casting: -10 gives cell -1, outside the grid, where a plain cast would
// give cell 0 and hit a real one.
int cell_of(double px) {
    return static_cast<int>(std::floor(px / cell_px));
}

// The terrain tile under a room point, and whether it lies where the terrain tests apply: columns 1
// to world width - 1 and rows 1 to world height - 1.
struct TerrainTile {
    int code = terrain_void;
    bool tested = false;
};
// The code is filled in whether or not the tests apply, so callers look at tested first. An x of
// 40 is column 0 and untested; an x of 70 is column 1 and tested if the other bounds hold too.
TerrainTile terrain_at(double x, double y) {
    const Globals& g = globals();
    const int tx = static_cast<int>(x / terrain_px), ty = static_cast<int>(y / terrain_px);
    TerrainTile tile;
    tile.tested = x >= 0 && y >= 0 && tx >= 1 && ty >= 1 && tx <= g.world_width - 1 && ty <= g.world_height - 1;
    tile.code = static_cast<int>(g.terrain_grid.get(tx, ty));
    return tile;
}

bool terrain_listed(const data::ItemRecord& record, int code) {
    for (int allowed : record.place_terrain)
        if (allowed == code) return true;
    return false;
}

// A cell a step may write: inside the grid and holding nothing, not even a detail or a bundle.
bool cell_free(int cx, int cy) {
    // A null cell means outside the grid and counts as not free. A cell that is no row has no
    // record and is free; that test comes first so that the kind is read only from a real record.
    const engine::Value* cell = globals().resource_grid.at(cx, cy);
    if (!cell) return false;
    return !cell->is_row() || (*cell)[od::cell_kind].whole() == data::kind_empty;
}

// The cast gives null both for a null pointer and for an instance that is not a T, so callers need
// a single test for nothing usable there.
template <class T>
T* nearest(double x, double y, engine::KindId kind) {
    return dynamic_cast<T*>(engine::instance_nearest(x, y, kind));
}

double distance_to(const engine::Instance& thing, double x, double y) {
    return engine::point_distance(x, y, thing.x, thing.y);
}

// A new thing's record written into the chosen cell, its instance built at once and the record kept
// for the crash backup; false, with nothing written, outside the grid or on a cell that holds
// something.
bool place_new(engine::Value fresh, double x, double y) {
    Globals& g = globals();
    const int cx = cell_of(x), cy = cell_of(y);
    // This refusal is silent; only an occupied cell gets the speech bubble.
    if (!fresh.is_row() || !g.resource_grid.inside(cx, cy)) return false;
    if (!cell_free(cx, cy)) {
        say("I cant place that there!");
        return false;
    }
    // The record has to be in the grid before scr_add_resource, which is given only the cell
    // numbers. The backup copy is then read back from the grid, because fresh has been moved from,
    // and so it shows the record as it stands after the build.
    g.resource_grid.set(cx, cy, std::move(fresh));
    scr_add_resource(cx, cy);
    g.temp_data.push_back(g.resource_grid.get(cx, cy));
    return true;
}

// A new piece changes what its neighbours border on, so the three by three block around it is gone
// through, but only cells with the same record index are passed to autotile_object. The new record
// must already be in the grid, which is why place_object calls this after place_new.
void retile_defences(int record_index, int cx, int cy) {
    // The new piece first, then its neighbours in this order.
    static constexpr std::array<std::pair<int, int>, 9> order{
        {{0, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}}};
    const Globals& g = globals();
    for (const auto& [dx, dy] : order) {
        const engine::Value& cell = g.resource_grid.get(cx + dx, cy + dy);
        if (cell.is_row() && cell[od::record_index].whole() == record_index)
            autotile_object(record_index, cx + dx, cy + dy, g.resource_grid);
    }
}

// Terrain is judged first, then the record is written, and the unit is spent last, so every
// refusal leaves the item in the inventory. With anywhere set, both the terrain rules and the
// retiling are skipped.
void place_object(const data::ItemRecord& record, double x, double y, bool anywhere) {
    if (!anywhere) {
        const TerrainTile tile = terrain_at(x, y);
        if (tile.tested) {
            const int code = tile.code;
            // A first entry of 0 or more means the item brings its own terrain list, which
            // replaces the general bans below: an item that lists a water code may go on that
            // water, where one without a list is refused.
            if (record.place_terrain[0] >= 0) {
                if (!terrain_listed(record, code)) {
                    say(record.self_id == raft_item ? "I need to place that in water!" : "I cant place that there!");
                    return;
                }
            } else if (code == terrain_lava || code == terrain_cave_wall || code == 19) {
                say("That is not a good idea!");
                return;
            } else if (code == terrain_shallow_water || code == terrain_deep_water ||
                       code == terrain_cave_water) {
                say("I cant place that in water!");
                return;
            }
        }
    }
    if (!place_new(data::scr_object_template(record.placed_record), x, y)) return;
    const data::PlacedObjectRecord* placed = data::placed_object_record(record.placed_record);
    if (!anywhere && placed && placed->spawn_object == kinds::obj_defensive_structure)
        retile_defences(record.placed_record, cell_of(x), cell_of(y));
    use_one(record.self_id);
}

// No terrain rule applies here: a free cell inside the grid is enough, and the unit is spent only
// when the record was written.
void place_creature(const data::ItemRecord& record, double x, double y) {
    if (place_new(data::scr_npc_template(record.placed_record), x, y)) use_one(record.self_id);
}

// The call to fire->light_fire() stands behind the reach test in the same condition, so a fire out
// of reach is not lit. The sound and the spent unit follow only when it returns true; a missing
// fire, one too far away and a failed lighting share one text.
void light_fire(const data::ItemRecord& record, double x, double y) {
    auto* fire = nearest<obj_campfire>(x, y, kinds::obj_campfire);
    if (!fire) {
        action_text("It does nothing...", 0, color_alert);
    } else if (fire->cell(od::cell_state) >= 1) {
        say("Its already lit!");
    } else if (distance_to(*fire, x, y) <= light_reach_px && fire->light_fire()) {
        src_sound_add(snd::fire_light, 0, 0, 1, obj_sound_controller::channel_effects);
        use_one(record.self_id);
    } else {
        action_text("It does nothing...", 0, color_alert);
    }
}

void add_fuel(const data::ItemRecord& record, double x, double y) {
    auto* fire = nearest<obj_campfire>(x, y, kinds::obj_campfire);
    // Gives no message, unlike the unlit case below. Exactly 50 px still counts as within reach.
    if (!fire || distance_to(*fire, x, y) > fuel_reach_px) return;
    if (fire->cell(od::cell_state) < 1) {
        say("I need to light it first!");
        return;
    }
    // Adds to what is left instead of resetting it: 1.5 becomes 2 with one plank.
    fire->object_data[od::campfire_fuel] = fire->cell(od::campfire_fuel) + fuel_per_plank;
    use_one(record.self_id);
    // The draw only picks the words; by now the fuel is added and the unit spent, and any result
    // other than 0 or 1 says nothing.
    switch (engine::random_int(3)) {
        case 0: log_white("You add fuel to the fire."); break;
        case 1: say("That should keep it burning a little longer!"); break;
        default: break;
    }
}

// Up to 50 px the ladder can be fitted; beyond that and up to 75 px, say at 60, the player hears
// that it is too far; past 75 the entrance is treated as if it were not there. The unit is spent
// only when fit_ladder returns true.
void ladder(const data::ItemRecord& record, double x, double y) {
    auto* hole = nearest<obj_dungeon_entrance>(x, y, kinds::obj_dungeon_entrance);
    // Without an entrance the distance is 0, which would pass both range tests, so both ask for
    // hole first.
    const double distance = hole ? distance_to(*hole, x, y) : 0;
    if (hole && distance <= ladder_reach_px) {
        if (hole->fit_ladder()) use_one(record.self_id);
        else say("It has a ladder already!");
    } else if (hole && distance <= ladder_near_px) {
        action_text("I am too far away!", 0, color_alert);
    } else {
        action_text("It does nothing...", 0, color_alert);
    }
}

void place_pot(const data::ItemRecord& record, double x, double y) {
    // Search and reach are measured from the top left corner of the chosen cell, not from the
    // point itself: (100, 70) lies in cell (3, 2) and is measured from (96, 64).
    const double corner_x = cell_of(x) * cell_px, corner_y = cell_of(y) * cell_px;
    auto* fire = nearest<obj_campfire>(corner_x, corner_y, kinds::obj_campfire);
    if (!fire || distance_to(*fire, corner_x, corner_y) > pot_reach_px) {
        action_text("I need to put that on a campfire!", 0, color_alert);
        return;
    }
    // A second pot would only be lost: the fire carries one, and gives back one when destroyed.
    if (fire->cell(od::auxiliary_state) >= 1) {
        say("It has a pot already!");
        return;
    }
    // The pot is set before the record goes to temp_data, so the backup entry is taken from the
    // fire as it is afterwards.
    fire->set_pot();
    globals().temp_data.push_back(fire->object_data);
    use_one(record.self_id);
}

// Parts go in by a fixed order. current_frame is the number of stages built and also the index of
// the next part in part_items, so with 2 built only parts[2] is accepted. On success the stage is
// added before the unit is spent, and this is the one path that returns stop.
StepEnd add_build_part(const data::ItemRecord& record, int kind, double x, double y) {
    auto* object = nearest<obj_object_parent>(x, y, kind);
    if (!object) {
        say("That does nothing!");
        return StepEnd::next;
    }
    if (distance_to(*object, x, y) > build_reach_px) {
        say("I am too far away!");
        return StepEnd::next;
    }
    const int stages = object_stages(*object);
    const int built = static_cast<int>(object->cell(od::current_frame));
    // Refusing built >= stages here keeps the lookup below from reading past the last stage; a
    // negative value is caught there before the cast to size_t.
    if (object->cell(od::cell_state) > 1 || built >= stages) {
        say("I have already finished building that!");
        return StepEnd::next;
    }
    const engine::Value& parts = object->instance_data[data::pd::part_items];
    if (built < 0 || parts[static_cast<std::size_t>(built)].whole() != record.self_id) {
        say("That doesn\u2019t do anything...!");
        return StepEnd::next;
    }
    object_add_stage(*object);
    use_one(record.self_id);
    action_bubble(record.self_id, speaker_player, part_bubble_s);
    log_white("You add a part to the " + object->display_name());
    return StepEnd::stop;
}

void dig(double x, double y) {
    Globals& g = globals();
    const int cx = cell_of(x), cy = cell_of(y);
    engine::Value* cell = g.resource_grid.at(cx, cy);
    if (!cell || !cell->is_row()) return;
    const int kind = (*cell)[od::cell_kind].whole();
    // Any other kind leaves before anything changes, so a shovel used on it keeps its durability
    // and no line is logged.
    if (kind != data::kind_detail && kind != data::kind_resource) return;
    // A detail is drawn as a tile whose id sits in current_sprite. It has to be deleted while the
    // record still exists, or the tile would stay on the map with its id lost.
    if (kind == data::kind_detail) {
        const int tile = (*cell)[od::current_sprite].whole();
        if (engine::tile_exists(tile)) engine::tile_delete(tile);
    }
    // A live thing would write its record back into the cell when the map frees it.
    if (engine::Instance* live = runtime().find((*cell)[od::live_instance].whole())) runtime().destroy(live);
    g.resource_grid.set(cx, cy, data::make_empty_cell_record());
    item_handle_inventory_durability(shovel_item);
    // kind was copied before the cell was overwritten, so the line can still tell a plant from a
    // resource.
    log_white(kind == data::kind_detail ? "You use the shovel to destroy the plant!"
                                        : "You use the shovel to destroy the resource!");
}

}  // namespace

// Gives an empty list for ids of 0 or less and for items not in the table. The order matters
// outside item_use too: object_blocking in item_options.cpp recognises a seed by its first step
// being plant.
std::vector<UseStep> item_use_steps(int item) {
    std::vector<UseStep> out;
    if (item <= 0) return out;
    for (const ItemSteps& row : step_table) {
        if (row.item != item) continue;
        for (const UseStep& step : row.steps)
            if (step.type != 0) out.push_back(step);
    }
    return out;
}

void item_use(double item, double x, double y) {
    // The range test turns away fractions and ids outside 1 to item_count before the cast, so an
    // unknown id ends in the same answer as a known item without steps.
    const data::ItemRecord* record =
        engine::whole_in(item, 1, data::item_count) ? data::item_record(static_cast<int>(item)) : nullptr;
    const std::vector<UseStep> steps = record ? item_use_steps(record->self_id) : std::vector<UseStep>{};
    if (steps.empty()) {
        end_placing();
        say("That doesnt do anything!");
        return;
    }
    for (const UseStep& step : steps) {
        StepEnd end = StepEnd::next;
        switch (step.type) {
            case use::plant: scr_plant_seed(record->self_id, x, y); break;
            case use::place_object: place_object(*record, x, y, false); break;
            case use::place_object_anywhere: place_object(*record, x, y, true); break;
            case use::place_creature: place_creature(*record, x, y); break;
            case use::light_fire: light_fire(*record, x, y); break;
            case use::add_fuel: add_fuel(*record, x, y); break;
            case use::cook: scr_cook_on_campfire(record->self_id, x, y); break;
            case use::ladder: ladder(*record, x, y); break;
            case use::place_pot: place_pot(*record, x, y); break;
            case use::add_build_part: end = add_build_part(*record, step.target_kind, x, y); break;
            case use::shovel: dig(x, y); break;
            default: break;
        }
        // Stands outside the switch, where break leaves the loop; inside, it would only leave the
        // case.
        if (end == StepEnd::stop) break;
    }
    // Runs after refusals as well, so a spot that was turned down also ends the placing mode.
    for (int kind : {kinds::obj_interact_buttons, kinds::obj_remove_detail, kinds::obj_place_item})
        for (engine::Instance* other : runtime().all(kind)) runtime().destroy(other);
    globals().mouse_action = 1;
}

// Passes straight on to torch_fire_start and keeps no state here, so a change to how the flame
// starts belongs there.
void torch_flame_light() {
    torch_fire_start();
}

void torch_flame_put_out() {
    torch_fire_end();
}

// Forwards to fishing_end_cast in the same way.
void fishing_cast_end() {
    fishing_end_cast();
}
