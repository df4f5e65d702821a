#include "frontend/character_creation.hpp"

#include <cctype>
#include <cmath>

#include "core/globals.hpp"
#include "core/gui_file.hpp"
#include "core/paperdoll.hpp"
#include "core/player_file.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "core/save_paths.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/log.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/strings.hpp"
#include "engine/text.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"
#include "world/generate_world.hpp"

namespace {

using engine::runtime;

// Keeps a choice within 0..last, wrapping round at either end.
int wrapped(int value, int last) {
    const int n = last + 1;
    return ((value % n) + n) % n;
}

constexpr std::array<std::string_view, 10> body_labels{"Light", "Medium", "Dark",     "Elf 1",   "Elf 2",
                                                       "Orc",   "Red Orc", "Skelenton", "tanned", "tanned 2"};
constexpr std::array<std::string_view, 8> eye_labels{"Blue",   "Brown",  "Gray", "Green",
                                                     "Orange", "Purple", "Red",  "Yellow"};
constexpr std::array<std::string_view, 15> ear_labels{
    "None",       "Elf dark",   "Elf dark 2", "Elf Tanned", "Big",       "Big dark",    "Big dark 2",  "Elf dark 3",
    "Elf dark 4", "Elf dark 5", "Big tanned", "Big dark",   "Elf light", "Elf light 2", "Big tanned 2"};
constexpr std::array<std::string_view, 21> nose_labels{
    "None",         "Big",           "Big dark",       "Big elf",       "Straight",        "Big light",
    "Straight 2",   "Big tanned",    "Button 1",       "Straight 3",    "Big dark",        "Big dark 2",
    "Button elf",   "Button dark",   "Button dark 2",  "Button light",  "Button light 2",  "Button dark 3",
    "Straight dark", "Straight dark 2", "Straight dark 3"};
constexpr std::array<std::string_view, 10> hair_labels{"Long",   "Bangs",  "Bedhead", "Longhawk", "Messy1",
                                                       "Messy2", "Mohawk", "Parted",  "Plain",    "Bald"};

template <std::size_t N>
std::string_view label_at(const std::array<std::string_view, N>& labels, int value) {
    if (value < 0 || static_cast<std::size_t>(value) >= N) return {};
    return labels[static_cast<std::size_t>(value)];
}

struct ButtonPlace {
    int action, style;
    double x, y;  // from the panel's corner
};

// Buttons 1 to 20; button 0, the confirm button, stands under the panel.
constexpr std::array<ButtonPlace, obj_character_creation::button_count - 1> button_places{{
    {act_hair_style_prev, style_arrow_prev, 279, 149},
    {act_hair_style_next, style_arrow_next, 429, 149},
    {act_world_size_prev, style_arrow_prev, 276, 326},
    {act_world_size_next, style_arrow_next, 426, 326},
    {act_hair_color_0 + 0, style_color_swatch, 294 + 37 * 0, 179},
    {act_hair_color_0 + 1, style_color_swatch, 294 + 37 * 1, 179},
    {act_hair_color_0 + 2, style_color_swatch, 294 + 37 * 2, 179},
    {act_hair_color_0 + 3, style_color_swatch, 294 + 37 * 3, 179},
    {act_hair_color_0 + 4, style_color_swatch, 294 + 37 * 0, 215},
    {act_hair_color_0 + 5, style_color_swatch, 294 + 37 * 1, 215},
    {act_hair_color_0 + 6, style_color_swatch, 294 + 37 * 2, 215},
    {act_hair_color_0 + 7, style_color_swatch, 294 + 37 * 3, 215},
    {act_body_prev, style_arrow_prev, 29, 94},
    {act_body_next, style_arrow_next, 179, 94},
    {act_eyes_prev, style_arrow_prev, 29, 174},
    {act_eyes_next, style_arrow_next, 179, 174},
    {act_ears_prev, style_arrow_prev, 29, 249},
    {act_ears_next, style_arrow_next, 179, 249},
    {act_nose_prev, style_arrow_prev, 29, 325},
    {act_nose_next, style_arrow_next, 179, 325},
}};

struct LabelPlace {
    LookChoice choice;
    double x, y;
};
constexpr std::array<LabelPlace, 5> label_places{{{LookChoice::body, 118, 95},
                                                  {LookChoice::eyes, 118, 176},
                                                  {LookChoice::ears, 118, 253},
                                                  {LookChoice::nose, 118, 328},
                                                  {LookChoice::hair_style, 364, 150}}};

constexpr engine::Color cursor_black = 0, cursor_white = 16777215;

}  // namespace

bool character_name_char_allowed(char c) {
    return player_name_char_allowed(c);
}

std::string character_name_filtered(std::string_view typed) {
    return player_name_filtered(typed);
}

std::string character_name_typed(std::string_view name, std::string_view typed) {
    std::string added = character_name_filtered(typed);
    if (name.empty() && !added.empty())
        added[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(added[0])));
    std::string out(name);
    out += added;
    // Every allowed character is one byte, so bytes count characters.
    if (out.size() > static_cast<std::size_t>(obj_character_creation::max_length))
        out.resize(static_cast<std::size_t>(obj_character_creation::max_length));
    return out;
}

std::string character_name_trimmed(std::string_view name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = name.find_last_not_of(' ');
    return std::string(name.substr(first, last - first + 1));
}

bool character_name_taken(std::string_view name) {
    const std::string wanted = engine::string_lower(character_name_trimmed(name));
    if (wanted.empty()) return true;
    for (int slot = 0; slot < save_slot_count; ++slot) {
        const SlotSummary summary = scan_save_slot(slot);
        if (summary.readable && engine::string_lower(character_name_trimmed(summary.name)) == wanted) return true;
    }
    return false;
}

std::string_view character_look_label(LookChoice choice, int value) {
    switch (choice) {
        case LookChoice::body: return label_at(body_labels, value);
        case LookChoice::eyes: return label_at(eye_labels, value);
        case LookChoice::ears: return label_at(ear_labels, value);
        case LookChoice::nose: return label_at(nose_labels, value);
        case LookChoice::hair_style: return label_at(hair_labels, value);
    }
    return {};
}

void obj_character_creation::on_create() {
    panel_width = engine::sprites().width(spr::character_creation_panel);
    panel_height = engine::sprites().height(spr::character_creation_panel);
    const double frame_width = engine::sprites().width(spr::character_preview_frame);
    panel_x = std::round(engine::gui_width() / 2.0 - panel_width / 2 - frame_width / 2);
    panel_y = std::round(engine::gui_height() / 2.0 - panel_height / 2);

    engine::Value& pa = globals().player_array;
    for (int field = pa::look_body; field <= pa::starting_item; ++field) pa[static_cast<std::size_t>(field)] = 0;

    for (int i = 0; i < button_count; ++i) {
        auto* b = runtime().create<obj_dynamic_button>(0, 0);
        b->depth = depth - 1;
        b->visible = false;
        b->sound = sound_button_click;
        if (i == 0) {
            b->action = act_finish_creation;
            b->button_style = style_create;
        } else {
            const ButtonPlace& place = button_places[static_cast<std::size_t>(i - 1)];
            b->action = place.action;
            b->button_style = place.style;
            if (place.style == style_color_swatch) b->index = place.action - act_hair_color_0;
        }
        button[static_cast<std::size_t>(i)] = b->id();
    }

    for (int part = 0; part < look_part_count; ++part) part_path[static_cast<std::size_t>(part)] = look_part_path(part);
    flash_char.period = engine::room_speed / 2;
    flash_char.colour = cursor_black;
    // Text typed before the screen came belongs to no name.
    engine::set_keyboard_string("");
    set_timer(layout_timer, 1);
}

void obj_character_creation::on_timer(int n) {
    if (n == layout_timer) layout_step();
    if (n == finish_timer) confirm();
}

void obj_character_creation::layout_step() {
    for (int i = 0; i < button_count; ++i) {
        auto* b = runtime().find<obj_dynamic_button>(button[static_cast<std::size_t>(i)]);
        if (!b) continue;
        if (i == 0) {
            const double w = engine::sprites().width(spr::button_create) / obj_dynamic_button::states;
            b->x = std::round(panel_x + panel_width / 2 + confirm_right_of_centre_px - w / 2);
            b->y = panel_y + panel_height;
        } else {
            const ButtonPlace& place = button_places[static_cast<std::size_t>(i - 1)];
            b->x = panel_x + place.x;
            b->y = panel_y + place.y;
        }
        b->visible = true;
        b->sound = sound_button_click;
    }
    for (int part = 0; part < look_part_count; ++part) scr_handle_body_part_reinit(part);
}

void obj_character_creation::on_step() {
    body_index[0] = wrapped(body_index[0], last_body);
    hair_index[0] = wrapped(hair_index[0], last_hair_style);
    hair_index[3] = wrapped(hair_index[3], last_hair_color);
    eye_index[0] = wrapped(eye_index[0], last_eyes);
    ear_index[0] = wrapped(ear_index[0], last_ears);
    nose_index[0] = wrapped(nose_index[0], last_nose);
    world_index = wrapped(world_index, last_world_size);

    engine::Value& pa = globals().player_array;
    struct Part {
        std::array<int, 2>& index;
        int field, part;
    };
    for (const Part& p : {Part{body_index, pa::look_body, part_body}, Part{eye_index, pa::look_eyes, part_eyes},
                          Part{ear_index, pa::look_ears, part_ears}, Part{nose_index, pa::look_nose, part_nose}}) {
        if (p.index[0] == p.index[1]) continue;
        p.index[1] = p.index[0];
        pa[static_cast<std::size_t>(p.field)] = p.index[0];
        part_path[static_cast<std::size_t>(p.part)] = look_part_path(p.part);
        scr_handle_body_part_reinit(p.part);
    }
    if (hair_index[0] != hair_index[1] || hair_index[3] != hair_index[4]) {
        hair_index[1] = hair_index[0];
        hair_index[4] = hair_index[3];
        pa[pa::look_hair_style] = hair_index[0];
        pa[pa::look_hair_color] = hair_index[3];
        part_path[part_hair] = look_part_path(part_hair);
        scr_handle_body_part_reinit(part_hair);
    }
}

void obj_character_creation::on_end_step() {
    // The chosen colour's swatch stays pressed.
    const auto swatch = static_cast<std::size_t>(first_swatch_button + std::clamp(hair_index[3], 0, last_hair_color));
    if (auto* b = runtime().find<obj_dynamic_button>(button[swatch])) {
        b->state = 2;
        b->left = b->width * 2;
    }

    engine::Value& cd = globals().creation_data;
    cd[cd::chosen_name] = character_name;
    cd[cd::chosen_body] = body_index[0];
    cd[cd::chosen_hair_style] = hair_index[0];
    cd[cd::chosen_hair_color] = hair_index[3];
    cd[cd::chosen_eyes] = eye_index[0];
    cd[cd::chosen_ears] = ear_index[0];
    cd[cd::chosen_nose] = nose_index[0];
    cd[cd::chosen_starting_item] = 0;

    take_typing();
    blink_cursor();
    if (character_name.size() > static_cast<std::size_t>(max_length))
        character_name.resize(static_cast<std::size_t>(max_length));

    if (engine::os_paused()) {
        focus_lost = 1;
    } else if (focus_lost == 1) {
        // The preview layers may have gone with the pause.
        focus_lost = 0;
        set_timer(layout_timer, 1);
        engine::debug_log("Character creation surfaces re-initialised");
    }
}

void obj_character_creation::take_typing() {
    // The phone layout is set on every platform, and a phone's own keyboard types the same way, so
    // typed text is taken in either layout.
    const std::string& typed = engine::keyboard_string();
    const bool backspace = engine::key_pressed(engine::vk::backspace);
    if (!engine::key_any_pressed() && typed.empty()) return;
    if (static_cast<int>(character_name.size()) < max_length) {
        flash_char.shown = true;
        character_name = character_name_typed(character_name, typed);
        if (backspace && !character_name.empty()) character_name.pop_back();
    } else {
        if (backspace) character_name.pop_back();
        flash_char.shown = false;
    }
    engine::set_keyboard_string("");
}

void obj_character_creation::blink_cursor() {
    if (++flash_char.counter < flash_char.period) return;
    flash_char.counter = 0;
    static constexpr std::array<const char*, 3> texts{".", "..", "..."};
    flash_char.text = texts[static_cast<std::size_t>(flash_char.phase)];
    flash_char.colour = flash_char.phase == 0 ? cursor_white : cursor_black;
    flash_char.phase = (flash_char.phase + 1) % 3;
}

void obj_character_creation::confirm() {
    if (handed_over == 1) return;
    Globals& g = globals();
    const std::string name = character_name_trimmed(character_name);
    // The slot must still be empty: the new world would be written over a character.
    if (slot_occupied(g.player_slot) || character_name_taken(name)) {
        error_code = 1;
        return;
    }
    if (!new_game_slot_ready(g.player_slot)) return;
    character_name = name;
    g.creation_data[cd::chosen_name] = name;
    scr_load_player_data();
    scr_load_gui_data();
    handed_over = 1;
    g.creation_handed_over = 1;
    // The generator ends this screen with the rest of the scene, and builds, saves and loads the world.
    scr_generate_world(world_index, hair_index[0], hair_index[3], name);
}

void obj_character_creation::on_draw_gui() {
    FrontScreen::on_draw_gui();
    const Globals& g = globals();
    engine::draw_sprite(spr::character_creation_panel, 0, panel_x, panel_y);
    engine::draw_sprite(spr::character_preview_frame, 0, panel_x + preview_frame_x_px, panel_y + preview_frame_y_px);

    engine::set_font(engine::Font::default_font);
    engine::set_halign(engine::HAlign::center);
    engine::set_color(engine::c_white);
    const double name_x = panel_x + name_centre_x_px, name_y = panel_y + name_y_px;
    engine::draw_text(name_x, name_y, character_name);
    if (flash_char.shown) {
        engine::set_halign(engine::HAlign::left);
        engine::set_color(flash_char.colour);
        engine::draw_text(name_x + engine::text_width(character_name) / 2, name_y, flash_char.text);
    }

    for (int part = 0; part < look_part_count; ++part) {
        const int layer = g.player_paperdoll[static_cast<std::size_t>(part)][0];
        if (!engine::target_exists(layer)) continue;
        engine::draw_target_part_ext(layer, preview_cell_x, preview_cell_y, preview_cell_px, preview_cell_px,
                                     panel_x + preview_x_px, panel_y + preview_y_px, preview_scale, preview_scale,
                                     engine::c_white, 1);
    }

    engine::set_font(engine::Font::medium);
    engine::set_halign(engine::HAlign::center);
    const std::array<int, 5> values{body_index[0], eye_index[0], ear_index[0], nose_index[0], hair_index[0]};
    for (std::size_t i = 0; i < label_places.size(); ++i) {
        const LabelPlace& place = label_places[i];
        const std::string text(character_look_label(place.choice, values[i]));
        const double x = panel_x + place.x, y = panel_y + place.y;
        engine::set_color(engine::c_black);
        engine::draw_text_ext(x - 1, y - 1, text, -1, label_wrap_px);
        engine::set_color(engine::c_white);
        engine::draw_text_ext(x, y, text, -1, label_wrap_px);
    }
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);

    engine::draw_sprite(spr::world_size, world_index, panel_x + world_size_x_px, panel_y + world_size_y_px);
    if (error_code == 1)
        engine::draw_sprite(spr::creation_error_sign, 0, panel_x + error_sign_x_px, panel_y + error_sign_y_px);
}

void obj_character_creation::on_destroy() {
    for (engine::InstanceId id : button) runtime().destroy(id);
    for (int part = 0; part < look_part_count; ++part) scr_handle_player_equipment_clean(part);
}
