/*
 * Turns an action code and a target id into an effect on the world. The player's choices enter
 * through scr_handle_interact, which frees the joystick and checks for an open dialogue box;
 * interact_carry_out then finds the target as the kind the action needs and runs the matching
 * helper. Helpers change the target's record, the player's globals or the resource grid, and
 * report through the log, speech bubbles and text boxes. Searches and the well's actions only arm
 * a timer here, and the object does the rest.
 */
#include "crafting/handle_interact.hpp"

#include <array>
#include <string>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "creatures/creature_parent.hpp"
#include "crafting/placed_objects.hpp"
#include "data/creatures.hpp"
#include "data/items.hpp"
#include "data/placed_objects.hpp"
#include "data/record_items.hpp"
#include "data/resources.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/action_bubble.hpp"
#include "interface/chest_window.hpp"
#include "interface/feedback_color.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "interface/textbox.hpp"
#include "items/chest_slots.hpp"
#include "items/drop_item.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "world/passages.hpp"
#include "world/resources.hpp"

namespace {

using engine::runtime;

constexpr double player_speaker = 8;
constexpr double board_reach_px = 50;
constexpr double sleep_darkness = 0.7;
constexpr double harvest_bubble_s = 1, reward_bubble_s = 1;
constexpr double spill_spread_px = 25;
constexpr int no_portrait = -4;
// The part columns run from 0 to 5, and the loops over them include this one.
constexpr int last_part_column = 5;

// The strange statue's rewards, by a roll of 0 to 6.
constexpr std::array<int, 7> statue_rewards{38, 124, 125, 126, 127, 128, 109};

void log_line(const std::string& text, feedback_color colour = color_neutral) {
    scr_text_log_add(text, font_default_tiny, colour);
}

std::string player_name() {
    return globals().player_array[pa::player_name].text();
}

// What the character says of a thing: a box of its own words, the thing as speaker.
void say_of(const engine::Instance& thing, const std::string& text) {
    textbox_new_instance("", textbox_spoken_source(player_name(), text), TextboxSource::literal, thing.id(), no_portrait);
}

int part_item(const obj_object_parent& object, int column) {
    return object.instance_data[data::pd::part_items][static_cast<std::size_t>(column)].whole();
}

// The odds lie in the same row as the items, shifted by a fixed number of columns, so column k
// here belongs to column k of part_item.
int part_odds(const obj_object_parent& object, int column) {
    return object.instance_data[data::pd::part_items][static_cast<std::size_t>(column + data::pd::part_salvage_odds_column)]
        .whole();
}

void scatter(double x, double y, double item, double amount) {
    auto* drop = runtime().create<obj_drop_item>(x, y);
    drop->item = item;
    drop->amount = amount;
}

// Removes a placed thing for good: its cell empties, then it goes.
void remove_for_good(MapThing& thing) {
    Globals& g = globals();
    // Destroying the instance alone would leave its record in the grid. A thing placed outside the
    // grid has no cell to clear but is still destroyed.
    if (g.resource_grid.inside(thing.grid_x, thing.grid_y)) g.resource_grid.set(thing.grid_x, thing.grid_y, 0.0);
    runtime().destroy(&thing);
}

void close_chest_windows() {
    for (engine::Instance* window : runtime().all(kinds::obj_gui_chest)) runtime().destroy(window);
}

void talk(obj_enemy_structure& creature) {
    const double activity = creature.cell(od::activity);
    const int mode = creature.npc_data[data::nd::npc_talk_mode].whole();
    // A creature with an activity above 1, or a talk mode other than 0 or 1, doesn't answer: no
    // box, no log line and no talking flag.
    if (activity > 1 || mode < 0 || mode > 1) return;
    // Its portrait is field 19 of its record; the box keeps it without showing it.
    textbox_new_instance("", creature.npc_data[data::nd::npc_talk_text].text(), TextboxSource::file, creature.id(),
                         creature.npc_data[data::nd::npc_sprite_walk].whole());
    log_line("You talk with " + creature.npc_data[data::nd::npc_name].text());
    creature.object_data[od::talking] = 1;
}

void examine(MapThing& thing, const engine::Value& record) {
    say_of(thing, record[data::md::examine_text].text());
    log_line("You examine the " + record[data::md::display_name].text());
}

void board(obj_raft& raft) {
    const engine::Instance* player = runtime().first(kinds::obj_player);
    // One raft at a time: a second boarding would leave the first carrying a rider who is gone.
    if (runtime().exists(globals().player_array[pa::raft_ridden].whole())) {
        log_line("You are already on a raft");
        return;
    }
    // The reach is inclusive: at 50 pixels the player still gets on, at 51 the raft is too far.
    // Without a player the same refusal is logged.
    if (!player || engine::point_distance(player->x, player->y, raft.x, raft.y) > board_reach_px) {
        log_line("I am too far away...", color_alert);
        return;
    }
    // The ride is recorded in three places, the player's raft id, the raft's cell state and its
    // activated flag. They have to change together, and raft_unboard resets all three.
    globals().player_array[pa::raft_ridden] = raft.id();
    raft.object_data[od::cell_state] = data::object_active;
    raft.activated = 1;
    log_line("You hop onto the raft");
}

}  // namespace

void raft_unboard(obj_raft& raft) {
    Globals& g = globals();
    // A raft id of 0 means nobody is riding, so a repeated call changes nothing and logs nothing.
    if (g.player_array[pa::raft_ridden].real() == 0) return;
    g.player_array[pa::raft_ridden] = 0;
    if (auto* player = as_player(runtime().first(kinds::obj_player))) player->water_depth = raft.water_depth;
    raft.object_data[od::cell_state] = data::object_initial;
    raft.activated = 0;
    log_line("You un-board the raft.");
}

namespace {

// Lists the parts for the stages from the current frame on. At frame 2 of an object with 4 stages,
// columns 2, 3 and 4 are read, and those holding an item are named. Once the frame is past the
// last stage the loop doesn't run, and the text says the building is finished.
void construction(obj_object_parent& object) {
    std::string missing;
    const int stages = object_stages(object);
    for (int k = static_cast<int>(object.cell(od::current_frame)); k <= std::min(stages, last_part_column); ++k) {
        // part_item casts the column to an unsigned index, so a negative frame must not reach it.
        if (k < 0) continue;
        const int item = part_item(object, k);
        if (item > 0) missing += "1x " + data::item_data_get(item, data::itd::item_name).text() + " ";
    }
    log_line("You examine the " + object.display_name());
    // A single listed part already brings at least the three characters of its "1x " prefix, so
    // this length test tells an empty list from a filled one.
    const std::string text =
        missing.size() >= 3 ? "I need " + missing + "to finish building that!" : "I have already finished building that!";
    textbox_new_instance("", text, TextboxSource::literal, object.id(), no_portrait);
}

// Drops the object's parts where it stands, each by its own odds. An object with no part in column
// 0 gives nothing at all, since the return comes before everything else.
void salvage(obj_object_parent& object) {
    if (part_item(object, 0) <= 0) return;
    for (int k = 0; k <= last_part_column; ++k) {
        const int item = part_item(object, k);
        if (item < 1) continue;
        const int odds = part_odds(object, k);
        // Odds of 0 mean a certain drop. Otherwise the draw runs from 0 to the odds inclusive and
        // only a 1 counts, so odds of 1 drop the part half the time and odds of 3 one time in
        // four.
        if (odds == 0 || engine::random_int(odds) == 1) scatter(object.x, object.y, item, 1);
    }
    // A campfire whose auxiliary state is 1 or more also gives back a cooking pot, on top of its
    // parts.
    if (object.cell(od::record_index) == data::object_record::campfire && object.cell(od::auxiliary_state) >= 1)
        scatter(object.x, object.y, data::item_no::cooking_pot, 1);
}

void destroy(obj_object_parent& object) {
    // Salvage reads the object's record and position and the log line its name, so both come
    // before the removal.
    salvage(object);
    log_line("You destroy the " + object.display_name());
    remove_for_good(object);
}

// Unlike salvage, this ignores the odds columns: each part drops on an even chance. The stored
// stacks are all spilled, with their count and durability kept.
void destroy_container(obj_object_parent& object) {
    // The open window holds the newest contents: it writes them back as it closes.
    close_chest_windows();
    if (part_item(object, 0) > 0)
        for (int k = 0; k <= last_part_column; ++k)
            if (const int item = part_item(object, k); item >= 1 && engine::random_int(1) == 1)
                scatter(object.x, object.y, item, 1);
    const ChestData storage = chest_storage_of(object.object_data);
    // chest_last_slot is itself a slot, hence the inclusive bound.
    for (int i = 0; i <= storage.chest_last_slot; ++i) {
        const ItemStack s = storage.at(i);
        if (s.empty()) continue;
        // The difference of two draws can fall on either side of the object, up to 25 pixels away
        // on each axis and more often near the middle: draws of 20 and 5 shift the stack by 15.
        add_ground_item(object.x + engine::random_real(spill_spread_px) - engine::random_real(spill_spread_px),
                        object.y + engine::random_real(spill_spread_px) - engine::random_real(spill_spread_px), s.item,
                        s.count, s.durability, 0);
    }
    log_line("You destroy the " + object.display_name());
    remove_for_good(object);
}

void sleep() {
    switch (sleep_refusal()) {
        case 1: scr_speech_bubble(sleep_day_text, player_speaker, color_banner_plain, 0); return;
        case 2: scr_speech_bubble(sleep_combat_text, player_speaker, color_banner_plain, 0); return;
        case 3: scr_speech_bubble(sleep_rested_text, player_speaker, color_banner_plain, 0); return;
        // A refusal of 0 leaves the switch and goes on to the sleep scene.
        default: break;
    }
    if (!runtime().create_kind(kinds::obj_player_sleep, 0, 0)) engine::debug_log("No sleep scene to start");
}

void harvest(obj_resource_parent& crop) {
    // The drop and the bubble both read the crop's record, so the crop is removed last.
    scr_resource_drop(crop.cell(od::record_index), crop.object_data);
    if (const data::ResourceRecord* record = data::resource_record(static_cast<int>(crop.cell(od::record_index))))
        action_bubble(record->drops[0].item, player_speaker, harvest_bubble_s);
    remove_for_good(crop);
}

// The open flag, 0 or 1, serves as picture, stored frame and cell state alike. Writing all three
// keeps the gate's look and its record in step.
void set_gate(obj_object_parent& gate, int open) {
    gate.image_index = open;
    gate.object_data[od::current_frame] = open;
    gate.object_data[od::cell_state] = open;
}

void inspect_statue(obj_object_parent& statue) {
    // The cell state marks a statue that has already paid out. From then on it can only be
    // examined, so each statue gives one reward.
    if (statue.cell(od::cell_state) >= 1) {
        examine(statue, statue.instance_data);
        return;
    }
    textbox_new_instance("", textbox_spoken_source(player_name(), "An object falls from the statue's mouth"),
                         TextboxSource::literal, statue.id(), no_portrait);
    // The draw includes 6, so all seven entries can come up: a 0 gives item 38, a 6 gives item
    // 109.
    const int reward = statue_rewards[static_cast<std::size_t>(engine::random_int(6))];
    const double durability = data::item_data_get(reward, data::itd::max_durability).real();
    action_bubble(reward, player_speaker, reward_bubble_s);
    // The reward has its full durability either way; when the inventory can't take it, it lands at
    // the player's feet.
    if (scr_can_pickup_item(reward, 1)) {
        inventory_add(reward, 1, durability);
    } else if (const engine::Instance* player = runtime().first(kinds::obj_player)) {
        add_ground_item(player->x, player->y, reward, 1, durability, 0);
        log_line("Your inventory is full!");
    }
    log_line("You examine the " + statue.display_name());
    statue.object_data[od::cell_state] = data::object_active;
}

// The target as the kind an action needs, or null.
template <class T>
T* target_as(engine::InstanceId target) {
    return runtime().find<T>(target);
}

}  // namespace

// Each test overwrites the one before, so the order sets the priority. At a darkness of 0.2 and in
// combat, 1 is replaced by 2 and the player is told about the fight, not the daylight.
int sleep_refusal() {
    const Globals& g = globals();
    int refusal = 0;
    if (g.world_data[wd::darkness].real() < sleep_darkness) refusal = 1;
    if (g.player_array[pa::in_combat].real() >= 1) refusal = 2;
    if (g.player_array[pa::rested_timer].real() >= 1) refusal = 3;
    return refusal;
}

int scr_handle_interact(int action, engine::InstanceId target) {
    // Done before the dialogue box is checked, so a refused action lets go of the stick too.
    if (auto* stick = runtime().first<obj_joystick>()) stick->stick_active = -1;
    if (textbox_open()) {
        log_line(interact_refused_text);
        return 0;
    }
    interact_carry_out(action, target);
    return 1;
}

// Does not check for a dialogue box, so a call made for the player belongs in scr_handle_interact.
// A lookup that finds no target of the right kind skips the action silently.
void interact_carry_out(int action, engine::InstanceId target) {
    switch (action) {
        case interact_talk:
            if (auto* creature = target_as<obj_enemy_structure>(target)) talk(*creature);
            break;
        case interact_examine_resource:
            if (auto* resource = target_as<obj_resource_parent>(target)) examine(*resource, resource->resource_data);
            break;
        case interact_examine_object:
            if (auto* object = target_as<obj_object_parent>(target)) examine(*object, object->instance_data);
            break;
        case interact_board:
            if (auto* raft = target_as<obj_raft>(target)) board(*raft);
            break;
        case interact_unboard:
            if (auto* raft = target_as<obj_raft>(target)) raft_unboard(*raft);
            break;
        case interact_climb_down:
            if (auto* hole = target_as<obj_dungeon_entrance>(target)) hole->climb_down();
            break;
        case interact_climb_up:
            if (auto* ladder = target_as<obj_dungeon_ladder>(target)) ladder->climb_up();
            break;
        case interact_construction:
            if (auto* object = target_as<obj_object_parent>(target)) construction(*object);
            break;
        case interact_destroy:
            if (auto* object = target_as<obj_object_parent>(target)) destroy(*object);
            break;
        // Sleep is the one action here that doesn't use its target.
        case interact_sleep: sleep(); break;
        // Only chests and barrels are searched; for another kind of object no timer is armed.
        case interact_search:
            if (auto* object = target_as<obj_object_parent>(target);
                object && (object->is_a(kinds::obj_chest) || object->is_a(kinds::obj_barrel)))
                object->set_timer(obj_object_parent::search_timer, 1);
            break;
        case interact_harvest:
            if (auto* crop = target_as<obj_resource_parent>(target)) harvest(*crop);
            break;
        case interact_destroy_container:
            if (auto* object = target_as<obj_object_parent>(target)) destroy_container(*object);
            break;
        case interact_open_gate:
        case interact_close_gate:
            if (auto* gate = target_as<obj_object_parent>(target)) set_gate(*gate, action == interact_open_gate ? 1 : 0);
            break;
        // The bucket and the well's own search use separate timers, so arming one doesn't replace
        // the other.
        case interact_well_bucket:
            if (auto* well = target_as<obj_well>(target)) well->set_timer(obj_object_parent::search_timer, 1);
            break;
        case interact_search_well:
            if (auto* well = target_as<obj_well>(target)) well->set_timer(obj_object_parent::second_search_timer, 1);
            break;
        case interact_inspect_statue:
            if (auto* statue = target_as<obj_object_parent>(target)) inspect_statue(*statue);
            break;
        default: break;
    }
}
