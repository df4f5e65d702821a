/*
 * Carries what the creature kinds share: finding a place on the map, fading, drawing, being pushed
 * apart, choosing a sheet and pausing for talk. A creature starts hidden and passable and appears
 * when a timer looks for a free spot; from then on its end step advances the fade that drawing
 * reads. Much of this waits for has_records(), since health, fade mode and sheets come from
 * records and not from the instance. The dummy skips the hidden start and runs its own respawn and
 * wobble. The shared scripts work on whichever creature is passed in, through its state and
 * record.
 */
#include "creatures/creature_parent.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "creatures/combat_effects.hpp"
#include "creatures/night_spawner.hpp"
#include "creatures/path_planning.hpp"
#include "creatures/player_attack.hpp"
#include "creatures/projectiles.hpp"
#include "data/creatures.hpp"
#include "engine/collision.hpp"
#include "engine/draw.hpp"
#include "engine/dump.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "interface/draw_utilities.hpp"
#include "interface/speech_bubble.hpp"
#include "world/spawn_search.hpp"

namespace {

using engine::runtime;

constexpr const char* chat_text = "  ....  ";
// The bubble is not left to run out: scr_npc_check_chat_state destroys it when the talk ends, and
// makes it again if it goes earlier.
constexpr double chat_hold_s = 999;
// The back-away from a resource or a wall piece moves in these steps, and gives up after this many
// (a creature made inside a rock would otherwise walk out of it forever).
constexpr double back_away_step_px = 0.5;
// At 0.5 px a step this allows 100 px at most.
constexpr int back_away_steps = 200;

bool solid_at(const engine::Instance& self, double x, double y) {
    for (const engine::Instance* other : engine::instance_place_list(self, x, y, engine::Instance::kind_id))
        if (other->solid) return true;
    return false;
}

// Moves the creature `distance` px straight away from (from_x, from_y) when that spot is free of
// solid instances.
void push_away(obj_enemy_structure& self, double from_x, double from_y, double distance) {
    const double dir = engine::point_direction(from_x, from_y, self.x, self.y);
    const double nx = self.x + engine::lengthdir_x(distance, dir);
    const double ny = self.y + engine::lengthdir_y(distance, dir);
    // All or nothing: a blocked creature stays where it is, with no shorter move and no slide
    // along the obstacle.
    if (solid_at(self, nx, ny)) return;
    self.x = nx;
    self.y = ny;
}

void back_away(obj_enemy_structure& self, engine::Instance& other) {
    // The direction is taken once, before the first step, so the creature leaves in a straight
    // line. Unlike push_away, this does not test whether the way is free of solid instances.
    const double away = engine::point_direction(other.x, other.y, self.x, self.y);
    for (int k = 0; k < back_away_steps && engine::instances_overlap(self, other); ++k) {
        self.x += engine::lengthdir_x(back_away_step_px, away);
        self.y += engine::lengthdir_y(back_away_step_px, away);
        // The overlap test of the next round needs the collision box at the new position; without
        // this the loop could run its full count.
        runtime().resync(self);
    }
    self.set_speed(0);
}

nlohmann::json creatures_section() {
    nlohmann::json list = nlohmann::json::array();
    for (engine::Instance* inst : runtime().all(kinds::obj_enemy_structure)) {
        auto* c = static_cast<obj_enemy_structure*>(inst);
        if (!c->has_records()) continue;
        const engine::Instance* target = c->target();
        list.push_back({{"id", c->id()},
                        {"kind", c->kind_number()},
                        {"name", c->npc_data[data::nd::npc_name].text()},
                        {"x", c->x},
                        {"y", c->y},
                        {"grid", {c->grid_x, c->grid_y}},
                        {"state", c->state},
                        {"activity", c->activity()},
                        {"health", c->cell(od::current_health)},
                        {"target", target ? runtime().kind_info(target->kind())->name : "none"},
                        {"fade_mode", c->cell(od::fade_mode)},
                        {"visible", c->visible},
                        {"sprite", c->sprite_index},
                        {"frame", c->image_index},
                        {"facing", c->round_dir}});
    }
    return {{"count", list.size()}, {"list", list}};
}

}  // namespace

// ---- obj_enemy_structure ----

int obj_enemy_structure::behaviour() const {
    return static_cast<int>(npc(data::nd::npc_behaviour));
}

engine::Instance* obj_enemy_structure::target() const {
    return runtime().find(target_id());
}

void obj_enemy_structure::remove_from_map() {
    Globals& g = globals();
    // The cell is cleared only while it still names this instance, so a creature that has since
    // taken the same cell keeps its entry. This comes before the destroy, while the id and grid
    // position are still at hand.
    if (const engine::Value& cell = g.resource_grid.get(grid_x, grid_y);
        cell.is_row() && cell[od::live_instance].real() == id())
        g.resource_grid.set(grid_x, grid_y, 0.0);
    runtime().destroy(this);
}

void obj_enemy_structure::on_create() {
    type = data::type_creature;
    sprite_index = -1;
    image_speed = 0;
    depth = -y;
    // Hidden and passable until it has found its place (timer 11).
    visible = false;
    solid = false;
    direction_cooldown = static_cast<int>(facing_period_s * engine::room_speed);
    campfire_cooldown = static_cast<int>(campfire_cooldown_s * engine::room_speed);
    set_timer(wander_timer, first_pick_frames);
    set_timer(appear_timer, appear_frames);
}

void obj_enemy_structure::apply_record() {
    depth = -y;
    // A night creature rebuilt from a loaded map takes its place in the night list at once.
    if (has_records() && cell(od::fade_mode) >= data::spawn_fade_in) relink_spawn_list();
}

void obj_enemy_structure::appear() {
    set_activity(data::activity_idle);
    solid = npc(data::nd::npc_solid) >= 0.5;
    const auto overlaps = [this](double px, double py) {
        return engine::place_meeting(*this, px, py, engine::Instance::kind_id);
    };
    // The search tests the creature's own box against instances of every kind. When it finds no
    // spot, the creature appears where it stands, overlapping or not. After a move the depth must
    // follow the new y, or it would be drawn in the wrong order.
    if (const std::optional<ScenePoint> spot = scr_spawn_avoid_collision(x, y, id(), overlaps)) {
        x = spot->x;
        y = spot->y;
        depth = -y;
    }
    visible = true;
}

void obj_enemy_structure::on_timer(int n) {
    if (n == appear_timer && has_records()) appear();
}

void obj_enemy_structure::advance_fade() {
    // The fade is drawn, but it is kept here so that it runs whether or not a frame is drawn.
    if (!visible || !engine::sprites().exists(sprite_index)) return;
    const double mode = cell(od::fade_mode);
    if (mode == data::spawn_fade_in) {
        if (alpha < 1) alpha = std::min(1.0, alpha + fade_per_frame);
    } else if (mode == data::spawn_fade_out) {
        if (alpha > 0) {
            // Set again on each frame of the fade-out, so a change of state made meanwhile does
            // not last.
            state = data::ai_chase;
            alpha -= fade_per_frame;
        } else {
            remove_from_map();
        }
    }
}

void obj_enemy_structure::on_end_step() {
    if (has_records()) advance_fade();
}

void obj_enemy_structure::on_draw() {
    const engine::SpriteInfo* sheet = engine::sprites().get(sprite_index);
    if (!sheet || !has_records()) return;
    const double sheet_top = y - sheet->yorigin;
    const double health = cell(od::current_health), max_health = npc(data::nd::npc_max_health);
    // Drawn before the alpha is lowered, so the bar does not fade with the creature. An unhurt
    // creature shows none here.
    if (activity() <= data::activity_special && health < max_health)
        draw_health_bar(x - bar_width / 2, sheet_top - bar_yoffset, bar_width, bar_height, health, max_health);

    const double mode = cell(od::fade_mode);
    double shown = 1;
    if ((mode == data::spawn_fade_in && alpha < 1) || (mode == data::spawn_fade_out && alpha > 0)) shown = alpha;
    engine::set_alpha(shown);
    if (npc(data::nd::npc_tinted) >= 0.5) {
        engine::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, tinted_color, tinted_alpha * shown);
    } else if (water_depth > 0 || grass_depth > 0) {
        const double hidden = water_depth > 0 ? water_depth : grass_depth;
        // Cuts the sunken part off the bottom: a sheet 64 px high with a depth of 20.4 keeps its
        // top 44 rows, still drawn from sheet_top, so the body seems to stand in the water or
        // growth. Water wins over grass, and a depth beyond the height keeps 0 rows. Drawing a
        // part ignores the sprite's origin, hence the subtraction.
        const int kept = std::max(0, sheet->height - static_cast<int>(std::round(hidden)));
        engine::draw_sprite_part(sprite_index, image_index, 0, 0, sheet->width, kept, x - sheet->xorigin, sheet_top);
    } else {
        engine::draw_sprite(sprite_index, image_index, x, y);
    }
    if (globals().debug_active == 1) {
        engine::set_alpha(1);
        engine::set_color(engine::c_red);
        engine::draw_triangle(xx1, yy1, xx2, yy2, xx3, yy3, true);
        scr_Path_Debug(*this);
        engine::set_color(engine::c_black);
        engine::set_halign(engine::HAlign::center);
        engine::draw_text(x, y - debug_text_rise_px, engine::number_to_text(image_index));
        engine::set_halign(engine::HAlign::left);
    }
    engine::set_alpha(1);
    // A pet shows this bar even at full health, pet_bar_gap_px above the place of the common one.
    // The alpha is back at 1 by now, so it is drawn opaque.
    if (behaviour() == data::behaviour_pet)
        draw_health_bar(x - bar_width / 2, sheet_top - bar_yoffset - pet_bar_gap_px, bar_width, bar_height, health,
                        max_health);
}

// Who moves decides who yields. A walking player pushes the creature, but one standing still does
// not; a detail pushes it only while the creature itself moves; and between creatures each is
// pushed by its own speed, so a standing one stays put. Resources and wall pieces are left step by
// step, and anything else is ignored.
void obj_enemy_structure::on_collision(engine::Instance& other) {
    if (!has_records() || activity() == data::activity_dead) return;
    const double delta = globals().delta;
    if (other.is_a(kinds::obj_player)) {
        if (other.speed() > 0) push_away(*this, other.x, other.y, delta);
    } else if (other.is_a(kinds::obj_detail_parent)) {
        if (speed() > 0) push_away(*this, other.x, other.y, delta);
    } else if (other.is_a(kinds::obj_resource_parent) || other.is_a(kinds::wall_piece_parent)) {
        back_away(*this, other);
    } else if (other.is_a(kinds::obj_enemy_structure)) {
        push_away(*this, other.x, other.y, speed());
    }
}

// ---- the dummy and the pet ----

void ai_combat_dummy::on_create() {
    // The base on_create is not called, so the dummy is not hidden and gets no appear timer: it
    // stands where it was put, without a search for a free spot.
    type = data::type_creature;
    bar_width = 40;
    bar_height = 4;
    bar_yoffset = 10;
    activated = 0;
    image_index = 0;
    image_speed = 0;
    depth = -y;
}

void ai_combat_dummy::apply_record() {
    sprite_index = static_cast<int>(cell(od::current_sprite));
    image_index = 0;
    depth = -y;
    const engine::SpriteInfo* sheet = engine::sprites().get(sprite_index);
    index_count = sheet ? std::max(0, sheet->frames - 1) : 0;
    if (has_records()) solid = npc(data::nd::npc_solid) >= 0.5;
}

void ai_combat_dummy::on_step() {
    // Its record gives it a respawn time: a dummy struck down stands again where it is.
    if (!has_records() || activity() != data::activity_dead) return;
    // With 3 left, the steps count 2, 1, 0 and the third one revives it. A timer already at 0
    // revives it on the first step after its death.
    if (cell(od::respawn_timer) > 0) data(od::respawn_timer) = cell(od::respawn_timer) - 1;
    if (cell(od::respawn_timer) > 0) return;
    data(od::current_health) = npc(data::nd::npc_max_health);
    set_activity(data::activity_idle);
    set_target(engine::noone);
}

void ai_combat_dummy::on_timer(int n) {
    // A wobble in progress is not restarted: the timer does nothing until on_end_step has set
    // activated back to 0.
    if (n != wobble_timer || activated != 0 || !has_records()) return;
    image_index = 0;
    image_speed = npc(data::nd::npc_anim_walk);
    activated = 1;
}

void ai_combat_dummy::on_end_step() {
    // index_count is the last frame's index, so a sheet of 5 frames stops on reaching 4, before
    // the animation can wrap round to 0 and play again.
    if (activated != 1 || image_index < index_count) return;
    image_index = 0;
    image_speed = 0;
    activated = 0;
}

void ai_combat_dummy::on_draw() {
    const engine::SpriteInfo* sheet = engine::sprites().get(sprite_index);
    if (!sheet) return;
    if (has_records()) {
        const double health = cell(od::current_health), max_health = npc(data::nd::npc_max_health);
        if (health < max_health)
            draw_health_bar(x - bar_width / 2 + sheet->width / 2.0 - 16, y - sheet->yorigin - bar_yoffset, bar_width,
                            bar_height, std::max(0.0, health), max_health);
    }
    draw_self();
}

void ai_type_pet::on_create() {
    obj_enemy_structure::on_create();
    if (const engine::Instance* player = runtime().first(kinds::obj_player)) owner = player->id();
}

// ---- shared scripts ----

void scr_npc_reset_target(obj_enemy_structure& self) {
    self.set_target(engine::noone);
    self.state = data::ai_wander;
}

int facing_block_start(int facing, int frames) {
    // The sheet holds one block of frames for each facing, laid end to end: block 2 with 4 frames
    // each starts at frame 8. A facing without a block of its own uses the one for right.
    const int block = data::sheet_block_of_facing(facing);
    return (block < 0 ? data::sheet_block_of_facing(data::facing_right) : block) * frames;
}

void scr_npc_handle_sprite(obj_enemy_structure& self, int restart) {
    namespace nd = data::nd;
    int sheet = 0;
    double speed = 0;
    // Health is tested before activity, so a creature with none left gets its death sheet whatever
    // it was doing. After that attack comes before special, and everything else walks.
    if (self.cell(od::current_health) <= 0) {
        sheet = static_cast<int>(self.npc(nd::npc_sprite_dead));
        speed = self.npc(nd::npc_anim_special);
    } else if (self.activity() == data::activity_attacking) {
        sheet = static_cast<int>(self.npc(nd::npc_sprite_attack));
        speed = self.npc(nd::npc_anim_attack);
    } else if (self.activity() == data::activity_special) {
        sheet = static_cast<int>(self.npc(nd::npc_sprite_special));
        speed = self.npc(nd::npc_anim_special);
    } else {
        sheet = static_cast<int>(self.npc(nd::npc_sprite_walk));
        speed = self.npc(nd::npc_anim_walk);
    }
    const engine::SpriteInfo* info = engine::sprites().get(sheet);
    const int count = info ? info->frames : 0;
    // A living creature's sheet is split evenly into blocks, and the whole-number division drops
    // any frames left over. The death sheet counts as one run. A missing sheet gives 0.
    self.frames = self.cell(od::current_health) <= 0 ? count : count / data::sheet_blocks;
    // Compared with the old sprite_index, so this must come before the assignment below. While the
    // sheet stays the same the current frame is kept and the animation runs on; a caller that
    // needs it to start over, even on the same sheet, passes 1.
    if (restart == 1 || sheet != self.sprite_index) {
        self.image_index = facing_block_start(self.round_dir, self.frames);
        self.previous_sprite = sheet;
        self.reverse_frame = 0;
    }
    self.sprite_index = sheet;
    self.anim_speed = speed;
}

double scr_face_target(engine::InstanceId target, double x, double y) {
    const engine::Instance* t = runtime().find(target);
    // Directions are 0 or more, so -1 can only mean that the target is gone; test for it before
    // using the result as an angle.
    return t ? engine::point_direction(x, y, t->x, t->y) : -1;
}

bool scr_npc_check_chat_state(obj_enemy_structure& self) {
    if (self.cell(od::talking) != 1) return false;
    engine::Runtime& rt = runtime();
    // The talk lasts as long as a text box exists, whichever creature opened it. The steering
    // point is set to the creature's own position so that no earlier goal draws it on. Once the
    // box is gone, the flag, activity, state and bubble are all reset in one go and the result is
    // false in that same step.
    if (rt.count(kinds::obj_textbox) > 0) {
        if (!rt.exists(self.chat_bubble))
            self.chat_bubble = scr_speech_bubble(chat_text, self.id(), color_banner_plain, chat_hold_s);
        self.set_speed(0);
        self.xx = self.x;
        self.yy = self.y;
        return true;
    }
    self.data(od::talking) = 0;
    self.set_activity(data::activity_idle);
    self.state = data::ai_wander;
    rt.destroy(self.chat_bubble);
    self.chat_bubble = engine::noone;
    return false;
}

obj_enemy_structure* creature_of_record(const engine::Value& record) {
    // The row must be long enough to hold the instance id before it is read; an empty cell or a
    // short row gives null.
    if (!record.is_row() || record.size() <= od::live_instance) return nullptr;
    return runtime().find<obj_enemy_structure>(record[od::live_instance].whole());
}

double world_darkness() {
    return globals().world_data[wd::darkness].real();
}

// Also registers the effects, projectiles, night spawner and path planning kinds, so this one call
// covers them all.
void register_creature_kinds() {
    engine::Runtime& rt = runtime();
    rt.register_kind<obj_enemy_structure>();
    rt.register_kind<ai_type_animal>();
    rt.register_kind<ai_combat_dummy>();
    rt.register_kind<ai_type_pet>();
    register_combat_effect_kinds();
    register_projectile_kinds();
    register_night_spawner_kind();
    rt.register_kind<obj_handle_attack>();
    register_path_planning_kinds();
    // One pair for everything an animal touches, sorted out by its handler: one query a frame
    // instead of one for each kind it answers.
    rt.declare_collision(kinds::ai_type_animal, engine::Instance::kind_id);
    engine::add_dump_section("creatures", creatures_section);
    register_combat_dump();
}
