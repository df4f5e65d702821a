/*
 * Composes the character's pictures in render targets a little at a time, so that loading images
 * is spread over frames. A request function creates a task instance, whose timers clear the
 * targets first and load, draw and free the images in later frames. The tasks share two globals,
 * player_sprite for the body sheet and player_paperdoll for the layers, and they read player_array
 * and plr_eq when a step runs, not when it was requested. After the targets are lost,
 * obj_reinit_surfaces chains the body and equipment tasks behind a still picture, then wakes the
 * game again.
 */
#include "core/paperdoll.hpp"

#include <array>
#include <string_view>

#include "core/globals.hpp"
#include "core/player_services.hpp"
#include "core/records.hpp"
#include "data/item_codes.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/files.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "engine/textures.hpp"
#include "interface/button_bar.hpp"
#include "interface/toggle_gui.hpp"
#include "world/lighting.hpp"

namespace {

constexpr int body_part_steps_frames = 3;
constexpr int preview_step_frames = 2;
constexpr int equipment_slot_step_frames = 2;
// The three waits add up to the 43 frames of the rebuild. The last one has to outlast the
// equipment task, which draws its last slot 16 frames after it is made; more slots or a longer
// slot step need a longer wait here, or the game wakes with layers still empty.
constexpr int rebuild_sheet_frames = 3;
constexpr int rebuild_layers_frames = 10;
constexpr int rebuild_end_frames = 30;

// The position in each of these tables is the number kept in player_array, so reordering a table
// or inserting an entry changes the look of existing characters.
constexpr std::array<std::string_view, 10> body_names{"light",    "dark",     "dark2",    "darkelf", "darkelf2",
                                                      "orc",      "red_orc",  "skeleton", "tanned",  "tanned2"};
// Style 9 means no hair because it lies one past the end of this table. A tenth style would take
// that number over.
constexpr std::array<std::string_view, 9> hair_styles{"long",  "bangs",  "bedhead", "longhawk", "messy1",
                                                      "messy2", "mohawk", "parted",  "plain"};
constexpr std::array<std::string_view, 8> hair_colors{"blonde", "raven", "white-blonde", "redhead",
                                                      "brunette", "pink", "blue", "green"};
constexpr std::array<std::string_view, 8> eye_names{"blue", "brown", "gray", "green", "orange", "purple", "red", "yellow"};
// Index 0 is "none".
constexpr std::array<std::string_view, 15> ear_names{"",
                                                     "elvenears_dark",
                                                     "elvenears_darkelf",
                                                     "elvenears_tanned",
                                                     "bigears_light",
                                                     "bigears_dark2",
                                                     "bigears_darkelf",
                                                     "elvenears_dark2",
                                                     "elvenears_darkelf2",
                                                     "bigears_darkelf2",
                                                     "bigears_tanned",
                                                     "bigears_dark",
                                                     "elvenears_light",
                                                     "elvenears_light",
                                                     "bigears_tanned2"};
// Indexes 10 and 11 name the same image. Dropping one of them would shift the noses after it.
constexpr std::array<std::string_view, 21> nose_names{"",
                                                      "bignose_dark",
                                                      "bignose_dark2",
                                                      "bignose_darkelf",
                                                      "straightnose_light",
                                                      "bignose_light",
                                                      "straightnose_tanned",
                                                      "bignose_tanned",
                                                      "buttonnose_tanned2",
                                                      "straightnose_tanned2",
                                                      "bignose_darkelf2",
                                                      "bignose_darkelf2",
                                                      "buttonnose_darkelf",
                                                      "buttonnose_dark",
                                                      "buttonnose_darkelf2",
                                                      "buttonnose_light",
                                                      "buttonnose_tanned",
                                                      "buttonnose_dark2",
                                                      "straightnose_darkelf",
                                                      "straightnose_dark2",
                                                      "straightnose_darkelf2"};

// Gives "" for a negative index or one past the end, so callers need just one test for "no image":
// with the 9 hair styles, 8 gives "plain", while 9 and -1 give "".
template <std::size_t N>
std::string_view name_at(const std::array<std::string_view, N>& names, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : std::string_view{};
}

// The path of an image in a look-part folder, or "" when the name is empty or the file missing.
std::string existing_image(std::string_view folder, std::string_view name) {
    // Without this test an empty name would look for a file called ".png" in the folder.
    if (name.empty()) return {};
    std::string path = engine::path_join(engine::asset_dir(), folder, std::string(name) + ".png");
    return engine::file_exists(path) ? path : std::string{};
}

// The clear acts on whatever target is current, so it runs only once the switch has succeeded;
// otherwise it would wipe the picture being drawn. Alpha 0 makes the target transparent, not
// black.
void clear_target(int target) {
    if (!engine::target_set(target)) return;
    engine::draw_clear(engine::c_black, 0);
    engine::target_reset();
}

// Draws an image file onto a target at (0, 0) and frees it again.
bool draw_image_file(int target, const std::string& path, bool remove_background) {
    // A negative id means the load failed and there is nothing to free. After a successful load
    // the image is deleted even when the target could not be set.
    const int image = engine::sprite_add(path, 1, remove_background, 0, 0);
    if (image < 0) return false;
    if (engine::target_set(target)) {
        engine::draw_sprite(image, 0, 0, 0);
        engine::target_reset();
    }
    engine::sprite_delete(image);
    return true;
}

// Draws the preview cell of a look-part image onto a layer at the cell's place in the sheet.
void draw_preview_cell(int target, const std::string& path) {
    // Cutting and placing use the same coordinates: the cell at (0, 640) of the image lands at (0,
    // 640) of the layer, which is row 10 counted from 0 (640 / 64). Code that reads the layer like
    // a whole sheet therefore finds it in the usual place.
    const int cell = engine::sprite_add_part(path, preview_cell_x, preview_cell_y, preview_cell_px, preview_cell_px,
                                             true, 0, 0);
    if (cell < 0) return;
    if (engine::target_set(target)) {
        engine::draw_sprite(cell, 0, preview_cell_x, preview_cell_y);
        engine::target_reset();
    }
    engine::sprite_delete(cell);
}

// Returns a reference, so that callers can store a newly created target or noone in the table.
// Nothing is range-checked here: callers test the slot or part first. Look parts 0 to 4 share the
// rows of equipment slots 0 to 4.
int& layer(int slot, int z) {
    return globals().player_paperdoll[static_cast<std::size_t>(slot)][static_cast<std::size_t>(z)];
}

// Rejects -1 too, which stands for all slots in a request and must be turned into a range before
// it gets here.
bool valid_slot(int slot) {
    return slot >= 0 && slot < data::equipment_slot_count;
}

// The image path in column 3 + z of the slot's plr_eq row; "" for none.
std::string equipment_image(int slot, int z) {
    // The worn image is in column 3 and the attack image in column 4. A cell that holds a number
    // instead of text counts as no image.
    const engine::Value& cell = globals().plr_eq[static_cast<std::size_t>(slot)][static_cast<std::size_t>(3 + z)];
    return cell.is_text() ? cell.text() : std::string{};
}

// Draws an item image into its layer, the layer first sized to the image (an 832-wide image is cut
// like the body sheet and takes the sheet's size).
void draw_equipment_image(int target, const std::string& path, bool sheet_when_832) {
    // The image is loaded before the layer is touched, so a failed load leaves the layer as it
    // was.
    const int image = engine::sprite_add(path, 1, false, 0, 0);
    if (image < 0) return;
    if (engine::target_exists(target)) {
        int w = engine::sprites().width(image), h = engine::sprites().height(image);
        // An 832-wide worn image gets the full 832 x 1344 sheet whatever its own height, so that
        // its cells line up with those of the body sheet. Other images, say one of 64 x 64, give
        // the layer their own size.
        if (sheet_when_832 && w == sheet_width_px) {
            w = sheet_width_px;
            h = sheet_height_px;
        }
        // The size must be settled before the target is made current, and a failure at either step
        // skips the drawing. The image is freed below in both cases.
        if (w > 0 && h > 0 && engine::target_resize(target, w, h) && engine::target_set(target)) {
            engine::draw_sprite(image, 0, 0, 0);
            engine::target_reset();
        }
    }
    engine::sprite_delete(image);
}

// Includes suspended instances, because a task put to sleep by the rebuild would otherwise resume
// after activate_all and draw into the targets again.
template <class T>
void destroy_all_of_kind() {
    for (engine::Instance* i : engine::runtime().all_including_suspended(T::kind_id)) engine::runtime().destroy(i);
}

}  // namespace

// Does not look at the disk, unlike the other four, so whoever loads the path has to test that the
// file exists.
std::string scr_player_body_sprite(int look_body) {
    std::string_view name = name_at(body_names, look_body);
    if (name.empty()) name = body_names[0];
    return engine::path_join(engine::asset_dir(), "body", std::string(name) + ".png");
}

// Needs both a style and a color, as the file is named after the color inside a folder named after
// the style: style 0 with color 1 is "raven.png" in "long".
std::string scr_player_hair_sprite(int style, int color) {
    std::string_view style_name = name_at(hair_styles, style);
    std::string_view color_name = name_at(hair_colors, color);
    if (style_name.empty() || color_name.empty()) return {};
    return existing_image(engine::path_join("hair", style_name), color_name);
}

std::string spr_player_eye_sprite(int look_eyes) {
    return existing_image("eyes", name_at(eye_names, look_eyes));
}

std::string spr_player_ear_sprite(int look_ears) {
    return existing_image("ears", name_at(ear_names, look_ears));
}

std::string spr_player_nose_sprite(int look_nose) {
    return existing_image("nose", name_at(nose_names, look_nose));
}

// Reads the look fields at the moment of the call. A look changed while a composition runs shows
// in the parts not drawn yet.
std::string look_part_path(int part) {
    const engine::Value& pa = globals().player_array;
    switch (part) {
        case part_body: return scr_player_body_sprite(pa[pa::look_body].whole());
        case part_hair: return scr_player_hair_sprite(pa[pa::look_hair_style].whole(), pa[pa::look_hair_color].whole());
        case part_eyes: return spr_player_eye_sprite(pa[pa::look_eyes].whole());
        case part_ears: return spr_player_ear_sprite(pa[pa::look_ears].whole());
        case part_nose: return spr_player_nose_sprite(pa[pa::look_nose].whole());
        default: return {};
    }
}

// ---- body sheet ----

void scr_handle_player_sprite() {
    // Ends the old composition first: two tasks drawing into the one sheet would mix their parts
    // and lay a body over finished hair.
    destroy_all_of_kind<obj_body_reinit>();
    Globals& g = globals();
    if (!engine::target_exists(g.player_sprite)) g.player_sprite = engine::target_create(sheet_width_px, sheet_height_px);
    engine::runtime().create<obj_body_reinit>(0, 0);
}

// The sheet is cleared once, here, and the parts are then drawn over one another, so their numbers
// are also their stacking order. The parts come 1, 4, 7, 10 and 13 frames after this.
void obj_body_reinit::on_create() {
    visible = false;
    clear_target(globals().player_sprite);
    set_timer(0, 1);
}

void obj_body_reinit::on_timer(int n) {
    if (n != 0) return;
    const std::string path = look_part_path(next_part);
    // A part without an image is skipped but still uses up its step, so the composition takes
    // equally long for every look.
    if (!path.empty() && engine::file_exists(path)) draw_image_file(globals().player_sprite, path, true);
    if (++next_part < look_part_count)
        set_timer(0, body_part_steps_frames);
    else
        engine::runtime().destroy(this);
}

// ---- creation preview ----

void scr_handle_body_part_reinit(int part) {
    // create runs on_create before part is assigned, so the task can use it only from its first
    // timer on.
    obj_body_part_reinit* task = engine::runtime().create<obj_body_part_reinit>(0, 0);
    task->part = part;
}

void obj_body_part_reinit::on_create() {
    visible = false;
    set_timer(0, 1);
}

// Works in two stages. Timer 0 sizes and clears the layer; timer 1, two frames later, loads the
// cell and draws it.
void obj_body_part_reinit::on_timer(int n) {
    if (n == 0) {
        // A task whose maker never set part still has -1, and layer() would index outside the
        // table with it.
        if (part < 0 || part >= look_part_count) {
            engine::runtime().destroy(this);
            return;
        }
        int& target = layer(part, paperdoll_worn);
        // Start-up's placeholders are 1 x 1; the preview is drawn cut like the sheet.
        if (engine::target_exists(target) &&
            (engine::target_width(target) != sheet_width_px || engine::target_height(target) != sheet_height_px))
            engine::target_resize(target, sheet_width_px, sheet_height_px);
        clear_target(target);
        set_timer(1, preview_step_frames);
    } else if (n == 1) {
        const std::string path = look_part_path(part);
        if (!path.empty() && engine::file_exists(path)) {
            int& target = layer(part, paperdoll_worn);
            // A missing layer is created and the same timer set again, so the drawing happens two
            // frames later on the new target. The return keeps the task alive for that.
            if (!engine::target_exists(target)) {
                target = engine::target_create(sheet_width_px, sheet_height_px);
                set_timer(1, preview_step_frames);
                return;
            }
            draw_preview_cell(target, path);
        }
        engine::runtime().destroy(this);
    }
}

// ---- equipment layers ----

void scr_handle_player_equipment_clean(int slot) {
    // Slots come from outside as well as from the task, so the range is tested before layer() is
    // used.
    if (!valid_slot(slot)) return;
    for (int z : {paperdoll_worn, paperdoll_attack})
        if (engine::target_exists(layer(slot, z))) clear_target(layer(slot, z));
}

void scr_handle_equipment_surface(int slot) {
    // A row whose column 0 is below 1 has no item to draw, and its layers stay as the earlier
    // stages left them.
    if (!valid_slot(slot) || globals().plr_eq[static_cast<std::size_t>(slot)][0].real() < 1) return;
    const std::string worn = equipment_image(slot, paperdoll_worn);
    if (!worn.empty() && engine::file_exists(worn)) draw_equipment_image(layer(slot, paperdoll_worn), worn, true);
    const std::string attack = equipment_image(slot, paperdoll_attack);
    if (!attack.empty() && engine::file_exists(attack))
        draw_equipment_image(layer(slot, paperdoll_attack), attack, false);
}

void scr_handle_player_equipment(int slot) {
    engine::Runtime& rt = engine::runtime();
    std::vector<engine::Instance*> running = rt.all_including_suspended(obj_equipment_reinit::kind_id);
    // Only the front task is looked at. If it is a single-slot one nothing is ended, and requests
    // for different slots run side by side, each on its own row of layers.
    if (!running.empty() && static_cast<obj_equipment_reinit*>(running.front())->slot < 0)
        for (engine::Instance* task : running) rt.destroy(task);
    obj_equipment_reinit* task = rt.create<obj_equipment_reinit>(0, 0);
    task->slot = slot;
}

void obj_equipment_reinit::on_create() {
    visible = false;
    set_timer(0, 1);
}

// Goes through three stages: timer 0 clears the layers, timer 1 creates or frees them, timer 2
// draws. For all slots that means clearing at frame 1, creating at frame 2 and drawing slots 0 to
// 6 at frames 4, 6 and so on up to 16.
void obj_equipment_reinit::on_timer(int n) {
    const int first = slot < 0 ? 0 : slot;
    const int last = slot < 0 ? data::equipment_slot_count - 1 : slot;
    if (!valid_slot(first) || !valid_slot(last)) {
        engine::runtime().destroy(this);
        return;
    }
    switch (n) {
        case 0:
            for (int s = first; s <= last; ++s) scr_handle_player_equipment_clean(s);
            set_timer(1, 1);
            break;
        case 1:
            for (int s = first; s <= last; ++s) {
                for (int z : {paperdoll_worn, paperdoll_attack}) {
                    int& target = layer(s, z);
                    const std::string path = equipment_image(s, z);
                    if (!path.empty() && engine::file_exists(path)) {
                        // The size does not matter yet, since draw_equipment_image resizes the
                        // layer to its image.
                        if (!engine::target_exists(target)) target = engine::target_create(1, 1);
                    } else {
                        // An item without this image gives its layer back. Storing noone keeps the
                        // freed id from being used again.
                        if (engine::target_exists(target)) engine::target_free(target);
                        target = engine::noone;
                    }
                }
            }
            set_timer(2, equipment_slot_step_frames);
            break;
        case 2:
            if (slot >= 0) {
                scr_handle_equipment_surface(slot);
                engine::runtime().destroy(this);
                return;
            }
            scr_handle_equipment_surface(next_slot);
            if (++next_slot < data::equipment_slot_count)
                set_timer(2, equipment_slot_step_frames);
            else
                engine::runtime().destroy(this);
            break;
        default: break;
    }
}

// ---- rebuild after lost targets ----

void obj_reinit_surfaces::on_create() {
    // Comes first so that the tasks made later by the timers are not suspended with the rest and
    // can run during the rebuild.
    engine::runtime().suspend_all(this);
    scr_toggle_gui(0);
    // Lower depths are drawn nearer the front, so this puts the still picture over the scene.
    depth = -1e9;
    set_timer(0, rebuild_sheet_frames);
}

// Counted from creation, the body sheet starts at frame 3 and draws its last part at 16, the
// layers start at 13 and finish at 29, and the task ends at 43. The two may overlap because they
// draw into different targets.
void obj_reinit_surfaces::on_timer(int n) {
    switch (n) {
        case 0:
            scr_handle_player_sprite();
            set_timer(1, rebuild_layers_frames);
            break;
        case 1:
            scr_handle_player_equipment(-1);
            set_timer(2, rebuild_end_frames);
            break;
        case 2: engine::runtime().destroy(this); break;
        default: break;
    }
}

void obj_reinit_surfaces::on_draw() {
    const Globals& g = globals();
    if (engine::sprites().exists(g.pause_sprite)) {
        // on_draw works in world coordinates, so the picture is placed at the view's corner to
        // fill the screen.
        const engine::View& view = engine::runtime().view();
        engine::draw_sprite(g.pause_sprite, 0, view.x, view.y);
    }
    // The lighting is suspended with everything else; its last light map still darkens the picture.
    lsys_draw();
}

void obj_reinit_surfaces::on_draw_gui() {
    engine::set_font(engine::Font::medium);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::middle);
    engine::set_color(engine::c_white);
    engine::draw_text(engine::gui_width() / 2.0, engine::gui_height() / 2.0, "Reinitialising surfaces...");
    // Alignment and font stay set for whatever is drawn next, so they are put back.
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_font(engine::Font::default_font);
}

// Undoes on_create however the task ends: the suspended instances wake and the interface returns.
// The pause picture is freed here, and its id reset so that a later exists test does not meet a
// stale number.
void obj_reinit_surfaces::on_destroy() {
    Globals& g = globals();
    if (engine::sprites().exists(g.pause_sprite)) engine::sprite_delete(g.pause_sprite);
    g.pause_sprite = engine::noone;
    engine::runtime().activate_all();
    g.gui_draw = 1;
    scr_toggle_gui(1);
    // A game menu opened by its tab and closed by its own button leaves the tab marked open.
    if (const auto* bar = engine::runtime().first<obj_button_bar>(); bar && bar->tab_active[tab_game_menu] == 1)
        request_tab_toggle(tab_game_menu);
}
