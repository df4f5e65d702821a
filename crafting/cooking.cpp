/*
 * Turns a raw item into cooked food, or burns it, over a campfire. scr_cook_on_campfire tests the
 * fire, takes the raw item and creates an obj_handle_cook, which then runs on its own two timers:
 * start reads the recipe row and sets the length, finish draws the outcome and destroys the
 * instance. The row from item_cook_recipes is what start hands to finish, and both index it by the
 * cr constants, so its field order must match them.
 */
#include "crafting/cooking.hpp"

#include <cmath>

#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "crafting/fires.hpp"
#include "crafting/placed_objects.hpp"
#include "data/items.hpp"
#include "data/map_records.hpp"
#include "data/record_items.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/action_bubble.hpp"
#include "interface/action_text.hpp"
#include "interface/feedback_color.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"

namespace {

constexpr int cooked_meat = 14;
constexpr int cooked_chicken = 79;
constexpr double cook_chance = 0.7;
constexpr double meat_seconds = 2, chicken_seconds = 3;
constexpr int burnt_speech_rolls = 3;

std::string item_name(double item) {
    return data::item_data_get(item, data::itd::item_name).text();
}

}  // namespace

// The match is on the whole part of the number, and cooked stays 0 when neither branch fits. Both
// returns give six fields in cr order, so a caller may index each of them without first testing
// for a recipe.
engine::Value item_cook_recipes(double raw_item) {
    const int raw = static_cast<int>(raw_item);
    double cooked = 0, seconds = 0;
    if (raw == data::item_no::raw_meat) {
        cooked = cooked_meat;
        seconds = meat_seconds;
    } else if (raw == data::item_no::raw_chicken) {
        cooked = cooked_chicken;
        seconds = chicken_seconds;
    }
    if (cooked == 0) return engine::Row{0.0, 0.0, std::string(), 0.0, 0.0, 0.0};
    return engine::Row{cooked, 1.0, "You cook the " + item_name(raw_item), raw_item, cook_chance, seconds};
}

std::string burnt_speech(int roll, const std::string& burnt_name) {
    switch (roll) {
        case 0: return "Damn I burnt it!";
        case 1: return "Whoops I burnt the " + burnt_name;
        case 2: return "The " + burnt_name + " burnt!";
        default: return "";
    }
}

void obj_handle_cook::on_create() {
    type = 0;
    globals().action_active = 1;
    cook_item = 0;
    recipe_data = -1.0;
    // The recipe cannot be read yet: the caller sets cook_item only after create returns, and
    // creation has just cleared it. The one-frame timer puts start after that assignment.
    set_timer(start_timer, 1);
}

void obj_handle_cook::on_timer(int n) {
    if (n == start_timer) start();
    else if (n == end_timer) finish();
}

void obj_handle_cook::start() {
    recipe_data = item_cook_recipes(cook_item);
    const double seconds = recipe_data[cr::cook_seconds].real();
    scr_action_wait(seconds);
    action_bubble(cook_item, speaker_player, seconds);
    // At 30 frames a second the 2 s of raw meat become 60 frames and the 3 s of chicken 90. The
    // lower bound of 1 keeps the timer running for a record with 0 seconds, so finish still comes
    // and removes the instance.
    set_timer(end_timer, std::max(1, static_cast<int>(std::lround(seconds * engine::room_speed))));
}

void obj_handle_cook::finish() {
    if (cooking_succeeds(engine::random_real(1), recipe_data[cr::cook_chance].real())) {
        const double cooked = recipe_data[cr::cooked_item].real();
        const double count = recipe_data[cr::cooked_count].real();
        const double durability = data::item_data_get(cooked, data::itd::max_durability).real();
        action_text(recipe_data[cr::cook_message].text(), 0, color_banner_plain);
        // Room is asked for the whole count before anything is added, so the result is not split
        // between inventory and ground.
        if (scr_can_pickup_item(cooked, count) == 1) {
            inventory_add(cooked, count, durability);
            scr_text_log_add("+" + engine::number_to_text(count) + item_name(cooked) + " added to inventory",
                             font_default_small, color_neutral);
        } else if (const engine::Instance* player = engine::runtime().first(kinds::obj_player)) {
            // No room: the food is not lost but falls where the character stands.
            add_ground_item(player->x, player->y, cooked, count, durability, 0);
            scr_text_log_add("Your inventory is full!", font_default_small, color_neutral);
        }
    } else {
        const std::string burnt = item_name(recipe_data[cr::burnt_item].real());
        action_text(burnt, 0, color_banner_plain);
        scr_text_log_add("The " + burnt + " burns on the fire.", font_default_small, color_alert);
        scr_speech_bubble(burnt_speech(engine::random_int(burnt_speech_rolls), burnt), speaker_player,
                          color_banner_plain, 0);
    }
    scr_action_wait(wait_after_s);
    engine::runtime().destroy(this);
}

int scr_cook_on_campfire(double raw_item, double x, double y) {
    obj_campfire* fire = campfire_nearest(x, y, cook_reach_px);
    if (!fire) {
        scr_speech_bubble("That does nothing.", speaker_player, color_banner_plain, 0);
        return 0;
    }
    if (fire->cell(od::cell_state) < 1) {
        scr_speech_bubble("I need to light it first!", speaker_player, color_banner_plain, 0);
        return 0;
    }
    action_text("You cook the " + item_name(raw_item), 0, color_banner_plain);
    // Both refusals return above this point, so a failed try costs nothing. From here on the raw
    // item is gone, and a burnt cooking does not give it back.
    inventory_delete(raw_item, 1);
    auto* cooking = engine::runtime().create<obj_handle_cook>(0, 0);
    cooking->cook_item = raw_item;
    return 1;
}
