/*
 * Gives the placed objects their looks and their reactions to the interaction menu. apply_record
 * turns an object's cell record into sprite, frame, depth and solidity, and the timers set by menu
 * actions run searches and the well's bucket. Whatever must survive the instance is written to
 * object_data as well as shown, so that an object made again from its cell looks and acts the
 * same; a chest's being open is kept in the instance alone. Defences also share the AI_grid, whose
 * cells they mark and clear.
 */
#include "crafting/placed_objects.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "core/globals.hpp"
#include "crafting/fires.hpp"
#include "crafting/interact_buttons.hpp"
#include "data/items.hpp"
#include "data/placed_objects.hpp"
#include "engine/collision.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/motion_planning.hpp"
#include "engine/sprites.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/action_text.hpp"
#include "interface/chest_window.hpp"
#include "interface/draw_utilities.hpp"
#include "interface/feedback_color.hpp"
#include "interface/speech_bubble.hpp"
#include "items/chest_slots.hpp"
#include "items/drop_item.hpp"
#include "items/ground_item.hpp"

namespace {

using engine::runtime;

constexpr double player_speaker = 8;

// The well's treasure: two halves of five rows, each row two stacks {item, count}.
struct WellStack {
    int item, count;
};
// Indexed by half, row, stack: half 0, row 1 is one of item 124 and five of item 19.
// obj_well::search draws the first two indexes with the literal bounds 1 and 4, so a change in the
// number of halves or rows must be made there too.
constexpr std::array<std::array<std::array<WellStack, 2>, 5>, 2> well_loot{{
    {{{{{120, 1}, {123, 1}}}, {{{124, 1}, {19, 5}}}, {{{43, 5}, {16, 5}}}, {{{127, 1}, {54, 4}}},
      {{{55, 1}, {4, 2}}}}},
    {{{{{78, 4}, {77, 4}}}, {{{87, 1}, {23, 1}}}, {{{67, 5}, {10, 4}}}, {{{6, 1}, {7, 1}}}, {{{89, 1}, {40, 1}}}}},
}};

// Null while no character exists; callers test for it.
const engine::Instance* player_instance() {
    return runtime().first(kinds::obj_player);
}

void show_frame(obj_object_parent& object) {
    object.image_index = object.cell(od::current_frame);
}

}  // namespace

// The frame is data taken from the cell record, so the image must not animate by itself and run
// away from it.
void obj_object_parent::on_create() {
    type = data::type_placed_object;
    image_speed = 0;
}

std::string obj_object_parent::display_name() const {
    return instance_data[data::md::display_name].text();
}

// Overrides that call this do so first and then replace what differs for their kind. It can run
// again on a live object, as the well does at each bucket step. Kinds outside the switch keep the
// solid value they have.
void obj_object_parent::apply_record() {
    sprite_index = static_cast<int>(cell(od::current_sprite));
    show_frame(*this);
    depth = -y;
    switch (kind()) {
        case kinds::obj_object_generic:
        case kinds::obj_defensive_structure:
        case kinds::obj_barrel:
        case kinds::obj_bed:
        case kinds::obj_well:
        case kinds::obj_anvil:
        case kinds::obj_beacon:
            solid = instance_data[data::md::solid_flag].truthy();
            break;
        default:
            break;
    }
}

int object_stages(const obj_object_parent& object) {
    switch (object.kind()) {
        case kinds::obj_bed: return obj_bed::stages;
        case kinds::obj_well: return obj_well::stages;
        case kinds::obj_anvil:
        case kinds::obj_beacon:
        case kinds::obj_raft: return 2;
        default: return 0;
    }
}

// Example: a well at frame 0 shows frame 1 after its first part; the second gives frame 2, which
// reaches its 2 stages and makes it active. That frame is also bucket_down_frame, so a finished
// well starts with its bucket down. The frame is not capped here, and a kind with 0 stages only
// changes its frame.
void object_add_stage(obj_object_parent& object) {
    const int stages = object_stages(object);
    const double frame = object.cell(od::current_frame) + 1;
    object.object_data[od::current_frame] = frame;
    show_frame(object);
    if (stages > 0 && frame >= stages) object.object_data[od::cell_state] = data::object_active;
}

void obj_object_generic::apply_record() {
    obj_object_parent::apply_record();
    const int state = static_cast<int>(cell(od::cell_state));
    // States 1 and 2 have a sprite of their own; any other state shows the base sprite. This
    // replaces the current_sprite the parent has just set.
    const int field = state == 1 ? data::md::state1_sprite : state == 2 ? data::md::state2_sprite : data::md::base_sprite;
    sprite_index = instance_data[static_cast<std::size_t>(field)].whole();
}

void obj_defensive_structure::apply_record() {
    obj_object_parent::apply_record();
    const int state = static_cast<int>(cell(od::cell_state));
    const int field = state == 1 ? data::md::state1_sprite : state == 2 ? data::md::state2_sprite : data::md::base_sprite;
    // A negative sprite number in the record means no image for this state, and the current_sprite
    // set by the parent stays.
    if (const int sprite = instance_data[static_cast<std::size_t>(field)].whole(); sprite >= 0) sprite_index = sprite;
    mark_cells();
}

// Runs after the sprite is chosen, since the box comes from the instance's image. The far corner
// is looked up one pixel inside: a box from 0 to 32 is tested at 31 and does not claim a cell
// starting at 32. The max keeps a box narrower than a pixel from ending before it begins.
void obj_defensive_structure::mark_cells() {
    engine::PathGrid* grid = globals().AI_grid.get();
    const std::optional<engine::BBox> box = engine::instance_bbox(*this);
    // A range that is already filled means the cells are marked, so applying the record again does
    // not mark a second set.
    if (!grid || !box || last_x >= first_x) return;
    // The box's right and bottom lie just outside it.
    if (!grid->cell_at(box->left, box->top, first_x, first_y) ||
        !grid->cell_at(std::max(box->left, box->right - 1), std::max(box->top, box->bottom - 1), last_x, last_y)) {
        // The first lookup may have filled its half of the range before the second failed. The
        // empty range keeps on_destroy from clearing cells that were never marked.
        first_x = 0;
        last_x = -1;
        return;
    }
    for (int cy = first_y; cy <= last_y; ++cy)
        for (int cx = first_x; cx <= last_x; ++cx) grid->mark_cell(cx, cy);
}

void obj_defensive_structure::on_timer(int n) {
    // autotile_object arms this so that a new join shows on the next frame.
    if (n == 0) show_frame(*this);
}

void obj_defensive_structure::on_draw() {
    if (sprite_index < 0) return;
    const double hp = cell(od::structure_hp), most = instance_data[data::md::base_hp].real();
    const engine::SpriteInfo* info = engine::sprites().get(sprite_index);
    // The bar shows only below the record's base_hp. For a sprite 64 wide with origin (32, 60), at
    // x 100 and y 200, left is 100 - 32 + 32 - 12.5 = 87.5 and top is 200 - 60 - 10 = 130. At 4 px
    // high it ends 6 px above the image, so the sprite drawn afterwards does not cover it.
    if (hp < most && info) {
        // Centred over the image, its top a little above the image's top edge.
        const double left = x - info->xorigin + info->width / 2.0 - bar_width / 2;
        const double top = y - info->yorigin - bar_yoffset;
        draw_health_bar(left, top, bar_width, bar_height, hp, most);
    }
    engine::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                            image_alpha);
}

// Clearing comes first and marking the overlaps second, because a cell holds no count of the
// structures on it. With columns 4 to 6 here and 6 to 8 next door, all three are cleared and
// column 6 is marked again. A neighbour that marked nothing has last_x -1, so its loop is empty.
void obj_defensive_structure::on_destroy() {
    engine::PathGrid* grid = globals().AI_grid.get();
    if (!grid || last_x < first_x) return;
    for (int cy = first_y; cy <= last_y; ++cy)
        for (int cx = first_x; cx <= last_x; ++cx) grid->clear_cell(cx, cy);
    // A neighbour's box may reach into the same cells.
    for (engine::Instance* other : runtime().all(kinds::obj_defensive_structure)) {
        const auto* s = static_cast<const obj_defensive_structure*>(other);
        for (int cy = std::max(first_y, s->first_y); cy <= std::min(last_y, s->last_y); ++cy)
            for (int cx = std::max(first_x, s->first_x); cx <= std::min(last_x, s->last_x); ++cx) grid->mark_cell(cx, cy);
    }
    // Empties the range, so a second call returns at the top.
    last_x = first_x - 1;
}

// ---- the chest ----

void obj_chest::apply_record() {
    obj_object_parent::apply_record();
    // It starts closed, and it stands in the way whatever its record says.
    image_index = 0;
    solid = true;
}

// One timer both opens and closes: chest_active decides which. Closing can start here, by a second
// search, or with the window, whose end arms this timer. In the first case the window is destroyed
// before the timer is cancelled; in the other order the window's request would survive and open
// the chest again.
void obj_chest::on_timer(int n) {
    if (n != search_timer) return;
    const engine::Instance* player = player_instance();
    if (!player) return;
    if (chest_active == 0) {
        chest_active = 1;
        image_index = 1;
        open_x = player->x;
        open_y = player->y;
        scr_manage_chest(id(), cell(od::storage_last_slot), object_data[od::storage_items], object_data[od::storage_counts],
                         object_data[od::storage_durabilities]);
        return;
    }
    // The parent test leaves another chest's window alone.
    for (engine::Instance* window : runtime().all(kinds::obj_gui_chest))
        if (static_cast<obj_gui_chest*>(window)->parent == id()) runtime().destroy(window);
    // The closing window asks for this very search again; the chest is closed already.
    set_timer(search_timer, 0);
    chest_active = 0;
    image_index = 0;
}

// Destroys only the window; chest_active stays 1 until the window's end has brought on_timer
// round. At exactly 50 px the window closes, and so it does when there is no character.
void obj_chest::on_end_step() {
    if (chest_active == 0) return;
    const engine::Instance* player = player_instance();
    if (player && engine::point_distance(player->x, player->y, open_x, open_y) < walk_away_px) return;
    for (engine::Instance* window : runtime().all(kinds::obj_gui_chest))
        if (static_cast<obj_gui_chest*>(window)->parent == id()) runtime().destroy(window);
}

// ---- the barrel ----

void obj_barrel::on_timer(int n) {
    // A frame above 0 marks the barrel as searched. It lives in the cell record, so a barrel made
    // again from its cell cannot be searched twice.
    if (n != search_timer || cell(od::current_frame) > 0) return;
    object_data[od::current_frame] = 1;
    object_data[od::cell_state] = data::object_active;
    image_index = 1;
    action_text("You open the Barrel...", 0, color_banner_plain);
    // Rounded to the nearest whole number: a draw of 0.3 gives no drops, 2.6 gives three.
    const int drops = static_cast<int>(engine::round(engine::random_real(most_drops)));
    for (int i = 0; i < drops; ++i) {
        const int item = static_cast<int>(engine::round(engine::random_real(last_find_item)));
        const bool stacks = data::item_data_get(item, data::itd::max_stack).real() > 1;
        // Items that stack come in amounts of 1 to 5, others singly.
        const int amount = stacks ? engine::irandom_range(1, most_find_amount) : 1;
        // Item 0 is no item: the draw is used up and nothing is created.
        if (item <= 0) continue;
        auto* drop = runtime().create<obj_drop_item>(x, y);
        drop->item = item;
        drop->amount = amount;
    }
    // Goes by the number of draws and not of finds, so draws that all came out as item 0 do not
    // bring up this line.
    if (drops == 0) scr_speech_bubble("Empty..", player_speaker, color_banner_plain, 0);
}

// ---- the well ----

void obj_well::on_timer(int n) {
    if (n == search_timer) bucket_step();
    else if (n == second_search_timer) search();
}

// auxiliary_state is the direction: 0 winds up, anything else winds down. From frame 2 the steps
// show 3, 4 and 5, each arming the next; the call after that finds the bucket at the top, turns
// the direction and arms nothing, so it rests there until the timer is set again. The way down to
// frame 2 ends likewise.
void obj_well::bucket_step() {
    const int last = bucket_top_frame;
    int frame = static_cast<int>(cell(od::current_frame));
    if (cell(od::auxiliary_state) == 0) {
        if (frame < last) {
            ++frame;
            set_timer(search_timer, bucket_step_frames);
        } else {
            object_data[od::auxiliary_state] = 1;
        }
    } else {
        if (frame > bucket_down_frame) {
            --frame;
            set_timer(search_timer, bucket_step_frames);
        } else {
            object_data[od::auxiliary_state] = 0;
        }
    }
    // The frame must be in the record before apply_record, which shows what it reads there.
    object_data[od::current_frame] = frame;
    apply_record();
}

// For a well, target_location serves as the searched mark: above 0 the treasure is gone and a
// random line about emptiness is spoken instead. It is set before the loot is drawn and is kept in
// the cell record, so the treasure comes once per well.
void obj_well::search() {
    if (cell(od::target_location) <= 0) {
        object_data[od::target_location] = 1;
        action_text("You search the well bucket...", 0, color_banner_plain);
        const auto& row = well_loot[static_cast<std::size_t>(engine::random_int(1))][static_cast<std::size_t>(engine::random_int(4))];
        const engine::Instance* player = player_instance();
        // The stacks land where the character stands, or at the well if there is none.
        const double px = player ? player->x : x, py = player ? player->y : y;
        for (const WellStack& s : row)
            add_ground_item(px, py, s.item, s.count, data::item_data_get(s.item, data::itd::max_durability).real(), 0);
        return;
    }
    static constexpr std::array<const char*, 5> empty_lines{"Empty!", "Empty!", "Empty :(", "It's empty",
                                                           "Nothing inside..."};
    scr_speech_bubble(empty_lines[static_cast<std::size_t>(engine::random_int(4))], player_speaker, color_banner_plain, 0);
}

// ---- the beacon ----

void obj_beacon::apply_record() {
    obj_object_parent::apply_record();
    // Replaces the parent's -y: at y 200 the depth is -210, as if the beacon stood 10 px lower.
    depth = -(y + depth_below_px);
    image_speed = first_frame_speed;
}

// Replaces the faster speed that apply_record sets, from the first step on. Unlike the other kinds
// set up in on_create with speed 0, the beacon's image runs by itself.
void obj_beacon::on_step() {
    image_speed = animation_speed;
}

// A new placed-object class needs its line here before it can be created by its number. The
// interaction menu and the held torch's flame are registered along with the placed objects.
void register_crafting_kinds() {
    engine::Runtime& rt = engine::runtime();
    rt.register_kind<obj_object_parent>();
    rt.register_kind<obj_torch_generic>();
    rt.register_kind<obj_object_generic>();
    rt.register_kind<obj_defensive_structure>();
    rt.register_kind<obj_chest>();
    rt.register_kind<obj_barrel>();
    rt.register_kind<obj_bed>();
    rt.register_kind<obj_well>();
    rt.register_kind<obj_anvil>();
    rt.register_kind<cooking_pot_object>();
    rt.register_kind<obj_beacon>();
    rt.register_kind<obj_campfire>();
    rt.register_kind<obj_furnace>();
    rt.register_kind<obj_raft>();
    rt.register_kind<obj_interact_buttons>();
    rt.register_kind<obj_torch_fire>();
}
