/*
 * Wall pieces are set up in on_create, get their `index` from whoever makes them, and are finished
 * when timer 0 runs: on_timer picks the image and then lets the kind's take_frame react to the
 * surroundings. Destroying a piece takes its id out of its cell's list in g.wall_pieces. Apart
 * from that, fence_frame and autotile_object work on a grid of records, and merge_walls stretches
 * instances and destroys the ones absorbed.
 */
#include "world/wall_pieces.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "data/map_records.hpp"
#include "data/sprite_ids/terrain.hpp"
#include "engine/collision.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "world/map_thing.hpp"

namespace {

constexpr int piece_px = 32;

// Bit per same-record side neighbour.
constexpr int join_left = 1, join_right = 2, join_up = 4, join_down = 8;

// Indexed by the join bits. Left + right takes frame 1 and left + right + down frame 6: the fence
// sheets draw these two joins in those frames, so a straight run joins up instead of showing posts.
constexpr std::array<int, 16> fence_frames{{
    0,   // none
    5,   // left
    4,   // right
    1,   // left, right
    3,   // up
    13,  // left, up
    12,  // right, up
    10,  // left, right, up
    2,   // down
    9,   // left, down
    8,   // right, down
    6,   // left, right, down
    7,   // up, down
    17,  // left, up, down
    18,  // right, up, down
    14,  // all four
}};

void forget_piece(const wall_piece_parent& piece) {
    Globals& g = globals();
    // The cell comes from the position and tile_size, not from grid_x and grid_y, so a piece moved
    // to another cell would be looked up in the wrong list.
    const long long cx = static_cast<long long>(engine::div(piece.x, g.tile_size));
    const long long cy = static_cast<long long>(engine::div(piece.y, g.tile_size));
    auto it = g.wall_pieces.find(wall_piece_key(cx, cy));
    if (it == g.wall_pieces.end()) return;
    std::erase(it->second, piece.id());
    if (it->second.empty()) g.wall_pieces.erase(it);
}

}  // namespace

// Row by row, so keys are unique only while x lies in 0 to world_width - 1: with a width of 100,
// (3, 2) gives 203, and so would (103, 1).
long long wall_piece_key(long long x, long long y) {
    return y * globals().world_width + x;
}

bool wall_piece_parent::frame_has_image(int frame) {
    return frame >= 2 && frame <= 23 && frame != 4 && frame != 5;
}

void wall_piece_parent::on_create() {
    x = engine::round(x);
    y = engine::round(y);
    // `index` has not been handed over yet, so the sheet has to wait for timer 0.
    sprite_index = -1;
    image_speed = 0;
    type = data::type_other;
    depth = piece_depth;
    solid = true;
    grid_x = static_cast<int>(engine::round(x / piece_px));
    grid_y = static_cast<int>(engine::round(y / piece_px));
    set_timer(0, 1);
}

void wall_piece_parent::on_timer(int n) {
    if (n != 0) return;
    sprite_index = frame_has_image(index) ? wall_sprite() : -1;
    image_index = index;
    // Comes last because obj_cave may destroy the piece in here.
    take_frame();
}

void wall_piece_parent::on_destroy() {
    forget_piece(*this);
}

int obj_cave::wall_sprite() const {
    return spr::wall_cave;
}

void obj_cave::take_frame() {
    if (engine::place_meeting(*this, x, y, kinds::obj_cave_entrance)) {
        // Set before the destroy, since on_destroy reads it to decide whether the cell's mark is
        // reset.
        keep_cell_built = true;
        engine::runtime().destroy(this);
    }
}

void obj_cave::on_destroy() {
    // The override replaces the parent's method, so without this call the id would stay in the
    // cell's list; it stands before the early return to run in both cases.
    wall_piece_parent::on_destroy();
    if (keep_cell_built) return;
    Globals& g = globals();
    const int cx = static_cast<int>(engine::div(x, g.tile_size)), cy = static_cast<int>(engine::div(y, g.tile_size));
    g.drawn_grid.set(cx, cy, 0);
}

int obj_cliff::wall_sprite() const {
    return spr::wall_cliff;
}

void obj_cliff::take_frame() {
    // Worked out only when timer 0 runs; until then the piece keeps the solid state from
    // on_create.
    solid = !frame_is_open(index) && !engine::place_meeting(*this, x, y, kinds::obj_cliff_steps);
}

int fence_frame(int record_index, int x, int y, const engine::Grid<engine::Value>& grid) {
    auto same = [&](int cx, int cy) {
        if (!grid.inside(cx, cy)) return false;
        const engine::Value& cell = grid.get(cx, cy);
        return cell.is_row() && cell[od::record_index].real() == record_index;
    };
    int joins = 0;
    if (same(x - 1, y)) joins |= join_left;
    if (same(x + 1, y)) joins |= join_right;
    if (same(x, y - 1)) joins |= join_up;
    if (same(x, y + 1)) joins |= join_down;
    // Neighbours to the right and above give 2 | 4 = 6, which is frame 12.
    return fence_frames[static_cast<std::size_t>(joins)];
}

// Refreshes this cell alone. The frames of its four neighbours depend on it too, so after a record
// is placed or removed each of them needs its own call.
void autotile_object(int record_index, int x, int y, const engine::Grid<engine::Value>& grid) {
    if (!grid.inside(x, y)) return;
    const engine::Value& cell = grid.get(x, y);
    if (!cell.is_row()) return;
    auto* thing = dynamic_cast<MapThing*>(engine::runtime().find(cell[od::live_instance].whole()));
    if (!thing) return;
    thing->object_data[od::current_frame] = fence_frame(record_index, x, y, grid);
    thing->set_timer(0, 1);
}

namespace {

enum class Side { left, right, up, down };

// The instance of exactly `kind` lying against `self` on that side and in line with it: at the same
// y and vertical scale for left and right, the same x and horizontal scale for up and down.
engine::Instance* piece_against(const engine::Instance& self, int kind, Side side) {
    const std::optional<engine::BBox> box = engine::instance_bbox(self);
    if (!box) return nullptr;
    for (engine::Instance* other : engine::runtime().all(kind)) {
        if (other == &self || other->kind() != kind) continue;
        const std::optional<engine::BBox> o = engine::instance_bbox(*other);
        if (!o) continue;
        const bool across = side == Side::left || side == Side::right;
        if (across ? other->y != self.y || other->image_yscale != self.image_yscale
                   : other->x != self.x || other->image_xscale != self.image_xscale)
            continue;
        // Edges must be exactly equal: a gap or overlap of a fraction of a pixel keeps two pieces
        // apart.
        const bool against = side == Side::left    ? o->right == box->left
                             : side == Side::right ? o->left == box->right
                             : side == Side::up    ? o->bottom == box->top
                                                   : o->top == box->bottom;
        if (against) return other;
    }
    return nullptr;
}

void take_in(engine::Instance& self, int kind, Side side) {
    engine::Instance* other = piece_against(self, kind, side);
    if (!other) return;
    const std::optional<engine::BBox> o = engine::instance_bbox(*other);
    switch (side) {
        // Growing left or up shifts the position, then falls through to add the scale. With its
        // origin at the left edge, a 32 px piece at x = 64 taking in its equal at 32 ends at x =
        // 32 with scale 2, its right edge still at 96.
        case Side::left:
            self.x -= o->right - o->left;
            [[fallthrough]];
        case Side::right: self.image_xscale += other->image_xscale; break;
        case Side::up:
            self.y -= o->bottom - o->top;
            [[fallthrough]];
        case Side::down: self.image_yscale += other->image_yscale; break;
    }
    engine::runtime().destroy(other);
}

}  // namespace

void merge_walls(int kind) {
    engine::Runtime& rt = engine::runtime();
    const double scene_w = rt.scene_width(), scene_h = rt.scene_height();
    for (int round = 0; round < 2; ++round) {
        // Rows go first, since stacking needs equal x and horizontal scale: a block 3 wide and 2
        // high becomes two pieces of scale 3, then one of 3 by 2.
        for (bool across : {true, false}) {
            for (engine::Instance* piece : rt.all(kind)) {
                if (!piece->alive() || piece->kind() != kind) continue;
                const std::optional<engine::BBox> box = engine::instance_bbox(*piece);
                if (!box) continue;
                const bool inside = across ? box->left >= 0 && box->right <= scene_w
                                           : box->top >= 0 && box->bottom <= scene_h;
                if (!inside) continue;
                take_in(*piece, kind, across ? Side::left : Side::up);
                // take_in measures the piece afresh, so this call sees the position and scale the
                // previous one left.
                take_in(*piece, kind, across ? Side::right : Side::down);
            }
        }
    }
}
