/*
 * Runs one timed gathering attempt, driven by two timers. Creation arms the first; start then
 * either destroys the attempt, or shows the bar and arms the second; finish rolls for success and
 * destroys the attempt whatever the roll. In between, the step handler can end it on any frame.
 * All endings lead through on_destroy, which removes the bar and holds back the action key.
 */
#include "crafting/gather_resource.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/player_animation.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "crafting/interact_buttons.hpp"
#include "crafting/target_actions.hpp"
#include "creatures/damage.hpp"
#include "data/item_codes.hpp"
#include "data/map_records.hpp"
#include "data/resources.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "interface/action_text.hpp"
#include "interface/power_bar.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "items/durability.hpp"
#include "items/equipment.hpp"
#include "items/item_options.hpp"
#include "world/resources.hpp"

namespace {

constexpr std::size_t least_swing_text = 3;  // shorter swing texts are not logged

engine::Instance* player() {
    return engine::runtime().first(kinds::obj_player);
}

}  // namespace

void obj_gather_resource::on_create() {
    type = 0;
    globals().action_active = 1;
    activated = 0;
    power_bar = engine::noone;
    set_timer(start_timer, 1);
}

// Reads resource_data, which is only -1 until start has loaded the record, so callers must run
// after that lookup.
bool obj_gather_resource::tool_worn() const {
    return is_required_equipt(resource_data[data::rd::required_tool_type].whole()) == 1;
}

std::string obj_gather_resource::tool_name() const {
    return item_type_name(resource_data[data::rd::required_tool_type].whole());
}

void obj_gather_resource::start() {
    Globals& g = globals();
    resource_data = data::scr_retrieve_data(object_data[od::record_index].real(), -1, data::family_resource);
    // Without a record there is no text to show, so the attempt ends silently.
    if (!resource_data.is_row()) {
        engine::runtime().destroy(this);
        return;
    }
    // Judged on the copy taken when the attempt was made: a timer of 1 or less passes, 2 ends the
    // attempt with the record's fail text.
    if (object_data[od::regrow_timer].real() > regrowing_above_frames) {
        scr_speech_bubble(resource_data[data::rd::fail_text].text(), speaker_player, color_banner_plain, 0);
        engine::runtime().destroy(this);
        return;
    }
    if (!tool_worn()) {
        action_text("You need a " + tool_name() + " equipped to do that!", 0, color_alert);
        engine::runtime().destroy(this);
        return;
    }
    const std::string& swing = resource_data[data::rd::swing_text].text();
    if (swing.size() >= least_swing_text) scr_text_log_add(swing, font_default_small, color_neutral);
    // Seconds become whole frames: at a room speed of 60, 1.5 seconds would give 90. The timer
    // below is held to at least 1 frame, so a gathering time of zero still reaches finish.
    timer = static_cast<int>(std::lround(resource_data[data::rd::gather_seconds].real() * engine::room_speed));
    set_timer(finish_timer, std::max(1, timer));
    power_bar = scr_create_power_bar(timer, speaker_player, 1, 0);
    g.action_active = 1;
    g.player_array[pa::action_flags][af::is_acting] = 1;
    if (obj_player* p = as_player(player())) scr_player_handle_sprite(*p, true);
    activated = 1;
    // A sound number of 0 means the record has none; a number the sprite store doesn't know is
    // skipped too.
    const int sound = resource_data[data::rd::gather_sound].whole();
    if (sound != 0 && engine::sprites().sound(sound))
        src_sound_add(sound, 0, 0, 1, obj_sound_controller::channel_effects);
}

void obj_gather_resource::finish() {
    Globals& g = globals();
    // A chance of 0.25 succeeds in about a quarter of the attempts. A failed roll only shows the
    // fail text: no loot, no wear on the tool and no damage to the resource.
    if (engine::random_real(1) <= resource_data[data::rd::gather_chance].real()) {
        scr_resource_drop(object_data[od::record_index].real(), object_data);
        interact_menu_close();
        g.statistics[st::resources_gathered] = g.statistics[st::resources_gathered].real() + 1;
        item_handle_durability(data::slot_main_hand);
        // The resource may have gone since the start, so it is looked up again by id. The loot,
        // the count and the tool's wear don't depend on finding it.
        auto* resource =
            engine::runtime().find<obj_resource_parent>(object_data[od::live_instance].whole());
        if (resource && resource->object_data.is_row()) {
            // The hit points come from the live resource, not from the attempt's copy, so damage
            // taken since the start isn't undone by the write below.
            const double hp = resource->cell(od::resource_hp);
            resource->object_data[od::resource_hp] = hp - calculate_damage(g.player_array[pa::attack_damage].real());
            resource->keep_cell();
            if (resource_data[data::md::spawn_object].whole() == kinds::obj_resource_mining_rock)
                resource->set_timer(obj_resource_parent::crack_timer, 1);
            else
                resource->tick_next_frame();
        }
    } else {
        action_text(resource_data[data::rd::fail_text].text(), 0, color_alert);
    }
    engine::runtime().destroy(this);
}

void obj_gather_resource::on_timer(int n) {
    if (n == start_timer) start();
    else if (n == finish_timer) finish();
}

void obj_gather_resource::on_step() {
    // The activated test keeps tool_worn from reading a record that isn't loaded yet. Walking,
    // tested below, ends the attempt even before start has run.
    if (activated == 1 && !tool_worn()) {
        action_text("You need a " + tool_name() + " equipped to do that.", 0, color_alert);
        engine::runtime().destroy(this);
        return;
    }
    const engine::Instance* p = player();
    if (p && p->speed() != 0) engine::runtime().destroy(this);
}

void obj_gather_resource::on_destroy() {
    engine::runtime().destroy(power_bar);
    power_bar = engine::noone;
    scr_action_wait(wait_after_s);
}

// object_data has to be filled in here at once, because start reads it when the one-frame timer
// fires.
obj_gather_resource* start_gathering(const engine::Value& resource_cell_record) {
    auto* attempt = engine::runtime().create<obj_gather_resource>(0, 0);
    attempt->object_data = resource_cell_record;
    return attempt;
}
