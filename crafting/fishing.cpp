/*
 * Runs fishing from the search for water to the catch. find_fishing_spot draws random tiles near
 * the character and, on finding water, creates the cast, whose on_create charges energy and wear
 * and sets the timers. Two timers then set each other in turn, so bites and pauses alternate until
 * a tap pulls the line, the character walks or fishing_end_cast ends it. Only a pull during a bite
 * can bring something in. Catch, delay and speech tables are plain functions of the rolls passed
 * to them.
 */
#include "crafting/fishing.hpp"

#include <algorithm>
#include <cmath>

#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/player_animation.hpp"
#include "core/records.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/record_items.hpp"
#include "data/sound_ids.hpp"
#include "data/sprite_ids/effects.hpp"
#include "core/sound_controller.hpp"
#include "engine/audio.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/action_bubble.hpp"
#include "interface/action_text.hpp"
#include "interface/draw_utilities.hpp"
#include "interface/feedback_color.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "items/durability.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "world/map_grids.hpp"
#include "world/terrain_codes.hpp"

namespace {

using engine::random_int;
using engine::random_real;

constexpr double tile_px = 64;
constexpr int candidate_draws = 7;
constexpr double cast_energy = 40;
constexpr double bite_base_s = 5, bite_spread_s = 10;
constexpr std::array<double, first_bite_picks> first_bite_table{2, 2, 3, 4, 5, 6, 7, 10, 12, 15, 20, 30};
constexpr double bite_window_spread_s = 3;
constexpr int float_move_odds = 3;  // 1 in 4
constexpr double float_drift_px = 4;
// These are the highest results, not the number of them: random_int(20) gives 0 to 20, so each of
// 21 catch rolls is equally likely.
constexpr int catch_rolls = 20, land_rolls = 5, miss_rolls = 8;
constexpr double catch_bubble_s = 1;
constexpr int depth_in_front = 10;

constexpr int small_chest = 114;

obj_player* player() {
    return as_player(engine::runtime().first(kinds::obj_player));
}

// The rod's tip from the top-left corner of the character's image, by facing.
std::pair<double, double> tip_offset(int facing) {
    switch (facing) {
        case facing_up: return {62, 4};
        case facing_left: return {3, 2};
        case facing_down: return {67, 10};
        default: return {64, 3};
    }
}

// One candidate draw of the search box; true when its terrain is `code`.
bool draw_candidate(int tile_x, int tile_y, const FishingReach& reach, int code, int& found_x, int& found_y) {
    // Taking one draw from another favours the middle when both sides are open: 1 and 1 give an
    // offset of 0 half the time. With right 3 and left 0, tile 10 becomes 10 to 13. Draws may
    // repeat a tile, so failed draws do not prove that there is no water.
    const int x = tile_x + random_int(reach.right) - random_int(reach.left);
    const int y = tile_y + random_int(reach.down) - random_int(reach.up);
    // The bounds come first, so the grid is not read outside the map; found_x and found_y change
    // only on a match.
    if (scr_tile_check_boundaries(x, y) != 1) return false;
    if (static_cast<int>(globals().terrain_grid.get(x, y)) != code) return false;
    found_x = x;
    found_y = y;
    return true;
}

void log_line(const std::string& text) {
    scr_text_log_add(text, font_default_small, color_neutral);
}

}  // namespace

FishingReach fishing_reach(int facing) {
    switch (facing) {
        case facing_up: return {1, 1, 0, 3};
        case facing_left: return {0, 1, 3, 1};
        case facing_down: return {1, 3, 1, 0};
        default: return {3, 1, 0, 1};
    }
}

FishingCatch fishing_catch(int roll, int variant) {
    namespace in = data::item_no;
    // Rolls 1 to 6 are the special finds; 0 and 7 to 20, 15 of the 21 rolls, are fish. With
    // variants 0 to 3, string comes as a pair three times in four, and roll 3 gives item 0 for odd
    // variants, which pull_line treats as a miss.
    switch (roll) {
        case 1: return {in::string, 1 + std::clamp(variant, 0, 1)};
        case 2: return {in::rope, 1};
        case 3: return variant % 2 == 0 ? FishingCatch{in::iron_shoes, 1} : FishingCatch{0, 0};
        case 4: {
            constexpr std::array<int, 4> finds{in::coal, in::coal, in::iron_ore, in::ruby};
            return {finds[static_cast<std::size_t>(std::clamp(variant, 0, 3))], 1};
        }
        case 5: return {in::bucket, 1};
        case 6: return {small_chest, 1};
        default: return {in::raw_fish, 1};
    }
}

double first_bite_seconds(int pick, double spread) {
    // Pick 8 with a spread of 4 gives 12 + 5 + 4 = 21 seconds. Picks outside the table are clamped
    // to its ends.
    return first_bite_table[static_cast<std::size_t>(std::clamp(pick, 0, first_bite_picks - 1))] + bite_base_s + spread;
}

double next_bite_seconds(int pick, double spread) {
    return 1 + std::clamp(pick, 0, next_bite_picks - 1) + bite_base_s + spread;
}

std::string fishing_miss_speech(int roll) {
    switch (roll) {
        case 0: return "It got away!";
        case 1: return "I lost it...";
        case 2: return "...";
        case 3: return "It broke free..";
        case 4: return "Nothing...";
        case 5: return "It is gone!";
        default: return "";
    }
}

void obj_action_fishing::on_create() {
    Globals& g = globals();
    type = 0;
    g.action_active = 1;
    activated = 0;
    bite_active = 0;
    float_state = 0;
    obj_player* p = player();
    g.player_array[pa::action_flags][af::is_fishing] = 1;
    if (p) {
        scr_player_handle_sprite(*p, true);
        // Tip offsets count from the image's corner, so the sprite's offset is taken off first: x
        // 200, offset 32, facing right gives 200 - 32 + 64 = 232.
        const auto [dx, dy] = tip_offset(p->round_dir);
        x = p->x - p->x_offset + dx;
        y = p->y - p->y_offset + dy;
        depth = p->depth - depth_in_front;
    }
    // The two inner points of the line's curve, drawn once so that it keeps its shape; only the
    // float's end moves later.
    x0 = x + 10 + random_real(15);
    y0 = y - 5 - random_real(10);
    x1 = x0 + random_real(10);
    y1 = y0 + (random_int(1) == 0 ? -random_real(10) : random_real(10));
    engine::audio_play_sound(snd::swing, 1, false);
    // Each cast wears the main-hand item and costs energy, whatever comes of it; a catch that goes
    // into the inventory wears it once more.
    item_handle_durability(data::slot_main_hand);
    g.player_array[pa::energy] = g.player_array[pa::energy].real() - cast_energy;
    const double first = first_bite_seconds(random_int(first_bite_picks - 1), random_real(bite_spread_s));
    set_timer(bite_timer, static_cast<int>(std::lround(first * engine::room_speed)));
    // Taps are ignored for the first one to two seconds, so the tap that cast the line cannot also
    // pull it in.
    set_timer(ready_timer, static_cast<int>(engine::room_speed + random_real(engine::room_speed)));
}

void obj_action_fishing::on_step() {
    Globals& g = globals();
    const obj_player* p = player();
    if (p && p->speed() > 0) {
        g.player_array[pa::action_flags][af::is_fishing] = 0;
        action_text("You reel in your line...", 0, color_alert);
        // The cast must not be used after this, hence the return.
        engine::runtime().destroy(this);
        return;
    }
    if (bite_active == 1) {
        // During a bite the float shifts on about one frame in four, up to 4 px each way. The
        // shifts add up, and the line's end goes with them.
        if (random_int(float_move_odds) == 0) {
            xSpot += engine::round(random_real(float_drift_px) - random_real(float_drift_px));
            ySpot += engine::round(random_real(float_drift_px) - random_real(float_drift_px));
        }
        if (!timer_running(float_timer)) set_timer(float_timer, static_cast<int>(2 + random_real(5)));
    } else if (!timer_running(float_timer)) {
        set_timer(float_timer, static_cast<int>(1 + random_real(10)));
    }
    // Stays last in the step because pull_line destroys the cast.
    if (g.control_tap == 1 && activated == 1) pull_line();
}

void obj_action_fishing::on_timer(int n) {
    switch (n) {
        case float_timer: {
            constexpr std::array<int, 5> biting{3, 3, 4, 5, 6};
            constexpr std::array<int, 4> waiting{0, 0, 1, 2};
            // Frames 3 to 6 show a bite and 0 to 2 the wait; the first frame of each set is listed
            // twice and so comes up twice as often.
            float_state = bite_active == 1 ? biting[static_cast<std::size_t>(random_int(4))]
                                           : waiting[static_cast<std::size_t>(random_int(3))];
            break;
        }
        case ready_timer: activated = 1; break;
        case bite_timer:
            bite_active = 1;
            // At least one frame, since a timer set to 0 would not fire: the bite would never
            // close and no further one would come.
            set_timer(window_timer,
                      std::max(1, static_cast<int>(std::lround(bite_window_seconds(random_real(bite_window_spread_s)) *
                                                               engine::room_speed))));
            src_sound_add(snd::fish_bite, 0, 0, 1, obj_sound_controller::channel_effects);
            break;
        case window_timer: {
            const double next = next_bite_seconds(random_int(next_bite_picks - 1), random_real(bite_spread_s));
            set_timer(bite_timer, static_cast<int>(std::lround(next * engine::room_speed)));
            src_sound_add(snd::fish_bite_over, 0, 0, 1, obj_sound_controller::channel_effects);
            bite_active = 0;
            break;
        }
        default: break;
    }
}

void obj_action_fishing::pull_line() {
    // A pull without a bite skips all this and ends the cast without a message.
    if (bite_active == 1) {
        const int roll = random_int(catch_rolls);
        const FishingCatch caught = fishing_catch(roll, random_int(3));
        if (caught.item != 0 && fishing_lands(random_int(land_rolls))) {
            const double durability = data::item_data_get(caught.item, data::itd::max_durability).real();
            action_bubble(caught.item, speaker_player, catch_bubble_s);
            if (scr_can_pickup_item(caught.item, caught.count) == 1) {
                log_line("You catch a " + data::item_data_get(caught.item, data::itd::item_name).text() + "!");
                inventory_add(caught.item, caught.count, durability);
                item_handle_durability(data::slot_main_hand);
            } else if (const obj_player* p = player()) {
                // With no room the catch is laid at the character's feet at full durability, and
                // the main-hand item is spared the second wear.
                add_ground_item(p->x, p->y, caught.item, caught.count, durability, 0);
                log_line("Your inventory is full!");
            }
        } else {
            message = fishing_miss_speech(random_int(miss_rolls));
            scr_speech_bubble(message, speaker_player, color_banner_plain, 0);
            log_line("You reel in an empty line...");
        }
    }
    if (obj_player* p = player()) p->reverse_frame = 1;
    engine::runtime().destroy(this);
}

void obj_action_fishing::on_draw() {
    engine::set_color(engine::c_white);
    draw_bezier(x, y, x0, y0, x1, y1, xSpot, ySpot, line_step);
    engine::draw_sprite(spr::fishing_float, float_state, xSpot, ySpot);
}

void obj_action_fishing::on_destroy() {
    // Runs however the cast ends: by a pull, by walking or through fishing_end_cast.
    scr_action_wait(wait_after_s);
}

int find_fishing_spot() {
    engine::Runtime& rt = engine::runtime();
    if (rt.count(kinds::obj_action_fishing) > 0) return 0;
    const obj_player* p = player();
    if (!p) return 0;
    // Whole tiles: x 200 gives 200 / 64 = 3.
    const int tile_x = static_cast<int>(p->x / tile_px), tile_y = static_cast<int>(p->y / tile_px);
    const FishingReach reach = fishing_reach(p->round_dir);
    int spot_x = 0, spot_y = 0;
    bool found = false;
    for (int i = 0; i < candidate_draws && !found; ++i)
        found = draw_candidate(tile_x, tile_y, reach, terrain_shallow_water, spot_x, spot_y);
    // Deep water always gets its own search, and a find there wins.
    bool deep = false;
    for (int i = 0; i < candidate_draws && !deep; ++i)
        deep = draw_candidate(tile_x, tile_y, reach, terrain_deep_water, spot_x, spot_y);
    if (!found && !deep) return 0;
    auto* cast = rt.create<obj_action_fishing>(p->x, p->y);
    // Set after creation, as on_create does not place the float. It lands in the tile's middle:
    // tile 5 gives 5 x 64 + 32 = 352.
    cast->xSpot = spot_x * tile_px + tile_px / 2;
    cast->ySpot = spot_y * tile_px + tile_px / 2;
    return 1;
}

void fishing_end_cast() {
    engine::Runtime& rt = engine::runtime();
    bool ended = false;
    // The first cast is looked up again each round, so no pointer to a destroyed one is kept. The
    // flag is left alone when there was no cast to end.
    while (auto* cast = rt.first<obj_action_fishing>()) {
        rt.destroy(cast);
        ended = true;
    }
    if (ended) globals().player_array[pa::action_flags][af::is_fishing] = 0;
}
