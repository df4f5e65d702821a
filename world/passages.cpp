#include "world/passages.hpp"

#include "engine/collision.hpp"
#include "engine/runtime.hpp"
#include "world/wall_pieces.hpp"

void obj_cave_entrance::on_step() {
    for (engine::Instance* other : engine::instance_place_list(*this, x, y, kinds::obj_cave)) {
        static_cast<wall_piece_parent*>(other)->keep_cell_built = true;
        engine::runtime().destroy(other);
    }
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
