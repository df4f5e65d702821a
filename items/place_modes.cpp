/*
 * Lets the player pick one of eight cells near the character and applies an item there after a
 * timed wait. handle_place_item and handle_remove_detail create a mode and fill its fields, and a
 * timer then prepares them. Each step rebuilds or keeps the ring, takes a tap, and counts frames
 * while the power bar exists; a second timer calls the mode's own complete(). The two modes differ
 * in how they build the ring, hit-test a tap and finish, and share the rest through PlaceMode.
 */
#include "items/place_modes.hpp"

#include <cmath>

#include "core/action_controls.hpp"
#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/sound_controller.hpp"
#include "crafting/crafting_window.hpp"
#include "data/items.hpp"
#include "data/map_records.hpp"
#include "data/sound_ids.hpp"
#include "engine/collision.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "world/map_thing.hpp"
#include "interface/feedback_color.hpp"
#include "interface/item_info.hpp"
#include "interface/power_bar.hpp"
#include "interface/speaker.hpp"
#include "items/inventory.hpp"
#include "items/item_use.hpp"

namespace {

using engine::runtime;

constexpr double body_anchor_x_px = 30, body_anchor_y_px = 60;  // of the body image, halved below
// Red sits in the low byte, then green, then blue: 255 is full red, 32768 is 128 * 256 and
// 16711680 is 255 * 65536.
constexpr feedback_color tint_chosen = 16711680;               // blue
constexpr feedback_color tint_free = 32768;                    // green
constexpr feedback_color tint_blocked = 255;                   // red

engine::Instance* player() {
    return runtime().first(kinds::obj_player);
}

void end_kind(int kind, const engine::Instance* except) {
    for (engine::Instance* mode : runtime().all(kind))
        if (mode != except) runtime().destroy(mode);
}

// Floor keeps positions left of or above the room negative: -0.5 / 32 gives -1, where a plain cast
// would give 0.
bool cell_in_use(double x, double y) {
    const engine::Value& cell = globals().resource_grid.get(static_cast<int>(std::floor(x / ring::block_size)),
                                                            static_cast<int>(std::floor(y / ring::block_size)));
    return data::cell_holds_thing(cell);
}

// The tested area is inset by one pixel, so a neighbour that only touches the edge does not block:
// a cell at x = 64 is tested from 65 to 95.
bool something_stands(double x, double y) {
    for (int kind : {kinds::obj_player, kinds::obj_resource_parent, kinds::obj_enemy_structure, kinds::wall_piece_parent,
                     kinds::obj_object_parent})
        if (engine::collision_rectangle(x + 1, y + 1, x + ring::block_size - 1, y + ring::block_size - 1, kind, false))
            return true;
    return false;
}

// A detail is diggable as soon as its row has a record index of 1 or more. A resource also needs
// its live instance, since the depleted state is read from there; if none is found, the cell is
// refused.
bool diggable(int cx, int cy) {
    const engine::Value& cell = globals().resource_grid.get(cx, cy);
    if (!cell.is_row() || cell[od::record_index].real() < 1) return false;
    const int kind = cell[od::cell_kind].whole();
    if (kind == data::kind_detail) return true;
    if (kind != data::kind_resource) return false;
    const auto* live = dynamic_cast<const MapThing*>(runtime().find(cell[od::live_instance].whole()));
    return live && live->cell(od::cell_state) == data::resource_depleted;
}

}  // namespace

namespace ring {

// The position is divided as it stands, with no body offset: a player at (100, 70) is in cell (3,
// 2), so the first ring cell, to the east, has its corner at (128, 64).
Ring placing_ring(double px, double py, bool blocking) {
    const int cx = static_cast<int>(px / block_size), cy = static_cast<int>(py / block_size);
    Ring r{};
    for (int z = 0; z < cells; ++z) {
        Cell& c = r[static_cast<std::size_t>(z)];
        c.x = (cx + offsets[static_cast<std::size_t>(z)][0]) * block_size;
        c.y = (cy + offsets[static_cast<std::size_t>(z)][1]) * block_size;
        c.state = free;
        if (blocking && (cell_in_use(c.x, c.y) || something_stands(c.x, c.y))) c.state = blocked;
    }
    return r;
}

// Rounds after taking off 15 and 30 px, so the result can differ from the placing ring's cell:
// (100, 70) gives 85 / 32 = 2.66, so 3, and 40 / 32 = 1.25, so 1.
std::array<int, 2> dig_player_cell(double px, double py) {
    return {static_cast<int>(engine::round((px - body_anchor_x_px / 2) / block_size)),
            static_cast<int>(engine::round((py - body_anchor_y_px / 2) / block_size))};
}

Ring dig_ring(int cell_x, int cell_y) {
    Ring r{};
    for (int z = 0; z < cells; ++z) {
        const int gx = cell_x + offsets[static_cast<std::size_t>(z)][0], gy = cell_y + offsets[static_cast<std::size_t>(z)][1];
        Cell& c = r[static_cast<std::size_t>(z)];
        c.x = gx * block_size;
        c.y = gy * block_size;
        c.state = diggable(gx, gy) ? free : blocked;
    }
    return r;
}

// The comparisons are strict, so a tap exactly on a border picks nothing.
int placing_choice(const Ring& r, double px, double py) {
    for (int z = 0; z < cells; ++z) {
        const Cell& c = r[static_cast<std::size_t>(z)];
        if (c.state == free && px > c.x && px < c.x + block_size && py > c.y && py < c.y + block_size) return z;
    }
    return -1;
}

// These zones overlap, so ring order decides. Around cell (3, 1), a tap at (140, 20) lies in the
// zones of both the east cell at (128, 32) and the north-east one at (128, 0); the east cell wins
// if it is free.
int dig_choice(const Ring& r, double px, double py) {
    for (int z = 0; z < cells; ++z) {
        const Cell& c = r[static_cast<std::size_t>(z)];
        if (c.state == free && px > c.x && px < c.x + 2 * block_size && py > c.y - block_size && py < c.y + block_size)
            return z;
    }
    return -1;
}

}  // namespace ring

void PlaceMode::on_create() {
    item_info_close();
    end_kind(kind() == kinds::obj_place_item ? kinds::obj_remove_detail : kinds::obj_place_item, this);
    // A button left by the mode being replaced is reused, so there is no second one.
    if (runtime().count(kinds::obj_cancel_button) == 0) runtime().create<obj_cancel_button>(0, 0);
    if (auto* run = runtime().first<obj_run_button>()) runtime().suspend(run);
    depth = -10;
    // The item and time are written by start_mode only after creation returns, so reading them has
    // to wait for the timer.
    set_timer(setup_timer, 1);
}

void PlaceMode::setup() {
    const data::ItemRecord* record =
        engine::whole_in(item, 1, data::item_count) ? data::item_record(static_cast<int>(item)) : nullptr;
    item_self_id = record ? record->self_id : 0;
    time = std::max(0.0, std::round(time * engine::room_speed));
    ready = true;
}

void PlaceMode::on_timer(int n) {
    if (n == setup_timer) setup();
    else if (n == complete_timer) complete();
}

void PlaceMode::on_step() {
    build_ring();
    const engine::Instance* p = player();
    // Moving drops the bar and returns to choosing; the frame count restarts when the next bar is
    // made.
    if (p && p->speed() > 0 && runtime().exists(power_bar)) {
        runtime().destroy(runtime().find(power_bar));
        power_bar = engine::noone;
        activated = 0;
    }
    if (activated == 1) {
        if (!runtime().exists(power_bar)) {
            power_bar = scr_create_power_bar(time, speaker_player, 1, 0);
            count = 0;
        } else if (count >= time && !timer_running(complete_timer)) {
            // The running-timer test keeps later steps from starting the timer again and pushing
            // completion back.
            set_timer(complete_timer, 1);
        }
    } else if (ready && engine::touch_pressed(0)) {
        const int z = choose(engine::touch_world_x(0), engine::touch_world_y(0));
        if (z >= 0) {
            place_grid[static_cast<std::size_t>(z)].state = ring::chosen;
            active_pos = z;
            activated = 1;
            if (auto* stick = runtime().first<obj_joystick>()) stick->stick_active = -1;
            // Only placing claims the press at the tap; both modes claim it in finish_completion.
            if (takes_press()) globals().mouse_action = 1;
        }
    }
    if (runtime().exists(power_bar)) ++count;
}

// Called once the item has been applied and the mode ended, so it uses only globals and constants,
// no field of the mode. If the last of the held stack was used up, the held slot goes back to 0.
void PlaceMode::finish_completion() {
    Globals& g = globals();
    if (inventory_stack(g.inv_holditemno).empty()) g.inv_holditemno = 0;
    src_sound_add(snd::place, 0, 0, place_gain, obj_sound_controller::channel_effects);
    g.mouse_action = 1;
}

void PlaceMode::on_draw() {
    const data::ItemRecord* record = item_self_id > 0 ? data::item_record(item_self_id) : nullptr;
    if (!record) return;
    const bool placing = kind() == kinds::obj_place_item;
    for (int z = 0; z < ring::cells; ++z) {
        const ring::Cell& c = place_grid[static_cast<std::size_t>(z)];
        feedback_color tint = tint_blocked;
        // The placing ring is rebuilt every step, which wipes the chosen state, so the cell is
        // recognised by active_pos. The dig ring keeps its states while the player's cell is
        // unchanged.
        if (placing ? (activated == 1 && z == active_pos) : c.state == ring::chosen) tint = tint_chosen;
        else if (c.state == ring::free) tint = tint_free;
        engine::draw_sprite_ext(record->icon, 0, c.x, c.y, 1, 1, 0, tint, icon_alpha);
    }
}

void PlaceMode::on_destroy() {
    if (engine::Instance* bar = runtime().find(power_bar)) runtime().destroy(bar);
    power_bar = engine::noone;
    // A mode that takes over keeps the button and the run button's place; the button's own end
    // would end that mode too.
    for (int other : {kinds::obj_place_item, kinds::obj_remove_detail})
        for (const engine::Instance* mode : runtime().all(other))
            if (mode != this) return;
    for (engine::Instance* button : runtime().all(kinds::obj_cancel_button)) runtime().destroy(button);
    // on_create suspended the run button, so the search has to include suspended instances to
    // bring it back.
    for (engine::Instance* run : runtime().all_including_suspended(kinds::obj_run_button))
        if (run->suspended()) runtime().activate(run);
}

void obj_place_item::build_ring() {
    const engine::Instance* p = player();
    if (!p) return;
    place_grid = ring::placing_ring(p->x, p->y, collision_check >= 1);
}

void obj_place_item::complete() {
    // With no cell chosen, active_pos is -1; the clamp turns that into the first cell instead of
    // an index outside the array.
    const ring::Cell& c = place_grid[static_cast<std::size_t>(std::max(0, active_pos))];
    if (object != -4 && object != kinds::none) {
        // The item is paid for only if the object was really made; the mode ends either way.
        if (runtime().create_kind(object, c.x, c.y)) inventory_delete(item_self_id, amount);
        runtime().destroy(this);
    } else {
        item_use(item_self_id, c.x, c.y);
    }
    finish_completion();
}

void obj_remove_detail::build_ring() {
    const engine::Instance* p = player();
    if (!p) return;
    const auto [cx, cy] = ring::dig_player_cell(p->x, p->y);
    // Rebuilding only on a change of cell preserves the chosen mark set by the tap.
    if (cx == check_x && cy == check_y) return;
    place_grid = ring::dig_ring(cx, cy);
    check_x = cx;
    check_y = cy;
}

void obj_remove_detail::complete() {
    const ring::Cell& c = place_grid[static_cast<std::size_t>(std::max(0, active_pos))];
    item_use(item_self_id, c.x, c.y);
    finish_completion();
}

void place_modes_end() {
    end_kind(kinds::obj_place_item, nullptr);
    end_kind(kinds::obj_remove_detail, nullptr);
}

void placing_mode_end() {
    end_kind(kinds::obj_place_item, nullptr);
}

bool place_mode_running() {
    return runtime().count(kinds::obj_place_item) > 0 || runtime().count(kinds::obj_remove_detail) > 0;
}

namespace {

// A running mode of the same kind ends first; null when the new one could not start.
template <class Mode>
Mode* start_mode(int kind, double item, double amount, int interaction, double seconds) {
    // Done before creating the new mode: the old one's on_destroy removes the cancel button and
    // brings back the run button, which the new on_create then sets up afresh. Done afterwards, it
    // would end the new mode as well.
    end_kind(Mode::kind_id, nullptr);
    // The ring is chosen on the world: an open recipe window would cover it.
    close_recipe_window();
    auto* mode = runtime().create<Mode>(0, 0);
    if (!mode->alive()) return nullptr;
    mode->object = kind;
    mode->item = item;
    mode->amount = amount;
    mode->interaction = interaction;
    mode->time = seconds;
    return mode;
}

}  // namespace

void handle_place_item(int kind, double item, double amount, int interaction, double seconds, int blocking) {
    if (auto* mode = start_mode<obj_place_item>(kind, item, amount, interaction, seconds)) mode->collision_check = blocking;
}

void handle_remove_detail(int kind, double item, double amount, int interaction, double seconds, int) {
    start_mode<obj_remove_detail>(kind, item, amount, interaction, seconds);
}

void register_place_mode_kinds() {
    runtime().register_kind<obj_place_item>();
    runtime().register_kind<obj_remove_detail>();
}
