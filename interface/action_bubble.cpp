/*
 * Shows an item's icon in a bubble that follows an actor, holds for a given time and then fades
 * out. action_bubble() clears the actor's earlier bubble and sets the item, actor and hold time.
 * From then on the step handler counts and fades, the end step handler follows the actor, and the
 * bubble destroys itself when it has faded or the actor is gone.
 */
#include "interface/action_bubble.hpp"

#include <cmath>

#include "data/items.hpp"
#include "data/sprite_ids.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/sprites.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"

namespace {
// Small enough for an int, so the cast of the clamped frame count cannot overflow.
constexpr double max_hold_frames = 1e9;
}  // namespace

void obj_action_bubble::on_create() {
    sprite_index = spr::action_bubble;
    image_speed = 0;
    x_offset = engine::sprites().width(sprite_index) / 2.0 - 14;
    visible = false;
    // The bubble stays hidden until this timer fires and on_timer sets the vertical offset.
    set_timer(0, 1);
}

void obj_action_bubble::on_timer(int n) {
    if (n != 0) return;
    y_offset = y_offset_shown_px;
    visible = true;
}

void obj_action_bubble::on_step() {
    // The fade starts only after the hold is used up; with hold_frames 0 it starts on the first
    // step.
    if (counter < hold_frames) {
        ++counter;
        return;
    }
    alpha -= fade_per_frame;
    if (alpha <= 0) engine::runtime().destroy(this);
}

void obj_action_bubble::on_end_step() {
    engine::Instance* who = engine::runtime().find(actor);
    if (!who) {
        engine::runtime().destroy(this);
        return;
    }
    x = who->x - x_offset;
    y = who->y - y_offset;
    depth = who->depth - depth_ahead_of_actor;
}

void obj_action_bubble::on_draw() {
    const double a = engine::clamp(alpha, 0, 1);
    engine::draw_sprite_ext(sprite_index, 0, x, y, drawn_scale, drawn_scale, 0, engine::c_white, a);
    const int icon = data::item_data_get(item, data::itd::item_icon).whole();
    if (engine::sprites().exists(icon))
        engine::draw_sprite_ext(icon, 0, x + icon_left_px, y + icon_top_px, drawn_scale, drawn_scale, 0,
                                engine::c_white, a);
}

engine::InstanceId action_bubble(double item, double actor, double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative items.
    if (!(item > 0)) return engine::noone;
    auto& rt = engine::runtime();
    engine::Instance* who = resolve_speaker(actor);
    const engine::InstanceId actor_id = who ? who->id() : engine::noone;
    for (engine::Instance* old : rt.all_including_suspended(obj_action_bubble::kind_id))
        if (static_cast<obj_action_bubble*>(old)->actor == actor_id) rt.destroy(old);
    // A player's action bubble also replaces the player's speech bubble; other actors keep theirs.
    if (is_player(who))
        for (engine::Instance* old : rt.all_including_suspended(obj_speech_bubble::kind_id))
            if (static_cast<obj_speech_bubble*>(old)->speaker == actor_id) rt.destroy(old);

    auto* bubble = rt.create<obj_action_bubble>(who ? who->x : 0, who ? who->y : 0);
    // Fractions are cut off, so 3.7 becomes 3; infinite or huge values become 0 because casting
    // them to int would be undefined.
    bubble->item = std::isfinite(item) && item < 1e9 ? static_cast<int>(item) : 0;
    bubble->actor = actor_id;
    const double frames = seconds * engine::room_speed;
    // A NaN or negative time becomes 0 frames.
    bubble->hold_frames = static_cast<int>(engine::clamp(std::isnan(frames) ? 0 : engine::round(frames), 0, max_hold_frames));
    return bubble->id();
}
