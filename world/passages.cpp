#include "world/passages.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "engine/collision.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "interface/feedback_color.hpp"
#include "interface/speaker.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "world/levels.hpp"
#include "world/resources.hpp"
#include "world/wall_pieces.hpp"

namespace {

bool touches_player(const engine::Instance& self) {
    return engine::place_meeting(self, self.x, self.y, kinds::obj_player);
}

}  // namespace

void obj_dungeon_ladder::climb_up() {
    if (map_change_refused()) return;
    scr_text_log_add("You climb up the ladder!", font_default_tiny, color_neutral);
    scr_return_overworld();
}

void obj_dungeon_entrance::on_create() {
    obj_object_parent::on_create();
    image_index = 0;
    set_timer(show_frame_timer, 1);
}

int obj_dungeon_entrance::image_of_frame(double frame) {
    return frame >= ladder_image ? ladder_image : std::max(0, static_cast<int>(frame));
}

void obj_dungeon_entrance::apply_record() {
    obj_object_parent::apply_record();
    image_index = image_of_frame(cell(od::current_frame));
}

void obj_dungeon_entrance::on_timer(int n) {
    if (n == show_frame_timer) {
        image_index = image_of_frame(cell(od::current_frame));
        depth = -y;
    } else if (n == ladder_timer) {
        if (cell(od::cell_state) == 1)
            object_data[od::current_frame] = cell(od::current_frame) + ladder_frames;
        else
            object_data[od::current_frame] = 0;
        set_timer(show_frame_timer, 1);
    }
}

void obj_dungeon_entrance::on_step() {
    // Nothing grows in the mouth of a hole: a tree or rock standing in it goes for good.
    Globals& g = globals();
    for (engine::Instance* other : engine::instance_place_list(*this, x, y, kinds::obj_resource_parent)) {
        const auto* resource = static_cast<const obj_resource_parent*>(other);
        if (g.resource_grid.inside(resource->grid_x, resource->grid_y))
            g.resource_grid.set(resource->grid_x, resource->grid_y, data::make_empty_cell_record());
        engine::runtime().destroy(other);
    }
}

bool obj_dungeon_entrance::fit_ladder() {
    // A second ladder would only push the frame past the hole's images and be lost.
    if (cell(od::cell_state) == 1) return false;
    object_data[od::cell_state] = 1;
    set_timer(ladder_timer, 1);
    return true;
}

void obj_dungeon_entrance::climb_down() {
    // Without its ladder the hole only offers Examine; nothing else may take the character down.
    if (cell(od::cell_state) != 1 || map_change_refused()) return;
    int code = static_cast<int>(cell(od::target_location));
    // The cave is only given to the hole when the descent goes ahead, so two holes never share one.
    if (code <= -1) code = free_cave_code();
    if (code <= -1) {
        scr_speech_bubble(cave_taken_text, speaker_player, color_banner_plain, 0);
        return;
    }
    object_data[od::target_location] = code;
    scr_text_log_add("You climb down the ladder!", font_default_tiny, color_neutral);
    scr_cave_enter(code);
}

void obj_cave_entrance::on_create() {
    obj_object_parent::on_create();
    depth = -y;
    cooldown = cooldown_frames;
}

void obj_cave_entrance::on_step() {
    for (engine::Instance* other : engine::instance_place_list(*this, x, y, kinds::obj_cave)) {
        static_cast<wall_piece_parent*>(other)->keep_cell_built = true;
        engine::runtime().destroy(other);
    }
    if (cooldown >= 0) --cooldown;
    // Once a change of map is under way the mouth stays quiet, however long the character stands
    // on it before the world is torn down.
    if (cooldown > 0 || map_change_refused() || !touches_player(*this)) return;
    engine::debug_log("Entering dungeon");
    scr_dungeon_enter(cell(od::target_location));
}

void obj_cave_exit::on_create() {
    obj_object_parent::on_create();
    activated = 0;
    cooldown = cooldown_frames;
}

void obj_cave_exit::apply_record() {
    obj_object_parent::apply_record();
    // Moved off the corner of its cell only once: the map save keeps the moved position, and a
    // path made again from its record must not walk further left each time.
    if (x == grid_x * 32.0) {
        x -= shift_left_px;
        object_data[od::cell_pos_x] = x;
    }
    depth = -(y + depth_below_px);
}

void obj_cave_exit::on_step() {
    if (activated == 1 && cooldown >= 0) --cooldown;
    const engine::Instance* player = engine::runtime().first(kinds::obj_player);
    if (player && player->speed() > 0) activated = 1;
    for (engine::KindId kind : {kinds::obj_detail_parent, kinds::obj_object_parent})
        for (engine::Instance* other : engine::instance_place_list(*this, x, y, kind)) engine::runtime().destroy(other);
    if (activated != 1 || cooldown > 0 || map_change_refused() || !touches_player(*this)) return;
    engine::debug_log("Returning to overworld");
    scr_return_overworld();
    engine::runtime().destroy(this);
}

void obj_cliff_steps::on_create() {
    obj_object_parent::on_create();
    depth = 0;
    set_timer(0, settle_frames);
}

void obj_cliff_steps::apply_record() {
    obj_object_parent::apply_record();
    depth = 0;
}

void obj_cliff_steps::on_timer(int n) {
    if (n == 0) {
        image_index = cell(od::current_frame);
        object_data[od::cell_state] = data::object_no_menu;
        for (engine::Instance* other : engine::instance_place_list(*this, x, y, kinds::obj_cliff)) other->solid = false;
    } else if (n == 1) {
        // Nothing arms this: a nudge of the steps toward the cliff face of their frame.
        x += cell(od::current_frame) == 0 ? shift_right_px : -shift_left_px;
    }
}
