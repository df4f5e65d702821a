/*
 * Runs the screen on which a player makes a character, from the choices and the typed name to the
 * handover to world generation. Buttons and panel are set up at creation, then placed by a timer
 * that also starts rebuilding the preview layers one by one. Each step wraps the choices into
 * range and applies those that changed to player_array and the preview; the end of the step copies
 * them to creation_data and takes typing. Drawing reads this state without changing it. Confirming
 * checks the slot and the name before anything is handed over, and after that the screen must not
 * be used.
 */
#include "frontend/character_creation.hpp"

#include <algorithm>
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
#include "engine/text_input.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/draw_utilities.hpp"
#include "interface/dynamic_button.hpp"
#include "world/generate_world.hpp"

namespace {

using engine::runtime;

// Keeps a choice within 0..last, wrapping round at either end.
int wrapped(int value, int last) {
    const int n = last + 1;
    // The remainder of a negative number is negative in C++, hence the added n and the second
    // remainder. With last = 9, n is 10: -1 gives -1, then 9, so it wraps to the last choice,
    // while 10 gives 0.
    return ((value % n) + n) % n;
}

// A label's position in its list is the value of the choice, so each of these lists holds one
// entry more than its last_ constant: 10 bodies for last_body = 9. Changing one without the other
// leaves a choice without a name or a name that cannot be reached.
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

// The order of the table fixes the button numbers, entry i being button i + 1. The first swatch is
// entry 4 and so button 5, which first_swatch_button repeats, and label_places holds indices into
// the same table; moving a row means updating both.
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

// Each label stands between its two arrows: the index in button_places of its prev arrow (the
// next arrow follows it).
struct LabelPlace {
    LookChoice choice;
    std::size_t prev_arrow;
};
// The order must match the values array in on_draw_gui, which pairs labels and choices by
// position. Every LookChoice needs an entry, because label_look uses the search result without
// testing for a miss.
constexpr std::array<LabelPlace, 5> label_places{{{LookChoice::body, 12},
                                                  {LookChoice::eyes, 14},
                                                  {LookChoice::ears, 16},
                                                  {LookChoice::nose, 18},
                                                  {LookChoice::hair_style, 0}}};

// The fonts a label may take, largest first.
constexpr std::array<engine::Font, 3> label_fonts{engine::Font::medium, engine::Font::default_font,
                                                  engine::Font::small};

// The cursor blinks between white and a grey that still reads on the name box's near-black.
constexpr engine::Color cursor_white = 16777215, cursor_dim = engine::make_color_rgb(150, 150, 150);

}  // namespace

bool character_name_char_allowed(char c) {
    return player_name_char_allowed(c);
}

std::string character_name_filtered(std::string_view typed) {
    return player_name_filtered(typed);
}

std::string character_name_typed(std::string_view name, std::string_view typed) {
    std::string added = character_name_filtered(typed);
    // Only the start of an empty name is upper-cased: typing "al" into an empty name gives "Al",
    // while adding "al" to "V" gives "Val". The cast to unsigned char is needed because toupper is
    // undefined for negative char values other than EOF.
    if (name.empty() && !added.empty())
        added[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(added[0])));
    std::string out(name);
    out += added;
    // Every allowed character is one byte, so bytes count characters.
    if (out.size() > static_cast<std::size_t>(obj_character_creation::max_length))
        out.resize(static_cast<std::size_t>(obj_character_creation::max_length));
    return out;
}

// The answer replaces the name instead of extending it, and its letter case is kept as given,
// unlike typed text.
std::string character_name_answered(std::string_view answer) {
    std::string out = character_name_filtered(answer);
    if (out.size() > static_cast<std::size_t>(obj_character_creation::max_length))
        out.resize(static_cast<std::size_t>(obj_character_creation::max_length));
    return out;
}

std::string character_name_trimmed(std::string_view name) {
    const auto first = name.find_first_not_of(' ');
    // An empty name and one made only of spaces both end here as an empty result. Otherwise inner
    // spaces stay: in " Al Bo " first is 1 and last is 5, so five characters, "Al Bo", are kept.
    if (first == std::string_view::npos) return {};
    const auto last = name.find_last_not_of(' ');
    return std::string(name.substr(first, last - first + 1));
}

// Both sides are trimmed and lower-cased before comparing, so " vesk" clashes with a stored
// "Vesk". Each call scans the slots afresh until it finds a match, which suits a confirmation
// better than a per-frame check.
bool character_name_taken(std::string_view name) {
    const std::string wanted = engine::string_lower(character_name_trimmed(name));
    if (wanted.empty()) return true;
    for (int slot = 0; slot < save_slot_count; ++slot) {
        const SlotSummary summary = scan_save_slot(slot);
        // A slot whose summary is not readable never blocks a name.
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
    // The panel and the preview frame to its right are centred as one block, so the panel moves
    // left by half the frame's width. With an interface 800 wide, a panel of 480 and a frame of
    // 120, panel_x is 400 - 240 - 60 = 100.
    panel_x = std::round(engine::gui_width() / 2.0 - panel_width / 2 - frame_width / 2);
    panel_y = std::round(engine::gui_height() / 2.0 - panel_height / 2);

    engine::Value& pa = globals().player_array;
    // The applied choices start at 0 too, so on_step writes nothing until a choice changes;
    // without this reset, values left from an earlier character would stay in these fields. The
    // loop relies on the look fields and starting_item being consecutive.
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
            // The swatch's index is its colour number, 0 to 7, taken from its place in the run of
            // colour actions.
            if (place.style == style_color_swatch) b->index = place.action - act_hair_color_0;
        }
        // Ids are stored rather than pointers, and each later use looks the button up again and
        // copes with its being gone.
        button[static_cast<std::size_t>(i)] = b->id();
    }

    for (int part = 0; part < look_part_count; ++part) part_path[static_cast<std::size_t>(part)] = look_part_path(part);
    flash_char.period = engine::room_speed / 2;
    flash_char.colour = cursor_dim;
    query_name = 0;
    // Text typed before the screen came belongs to no name.
    engine::set_keyboard_string("");
    // Until this timer fires the buttons stay hidden at (0, 0).
    set_timer(layout_timer, 1);
}

void obj_character_creation::on_timer(int n) {
    if (n == layout_timer) layout_step();
    if (n == finish_timer) confirm();
    if (n == preview_timer) rebuild_next_preview_part();
}

// Places are computed from the panel's corner rather than from the buttons' current positions, so
// this can run again after a pause without shifting anything.
void obj_character_creation::layout_step() {
    for (int i = 0; i < button_count; ++i) {
        auto* b = runtime().find<obj_dynamic_button>(button[static_cast<std::size_t>(i)]);
        if (!b) continue;
        if (i == 0) {
            // The sprite holds the button's states side by side, so one state is the whole width
            // divided by their number. The button is then centred confirm_right_of_centre_px to
            // the right of the panel's middle.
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
    // Going back to part 0 restarts a rebuild that is still under way, so every layer is made
    // anew.
    next_preview_part = 0;
    set_timer(preview_timer, 1);
}

void obj_character_creation::rebuild_next_preview_part() {
    // Each layer decodes an image file: five in one frame would stall the screen as it opens.
    if (next_preview_part >= look_part_count) return;
    // The index advances before the test below: the call that rebuilds part 4 leaves 5, which
    // equals the part count, so no further timer is set.
    scr_handle_body_part_reinit(next_preview_part++);
    if (next_preview_part < look_part_count) set_timer(preview_timer, 1);
}

void obj_character_creation::on_step() {
    // An answer is taken before the end of the step, where the name is copied to creation_data, so
    // it gets there in the same frame.
    take_prompt_answer();
    // The choices are wrapped before they are compared or stored, so player_array and the preview
    // never receive a value one past either end.
    body_index[0] = wrapped(body_index[0], last_body);
    hair_index[0] = wrapped(hair_index[0], last_hair_style);
    hair_index[3] = wrapped(hair_index[3], last_hair_color);
    eye_index[0] = wrapped(eye_index[0], last_eyes);
    ear_index[0] = wrapped(ear_index[0], last_ears);
    nose_index[0] = wrapped(nose_index[0], last_nose);
    world_index = wrapped(world_index, last_world_size);

    engine::Value& pa = globals().player_array;
    struct Part {
        // A reference, so that marking the choice as applied below changes the member itself and
        // not a copy.
        std::array<int, 2>& index;
        int field, part;
    };
    for (const Part& p : {Part{body_index, pa::look_body, part_body}, Part{eye_index, pa::look_eyes, part_eyes},
                          Part{ear_index, pa::look_ears, part_ears}, Part{nose_index, pa::look_nose, part_nose}}) {
        // Unchanged parts are skipped, as rebuilding a layer decodes an image file and would
        // otherwise happen every frame.
        if (p.index[0] == p.index[1]) continue;
        p.index[1] = p.index[0];
        // look_part_path and the rebuild are given only the part number, not the new value, so
        // player_array is updated before either is called.
        pa[static_cast<std::size_t>(p.field)] = p.index[0];
        part_path[static_cast<std::size_t>(p.part)] = look_part_path(p.part);
        scr_handle_body_part_reinit(p.part);
    }
    // Style and colour share one layer, so a change to either, or to both in one frame, costs a
    // single rebuild.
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
        // The offset skips the pictures of states 0 and 1 in the strip; a button 30 wide starts at
        // 60.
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

    // While a prompt is pending the name is left to its answer, so the keyboard's text is not
    // added here as well.
    if (query_name == 0) take_typing();
    blink_cursor();
    if (character_name.size() > static_cast<std::size_t>(max_length))
        character_name.resize(static_cast<std::size_t>(max_length));

    if (engine::os_paused()) {
        focus_lost = 1;
    } else if (focus_lost == 1) {
        // The preview layers may have gone with the pause.
        focus_lost = 0;
        // The layout timer leads to layout_step, which starts the rebuild of all the preview
        // layers from part 0.
        set_timer(layout_timer, 1);
        engine::debug_log("Character creation surfaces re-initialised");
    }
}

// Below max_length the new text is appended first and Backspace then removes the last character of
// the result. At max_length text is dropped and only Backspace has an effect. The cursor is hidden
// by the first key that finds the name full and comes back with the next key after the name is
// shorter, not with the Backspace that shortened it.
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
        // The name holds at least max_length characters in this branch, so there is one to remove.
        if (backspace) character_name.pop_back();
        flash_char.shown = false;
    }
    // Cleared once the text has been used, or the same characters would be appended again in the
    // next frame.
    engine::set_keyboard_string("");
}

void obj_character_creation::blink_cursor() {
    // The look changes on every period-th call: with a period of 15, one white dot appears at call
    // 15, two grey dots at 30, three at 45, then it starts over. Before the first change the
    // cursor has no text.
    if (++flash_char.counter < flash_char.period) return;
    flash_char.counter = 0;
    static constexpr std::array<const char*, 3> texts{".", "..", "..."};
    flash_char.text = texts[static_cast<std::size_t>(flash_char.phase)];
    flash_char.colour = flash_char.phase == 0 ? cursor_white : cursor_dim;
    flash_char.phase = (flash_char.phase + 1) % 3;
}

void obj_character_creation::on_pointer_release() {
    const Globals& g = globals();
    const Box& box = character_click;
    const double left = panel_x + box.left, top = panel_y + box.top;
    // The comparisons are strict, so a tap exactly on the box's edge counts as outside. With
    // panel_x = 100 the box takes x between 368 and 563.
    const bool inside = g.gui_x > left && g.gui_x < left + box.width && g.gui_y > top && g.gui_y < top + box.height;
    if (query_name != 0) {
        // A tap anywhere else is done typing, as leaving a text field is.
        if (!inside) engine::text_prompt_close(query_name, true);
        // Leaving here keeps the tap that ends a prompt from opening a new one; the answer is
        // picked up by take_prompt_answer in a later step.
        return;
    }
    if (inside && g.android == 1) query_name = engine::text_prompt_open(name_prompt_message, "");
}

void obj_character_creation::take_prompt_answer() {
    if (query_name == 0) return;
    const std::optional<engine::TextPromptAnswer> answer = engine::text_prompt_answer(query_name);
    if (!answer) {
        // Another prompt took its place: nothing will come for this one.
        if (engine::text_prompt_current() != query_name) query_name = 0;
        return;
    }
    // A cancelled prompt keeps the old name. An accepted answer without a single allowed character
    // empties it, and confirm then refuses the blank name.
    if (answer->accepted) character_name = character_name_answered(answer->text);
    query_name = 0;
    // With query_name back at 0, take_typing runs again in this same frame, and would add whatever
    // the keyboard string gathered during the prompt.
    engine::set_keyboard_string("");
}

void obj_character_creation::confirm() {
    // Keeps a second confirmation from generating a world twice.
    if (handed_over == 1) return;
    Globals& g = globals();
    const std::string name = character_name_trimmed(character_name);
    // The slot must still be empty: the new world would be written over a character.
    if (slot_occupied(g.player_slot) || character_name_taken(name)) {
        error_code = 1;
        return;
    }
    // This return shows no error sign and leaves handed_over at 0, so the player can confirm
    // again.
    if (!new_game_slot_ready(g.player_slot)) return;
    // Both copies take the trimmed name: on_end_step writes character_name into creation_data
    // every frame, so trimming only the global would not last.
    character_name = name;
    g.creation_data[cd::chosen_name] = name;
    scr_load_player_data();
    scr_load_gui_data();
    // The flags are set before the generator is called, because it ends this screen and the
    // members must not be touched afterwards. The name is passed from a local string for the same
    // reason.
    handed_over = 1;
    g.creation_handed_over = 1;
    // The generator ends this screen with the rest of the scene, and builds, saves and loads the world.
    scr_generate_world(world_index, hair_index[0], hair_index[3], name);
}

// Fits the text into the gap between the two arrows. For the body row with arrows 30 wide, the gap
// runs from 29 + 30 = 59 to 179, so the centre is 119 from the panel's left edge and the room is
// 120 - 2 * 3 = 114. A text still 152 wide in the last font gets xscale 114 / 152 = 0.75.
obj_character_creation::LabelLook obj_character_creation::label_look(LookChoice choice, std::string_view text) const {
    const auto* place = std::find_if(label_places.begin(), label_places.end(),
                                     [&](const LabelPlace& p) { return p.choice == choice; });
    const ButtonPlace& prev = button_places[place->prev_arrow];
    const ButtonPlace& next = button_places[place->prev_arrow + 1];
    const double arrow_w = engine::sprites().width(spr::button_arrow_prev) / static_cast<double>(obj_dynamic_button::states);
    const double arrow_h = engine::sprites().height(spr::button_arrow_prev);
    const double gap_left = prev.x + arrow_w, gap_right = next.x;
    const double room = gap_right - gap_left - 2 * label_margin_px;
    LabelLook look{panel_x + (gap_left + gap_right) / 2, panel_y + prev.y + arrow_h / 2, label_fonts.back(), 1};
    // Text is measured in the current font, so the loop has to switch fonts; the caller's font is
    // put back at the end.
    const engine::Font kept = engine::get_font();
    for (engine::Font font : label_fonts) {
        engine::set_font(font);
        const double width = engine::text_width(text);
        look.font = font;
        if (width <= room) break;
        // Reached only when the text is too wide, so a label that fits in some font keeps xscale
        // 1.
        if (font == label_fonts.back()) look.xscale = room / width;
    }
    engine::set_font(kept);
    return look;
}

void obj_character_creation::draw_name() const {
    const Box& box = character_click;
    const double cx = panel_x + box.left + box.width / 2, cy = panel_y + box.top + box.height / 2;
    // While the prompt is open the box shows what is typed into it, with its question below.
    const bool prompting = query_name != 0 && engine::text_prompt_current() == query_name;
    const std::string& shown = prompting ? engine::text_prompt_text() : character_name;
    engine::set_font(engine::Font::default_font);
    engine::set_valign(engine::VAlign::middle);
    engine::set_halign(engine::HAlign::center);
    engine::set_color(engine::c_white);
    engine::draw_text(cx, cy, shown);
    if (flash_char.shown || prompting) {
        engine::set_halign(engine::HAlign::left);
        engine::set_color(flash_char.colour);
        // The name is centred on cx, so it ends half its width to the right: 20 for a text 40
        // wide. Drawing the cursor separately keeps the name still while the dots change.
        engine::draw_text(cx + engine::text_width(shown) / 2, cy, flash_char.text);
    }
    engine::set_valign(engine::VAlign::top);
    if (prompting) {
        engine::set_halign(engine::HAlign::center);
        draw_text_shadowed(cx, panel_y + box.top + box.height + prompt_message_below_box_px, engine::text_prompt_message());
    }
    // Alignment is shared drawing state, so it is set back to left and top for whatever is drawn
    // next.
    engine::set_halign(engine::HAlign::left);
}

void obj_character_creation::on_draw_gui() {
    FrontScreen::on_draw_gui();
    const Globals& g = globals();
    engine::draw_sprite(spr::character_creation_panel, 0, panel_x, panel_y);
    engine::draw_sprite(spr::character_preview_frame, 0, panel_x + preview_frame_x_px, panel_y + preview_frame_y_px);

    draw_name();
    for (int part = 0; part < look_part_count; ++part) {
        const int layer = g.player_paperdoll[static_cast<std::size_t>(part)][0];
        // Layers appear one a frame after the screen opens or returns from a pause, so some may
        // not exist yet and are left out.
        if (!engine::target_exists(layer)) continue;
        engine::draw_target_part_ext(layer, preview_cell_x, preview_cell_y, preview_cell_px, preview_cell_px,
                                     panel_x + preview_x_px, panel_y + preview_y_px, preview_scale, preview_scale,
                                     engine::c_white, 1);
    }

    // Same order as label_places: body, eyes, ears, nose, hair style.
    const std::array<int, 5> values{body_index[0], eye_index[0], ear_index[0], nose_index[0], hair_index[0]};
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::middle);
    for (std::size_t i = 0; i < label_places.size(); ++i) {
        const std::string_view text = character_look_label(label_places[i].choice, values[i]);
        const LabelLook look = label_look(label_places[i].choice, text);
        engine::set_font(look.font);
        engine::set_color(engine::c_black);
        // The black copy, one pixel up and to the left, goes first so that the white text lies
        // over it and stays readable on the panel.
        engine::draw_text_transformed(look.centre_x - 1, look.centre_y - 1, text, look.xscale, 1, 0);
        engine::set_color(engine::c_white);
        engine::draw_text_transformed(look.centre_x, look.centre_y, text, look.xscale, 1, 0);
    }
    engine::set_valign(engine::VAlign::top);
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);

    // world_index doubles as the picture number, so the sprite's images must follow the order of
    // the world sizes.
    engine::draw_sprite(spr::world_size, world_index, panel_x + world_size_x_px, panel_y + world_size_y_px);
    if (error_code == 1)
        engine::draw_sprite(spr::creation_error_sign, 0, panel_x + error_sign_x_px, panel_y + error_sign_y_px);
}

void obj_character_creation::on_destroy() {
    // The false cancels the prompt, where a tap outside the box passes true to accept it.
    engine::text_prompt_close(query_name, false);
    // The buttons are instances of their own and the layers belong to the global paper doll, so
    // neither would go with this object by itself.
    for (engine::InstanceId id : button) runtime().destroy(id);
    for (int part = 0; part < look_part_count; ++part) scr_handle_player_equipment_clean(part);
}
