/*
 * Runs the scenes that take control away from the player (opening, sleep, death and revive) and
 * two smaller timed sequences, a series of spoken lines and a spinning attack. Each is an instance
 * that sets its stage in on_create, holds or animates the character in on_step and moves on
 * through a chain of timers. The four scenes share cut_scene, the interface toggle and the
 * character's record, so whichever one ends must hand these back. Death is the exception: it ends
 * any opening or sleep in progress, then stays until the revive destroys it and returns control
 * itself.
 */
#include "core/player_scenes.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/handle_vitals.hpp"
#include "core/joystick.hpp"
#include "core/paperdoll.hpp"
#include "core/player.hpp"
#include "core/player_animation.hpp"
#include "core/player_file.hpp"
#include "core/player_health.hpp"
#include "core/records.hpp"
#include "crafting/placed_objects.hpp"
#include "creatures/creature_parent.hpp"
#include "data/creatures.hpp"
#include "data/item_codes.hpp"
#include "data/map_records.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/dump.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/textures.hpp"
#include "interface/action_text.hpp"
#include "interface/feedback_color.hpp"
#include "interface/modifiers.hpp"
#include "interface/score_screen.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/toggle_gui.hpp"
#include "items/drop_item.hpp"
#include "items/equipment.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "world/lighting.hpp"

namespace {

using engine::runtime;

constexpr double lying_last_frame = 5;
constexpr double full_vital = 100;
// What revive writes before the next refresh brings the overall health back to the parts' mean.
constexpr double revived_overall_health = 100;
constexpr const char* death_image_file = "you_have_died.png";
constexpr const char* misc_folder = "misc";

// Rounds to the nearest frame instead of truncating, so a product such as 28.9999 still gives 29
// frames.
int frames_of(double seconds) {
    return static_cast<int>(std::lround(seconds * engine::room_speed));
}

// Null while no player instance exists, so callers test the result before they use it.
obj_player* the_player() {
    return as_player(runtime().first(kinds::obj_player));
}

engine::Value& player_record() {
    return globals().player_array;
}

// A reference into the live action_flags row: assigning to the result changes the character's
// record.
engine::Value& flag(int entry) {
    return player_record()[pa::action_flags][static_cast<std::size_t>(entry)];
}

void say(const char* line) {
    scr_speech_bubble(line, speaker_player, color_banner_plain, 0);
}

// A line drawn from a table whose entries have these chances (in fifths, say).
template <std::size_t N>
const char* weighted_line(const std::array<std::pair<const char*, int>, N>& table) {
    // With chances 3, 1, 1 the draw runs from 0 to 4: 0 to 2 pick the first line, 3 leaves 0 after
    // the first subtraction and picks the second, and 4 leaves 1, then 0, and picks the third.
    int total = 0;
    for (const auto& entry : table) total += entry.second;
    int draw = engine::random_int(total - 1);
    for (const auto& entry : table) {
        if (draw < entry.second) return entry.first;
        draw -= entry.second;
    }
    return table.front().first;
}

// The opening and the revive keep the character where it is, and take the stick's touch away so
// that the finger that held it walks nobody off when the scene ends.
void hold_player_still() {
    runtime().each<obj_joystick>([](obj_joystick& stick) { stick.stick_active = -1; });
    if (obj_player* p = the_player()) p->set_speed(0);
}

void write_player_file_noting(const char* why) {
    // A failed write is only logged, so the scene that asked for it carries on; `why` tells in the
    // log which one it was.
    if (const engine::Result r = write_player_file(); !r)
        engine::debug_log(std::string(why) + ": the player file was not written: " + r.error);
}

// ---- what the vitals supervise ----

void end_vitals_supervisor() {
    for (engine::Instance* v : runtime().all_including_suspended(kinds::obj_handle_vitals)) runtime().destroy(v);
}

void start_vitals_supervisor() {
    // Suspended instances count as well, so a supervisor that is merely suspended does not get a
    // second one beside it.
    if (!runtime().any_including_suspended(kinds::obj_handle_vitals)) runtime().create<obj_handle_vitals>(0, 0);
}

// Every status row cleared on the strip's next frame, with the penalties the rows still count.
void ask_status_strip_to_clear() {
    runtime().each<obj_modifiers>([](obj_modifiers& strip) { strip.set_timer(obj_modifiers::reset_timer, 1); });
}

// The attack of one step of the spin, made by number: the attack belongs to the creatures' side.
void spin_attack_strike() {
    runtime().create_kind(kinds::obj_handle_attack, 0, 0);
}

// ---- the world's reactions ----

void end_main_hand_hit_box() {
    for (engine::Instance* box : runtime().all_including_suspended(kinds::obj_player_main_hand)) runtime().destroy(box);
}

void scatter_inventory(double x, double y) {
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot) {
        // A copy of the stack is handed to the drop before the slot is emptied, so each stack ends
        // up in one place only. Both ends of the slot range are included.
        const ItemStack s = inventory_stack(slot);
        if (s.empty()) continue;
        auto* drop = runtime().create<obj_drop_item>(x, y);
        drop->item = s.item;
        drop->amount = s.count;
        // A worn stack lands as worn as it was: dying repairs nothing.
        drop->durability = s.durability;
        inventory_set_stack(slot, empty_stack);
    }
}

// Every item lying near the character flies back to it (as far as there is room).
void recall_ground_items(double x, double y) {
    runtime().each<obj_ground_item>([&](obj_ground_item& item) {
        if (engine::point_distance(item.x, item.y, x, y) <= obj_player_revive::recall_reach_px) item.activated = 1;
    });
}

nlohmann::json dump_scenes() {
    const Globals& g = globals();
    const engine::Value& p = g.player_array;
    nlohmann::json out{{"cut_scene", g.cut_scene},
                       {"intro_seen", p[pa::intro_seen].real()},
                       {"life_state", p[pa::life_state].real()},
                       {"is_lying", p[pa::action_flags][af::is_lying].real()},
                       {"rested_timer", p[pa::rested_timer].real()},
                       {"darkness", g.world_data[wd::darkness].real()}};
    auto present = [](int kind) { return runtime().any_including_suspended(kind); };
    out["opening"] = present(kinds::obj_opening_scene);
    // Set to null first, so the key is in the dump even when no such scene runs; "pose", by
    // contrast, is left out without a player.
    out["sleep"] = nullptr;
    if (const auto* s = runtime().first<obj_player_sleep>())
        out["sleep"] = {{"lie", {s->lie_x, s->lie_y}}, {"falling_asleep", s->falling_asleep}, {"bed", s->bed}};
    out["death"] = nullptr;
    if (const auto* d = runtime().first<obj_player_death>())
        out["death"] = {{"image", d->image >= 0},
                        {"image_x", d->image_x},
                        {"image_y", d->image_y},
                        {"risen", d->risen},
                        {"score_timer", d->timer(obj_player_death::score_timer)}};
    out["revive"] = present(kinds::obj_player_revive);
    if (const obj_player* pl = the_player())
        out["pose"] = {{"anim_state", pl->active_state},
                       {"frame", pl->a_image_index},
                       {"reverse_frame", pl->reverse_frame},
                       {"facing", pl->round_dir}};
    return out;
}

}  // namespace

// ---- poses ----

namespace {

// What both poses share: on the ground in the lie animation, facing right.
void lie_facing_right(obj_player& p) {
    // The record's last_anim_state is set along with active_state, and prev_dir and round_dir
    // along with the direction, so that no stale pose or facing is left to disagree with the new
    // one.
    flag(af::is_lying) = 1;
    p.active_state = anim_lie;
    player_record()[pa::last_anim_state] = anim_lie;
    p.set_direction(0);
    p.prev_dir = 0;
    p.round_dir = facing_right;
}

}  // namespace

void player_pose_lying_down(obj_player& p) {
    lie_facing_right(p);
    scr_player_handle_sprite(p, true);
}

// Uses the same lie animation as lying down, but starts it on its last frame with reverse_frame
// set, so that it plays backwards and the character rises.
void player_pose_getting_up(obj_player& p) {
    lie_facing_right(p);
    p.reverse_frame = 1;
    p.a_image_index = lying_last_frame;
}

void calm_every_creature() {
    for (engine::Instance* inst : runtime().all_including_suspended(kinds::obj_enemy_structure)) {
        auto& c = static_cast<obj_enemy_structure&>(*inst);
        c.state = 0;
        // The row tests let a creature without such a record through: it gets only its state
        // reset, and no field is indexed on a value that is not a row.
        if (c.object_data.is_row()) {
            c.object_data[od::activity] = 0;
            c.object_data[od::current_target] = engine::noone;
        }
        if (c.npc_data.is_row()) c.npc_data[data::nd::npc_seeks_enemies] = 0;
    }
}

void reset_penalty_fields() {
    Globals& g = globals();
    // The reset has to come before the loop: item_apply_modifiers puts the worn items' share back
    // on top of cleared fields, and without the clearing that share would count twice.
    player_array_bonus_resets(g.player_array.row_mut());
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) {
        const ItemStack worn = equipment_stack(slot);
        if (!worn.empty()) item_apply_modifiers(worn.item);
    }
}

void start_death_scene() {
    // A second request while the scene exists, even suspended, does nothing, so its on_create with
    // the scattering and the file write is not repeated.
    if (!runtime().any_including_suspended(kinds::obj_player_death)) runtime().create<obj_player_death>(0, 0);
}

void start_revive_scene() {
    if (!runtime().any_including_suspended(kinds::obj_player_revive)) runtime().create<obj_player_revive>(0, 0);
}

void register_player_scene_kinds() {
    engine::Runtime& rt = runtime();
    rt.register_kind<obj_opening_scene>();
    rt.register_kind<obj_player_sleep>();
    rt.register_kind<obj_player_death>();
    rt.register_kind<obj_player_revive>();
    rt.register_kind<obj_player_speech>();
    rt.register_kind<obj_player_spin_attack>();
    rt.register_kind<obj_score_screen>();
    engine::add_dump_section("scenes", dump_scenes);
}

// ---- the opening ----

void obj_opening_scene::on_create() {
    scr_toggle_gui(0);
    if (obj_player* p = the_player()) player_pose_getting_up(*p);
    globals().cut_scene = 1;
    set_timer(wake_timer, frames_of(opening_wake_s));
}

void obj_opening_scene::on_step() {
    // Runs until the scene is destroyed, so the character also stays put between its first words
    // and the tutorial question, when cut_scene is already 0.
    hold_player_still();
    // The spawn shows the interface a few frames after it starts this scene: while the character
    // comes to, the interface stays away.
    if (timer_running(wake_timer)) scr_toggle_gui(0);
}

void obj_opening_scene::on_timer(int n) {
    static constexpr std::array<std::pair<const char*, int>, 3> first_words{
        {{"Where am I?!", 3}, {"Wooahhh", 1}, {"What is this place?", 1}}};
    // The two timers form a chain: waking returns the interface and arms the tutorial timer, whose
    // end destroys the scene.
    if (n == wake_timer) {
        say(weighted_line(first_words));
        globals().cut_scene = 0;
        scr_toggle_gui(1);
        set_timer(tutorial_timer, frames_of(opening_tutorial_s));
    } else if (n == tutorial_timer) {
        // An existing question is left alone, and one that cannot be made is only logged; the
        // scene ends in each case.
        if (!runtime().any_including_suspended(kinds::obj_activate_tutorial) &&
            !runtime().create_kind(kinds::obj_activate_tutorial, 0, 0))
            engine::debug_log("Opening scene: there is no tutorial question to ask");
        runtime().destroy(this);
    }
}

// ---- sleep ----

void obj_player_sleep::on_create() {
    Globals& g = globals();
    scr_toggle_gui(0);
    g.cut_scene = 1;
    obj_player* p = the_player();
    if (p) {
        player_pose_lying_down(*p);
        lie_x = p->x;
        lie_y = p->y;
    }
    // The nearest bed; without one the character lies down where it stands.
    double best = -1;
    // A best of -1 means no bed yet. Only a strictly nearer bed replaces the choice, so among
    // distances 120, 80 and 80 the first bed at 80 wins. No distance is too far, and without a
    // player all distances are 0 and the first bed is taken.
    runtime().each<obj_bed>([&](obj_bed& b) {
        const double d = p ? engine::point_distance(b.x, b.y, p->x, p->y) : 0;
        if (best >= 0 && d >= best) return;
        best = d;
        bed = b.id();
        const int image = b.object_data.is_row() ? static_cast<int>(b.cell(od::current_sprite)) : -1;
        // Half the sprite's width is added to the bed's x: a bed at 200 with a sprite 64 wide puts
        // the character at 232. A bed without a usable sprite adds nothing.
        lie_x = b.x + (engine::sprites().exists(image) ? engine::sprites().width(image) / 2.0 : 0);
        lie_y = b.y + lying_below_bed_px;
    });
    // The counter and the timer get the same length: the first steers the darkness in on_step, the
    // second ends the falling asleep.
    falling_asleep = frames_of(sleep_fall_asleep_s);
    set_timer(wake_timer, frames_of(sleep_fall_asleep_s));
}

void obj_player_sleep::on_step() {
    engine::Value& w = globals().world_data;
    obj_player* p = the_player();
    if (p) {
        // Position and speed are written again every frame, which keeps the character on the bed
        // whatever else moves it.
        p->x = lie_x;
        p->y = lie_y;
        p->set_speed(0);
    }
    double darkness = w[wd::darkness].real();
    // Two phases: while the counter runs the darkness climbs to at most 1, and once it is 0 the
    // darkness sinks to at least 0. The result goes to both the world record and the light system,
    // so the two stay equal.
    if (falling_asleep > 0) {
        if (darkness < 1) darkness = std::min(1.0, darkness + darkening_per_frame);
        --falling_asleep;
        // Tied to the wake timer so that the 1 written when that timer fires, which starts the
        // getting up, is not overwritten here.
        if (p && timer_running(wake_timer)) p->reverse_frame = 0;
    } else if (darkness > 0) {
        darkness = std::max(0.0, darkness - lightening_per_frame);
    }
    w[wd::darkness] = darkness;
    lsys_update(darkness);
}

void obj_player_sleep::on_timer(int n) {
    Globals& g = globals();
    // The local `pa` does not get in the way of pa::energy and the like, because a name in front
    // of :: is looked up among namespaces and types only.
    engine::Value& pa = g.player_array;
    if (n == wake_timer) {
        if (obj_player* p = the_player()) p->reverse_frame = 1;
        set_timer(end_timer, frames_of(sleep_wake_s));
    } else if (n == end_timer) {
        g.cut_scene = 0;
        scr_toggle_gui(1);
        // With no part below its maximum, limb_random finds nothing to heal and no text appears;
        // energy and warmth still rise.
        heal_player(heal_base + engine::random_int(heal_spread), limb_random);
        // The vitals' handlers cap them at 100.
        pa[pa::energy] = pa[pa::energy].real() + engine::round(engine::random_real(vital_gain_spread));
        pa[pa::warmth] = pa[pa::warmth].real() + engine::round(engine::random_real(vital_gain_spread));
        // Clears whatever the gradual lightening has not yet taken away, so no darkness outlives
        // the scene.
        g.world_data[wd::darkness] = 0;
        lsys_update(0);
        pa[pa::rested_timer] = frames_of(rested_after_sleep_s);
        runtime().destroy(this);
    }
}

// ---- death ----

void obj_player_death::on_create() {
    Globals& g = globals();
    engine::Value& pa = g.player_array;
    type = 0;
    // The life state and the lying flag are set before the file is written, since the write takes
    // the live records; moved below it, the file would still hold a living character.
    pa[pa::life_state] = life_dead;
    flag(af::is_lying) = 1;
    // A scene running would hand control and the interface back to the dead character at its end.
    for (int scene : {kinds::obj_opening_scene, kinds::obj_player_sleep})
        for (engine::Instance* running : runtime().all_including_suspended(scene)) runtime().destroy(running);
    // The slot holds a dead character from this moment on, whatever happens next.
    write_player_file_noting("Death");
    g.cut_scene = 1;
    obj_player* p = the_player();
    // The drops need a position, so without a player instance the inventory stays in its slots.
    if (p) scatter_inventory(p->x, p->y);
    // The supervisor and the hit box ended here are made again by obj_player_revive::on_create.
    end_vitals_supervisor();
    end_main_hand_hit_box();
    calm_every_creature();

    image = engine::sprite_add(engine::path_join(engine::asset_dir(), misc_folder, death_image_file), 1, false, 0, 0);
    // A negative id means the image did not load: the scene then runs without a picture, and the
    // drawing and the release below skip it.
    if (image >= 0) {
        image_width = engine::sprites().width(image);
        image_height = engine::sprites().height(image);
    }
    // Centres the picture by its width: on an interface 1280 wide, an image 400 wide starts at 640
    // - 200 = 440.
    image_x = engine::gui_width() / 2.0 - image_width / 2;
    image_y = engine::gui_height() / 2.0 + image_below_centre_px - image_height / 2;

    scr_toggle_gui(0);
    // Facing right, falling into the lie.
    if (p) player_pose_lying_down(*p);
    set_timer(score_timer, frames_of(death_score_screen_s));
}

void obj_player_death::on_step() {
    // The picture climbs rise_frames x rise_per_frame_px in all and then stands still; `risen`
    // counts the frames done.
    if (risen < rise_frames) {
        image_y -= rise_per_frame_px;
        ++risen;
    }
    // The character stays down.
    if (obj_player* p = the_player()) {
        p->set_speed(0);
        p->reverse_frame = 0;
    }
}

void obj_player_death::on_timer(int n) {
    // No timer ends this scene. It goes on holding the character down behind the score screen.
    if (n == score_timer && !score_screen_exists()) runtime().create<obj_score_screen>(0, 0);
}

void obj_player_death::on_draw_gui() {
    if (image >= 0 && engine::sprites().exists(image)) engine::draw_sprite(image, 0, image_x, image_y);
}

void obj_player_death::on_destroy() {
    // The sprite was loaded for this instance alone, so it is released here; the id then becomes
    // -1 so that nothing draws or deletes it again.
    if (image >= 0 && engine::sprites().exists(image)) engine::sprite_delete(image);
    image = -1;
}

// ---- revive in place ----

void obj_player_revive::on_create() {
    Globals& g = globals();
    engine::Value& pa = g.player_array;
    type = 0;
    pa[pa::life_state] = life_alive;
    // A fresh row with every part at the current maximum, which also brings back parts that were
    // at 0.
    pa[pa::limb_health] = engine::make_row(limb_count, pa[pa::limb_max_health].real());
    pa[pa::overall_health] = revived_overall_health;
    pa[pa::hunger] = full_vital;
    pa[pa::energy] = full_vital;
    pa[pa::warmth] = full_vital;
    obj_player* p = the_player();
    if (p) player_pose_getting_up(*p);
    g.cut_scene = 1;
    if (p) recall_ground_items(p->x, p->y);

    // By now the life state, health and vitals are restored, so the supervisor starts on a living
    // character with full values.
    start_vitals_supervisor();
    if (runtime().count<obj_player_main_hand>() == 0) runtime().create<obj_player_main_hand>(0, 0);
    // The death scene has to go, because its on_step would keep writing reverse_frame 0 against
    // the getting up; its pending score timer goes with it.
    for (engine::Instance* death : runtime().all_including_suspended(kinds::obj_player_death)) runtime().destroy(death);
    end_score_screen();
    ask_status_strip_to_clear();
    calm_every_creature();
    // The status strip takes back its rows' penalties on its own timer, one frame long. The fields
    // are reset on a separate timer, because a strip clearing after the reset would take back
    // penalties that are already gone.
    set_timer(penalties_timer, penalties_frames);
    if (runtime().count<obj_reinit_surfaces>() == 0) runtime().create<obj_reinit_surfaces>(0, 0);
    // Written only after the life state, health and vitals are set, so the slot holds a living
    // character even if the game closes during the scene.
    write_player_file_noting("Revive");
    set_timer(wake_timer, frames_of(revive_wake_s));
}

void obj_player_revive::on_step() {
    hold_player_still();
}

void obj_player_revive::on_timer(int n) {
    static constexpr std::array<const char*, 5> back_words{"That was close!", "Wooahhh", "I'm alive!", "Ouch...",
                                                           "I'm back!"};
    switch (n) {
        case penalties_timer:
            // The effects that were running when the character fell took their penalties with
            // them only where their owners lived on: the fields start again from what is worn.
            reset_penalty_fields();
            break;
        case wake_timer:
            action_text("You have revived!", 0, color_alert);
            say(back_words[static_cast<std::size_t>(engine::random_int(back_words.size() - 1))]);
            // Control and interface return here, but the instance lives on until end_timer, and
            // on_step keeps the character still for that time.
            globals().cut_scene = 0;
            scr_toggle_gui(1);
            set_timer(end_timer, frames_of(revive_end_s));
            break;
        case end_timer: runtime().destroy(this); break;
        default: break;
    }
}

// ---- facilities nothing makes ----

void obj_player_speech::on_create() {
    // The first line waits a frame, which lets the creator fill `lines` after the instance has
    // been made.
    set_timer(line_timer, 1);
}

void obj_player_speech::on_timer(int n) {
    if (n != line_timer) return;
    while (next < lines.size() && runtime().count(lines[next].kind) == 0) ++next;
    // A line whose kind has no instance is passed over when its turn comes and costs no pause: of
    // three lines with the second passed over, the third follows the first after one pause_s.
    // After the last line the timer fires once more and ends the instance here.
    if (next >= lines.size()) {
        runtime().destroy(this);
        return;
    }
    scr_speech_bubble(lines[next].text, speaker_player, color_banner_plain, 0);
    ++next;
    set_timer(line_timer, frames_of(pause_s));
}

void obj_player_spin_attack::on_create() {
    const obj_player* p = the_player();
    // The facing rounded to the nearest quarter turn, then three more quarter turns, then the first.
    double first = p ? std::fmod(engine::round(p->direction() / 90) * 90, 360) : 0;
    // std::fmod keeps the sign of its first argument: a direction of -100 rounds to -90 and
    // becomes 270 here.
    if (first < 0) first += 360;
    facings.push_back(first);
    // Adds steps - 2 facings, so with the first and the closing one there are `steps` in all. For
    // five steps starting at 270 they are 270, 0, 90, 180 and 270.
    for (int i = 1; i < steps - 1; ++i) {
        const double turned = std::fmod(facings.back() + 90, 360);
        facings.push_back(turned);
        engine::debug_log("Spin attack: facing " + engine::number_to_text(turned));
    }
    facings.push_back(first);
}

void obj_player_spin_attack::on_step() {
    Globals& g = globals();
    const obj_player* p = the_player();
    // A turn is armed only when the previous strike is over and the animation is not running
    // backwards; while the turn timer runs, nothing is armed again. Each step is therefore a wait
    // for the strike, then turn_frames, then the turn.
    const bool acting = flag(af::is_acting).truthy() || (p && p->reverse_frame != 0);
    if (acting || timer_running(turn_timer)) return;
    g.action_wait = 0;
    g.action_active = 0;
    flag(af::is_acting) = 0;
    set_timer(turn_timer, turn_frames);
}

void obj_player_spin_attack::on_timer(int n) {
    if (n != turn_timer) return;
    if (step >= static_cast<int>(facings.size())) {
        runtime().destroy(this);
        return;
    }
    if (obj_player* p = the_player()) {
        p->set_direction(facings[static_cast<std::size_t>(step)]);
        // Both values are taken from the direction just set, so set_direction has to come first.
        p->round_dir = scr_round_dir(p->direction());
        p->prev_dir = p->direction();
    }
    // The closing turn back to the first facing carries no strike: five steps make four strikes.
    if (step < steps - 1) spin_attack_strike();
    ++step;
    if (step >= steps) runtime().destroy(this);
}
