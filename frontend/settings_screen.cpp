/*
 * Runs the settings window: it copies values from game_data, lets presses and volume steps change
 * the copies, and draws them. Presses choose a tab or change a value, the end step places buttons,
 * tracks hovering and captures keys, and the GUI draw shows whichever tab is active.
 * scr_handle_volume steps the volume copies, while scr_apply_settings writes the copies back and
 * puts them into effect. Captured keys bypass the copies and go straight to game_data. Box
 * positions are shared between tabs, so tab_active decides what a press on a box means.
 */
#include "frontend/settings_screen.hpp"

#include <algorithm>
#include <cmath>

#include "core/display_scaling.hpp"
#include "core/globals.hpp"
#include "core/key_bindings.hpp"
#include "core/records.hpp"
#include "core/settings_file.hpp"
#include "core/sound_controller.hpp"
#include "data/sound_ids.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/audio.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/game_menu.hpp"

namespace {

using engine::runtime;

// These index option_box, where several entries share a place: 0 and 1, 2 and 4, 3 and 6.
// Renumbering one means reordering option_box too.
constexpr int box_resolution = 0, box_gore = 1, box_vsync = 2, box_aliasing = 3, box_power_save = 4,
              box_first_key = 5, box_weather = 6;
constexpr int hovered_boxes = 4;  // boxes 0 to 3 light up under the pointer
constexpr int last_resolution_by_press = 12;  // the cycle runs 0 to 12; 13 only comes from the file
constexpr double title_above_value_px = 15;
constexpr engine::Color hovered_color = engine::c_yellow;

struct VolumeButton {
    double x, y;
    int style, action;
};
// The order is channel 0 to 2 for up, then the same for down, and fixes which id lands in each
// slot of button. The y values sit one pixel above volume_row_top_px plus 50 per row, so moving
// the rows means changing both.
constexpr std::array<VolumeButton, 6> volume_buttons{{
    {263, 129, style_volume_up, act_hold_music_up},
    {263, 179, style_volume_up, act_hold_effects_up},
    {263, 229, style_volume_up, act_hold_misc_up},
    {133, 129, style_volume_down, act_hold_music_down},
    {133, 179, style_volume_down, act_hold_effects_down},
    {133, 229, style_volume_down, act_hold_misc_down},
}};

constexpr std::array<const char*, 3> volume_labels{"Music volume ", "SFX volume ", "Misc volume "};
// Entry z names the binding stored at key_first + z, so the order must follow the game_data
// fields.
constexpr std::array<const char*, gd::key_binding_count> key_labels{
    "Up - ", "Down - ", "Right - ", "Left - ", "Attack - ", "Run - ", "Hide interface - ", "Pause - "};

bool in_play() {
    return globals().ingame == 1;
}

// The effects channel, as the window's clicks and tab sound go through it.
void play_effect(int sound) {
    if (auto* controller = runtime().first<obj_sound_controller>())
        engine::audio_play_sound_on(controller->emitters[obj_sound_controller::channel_effects], sound, false, 1);
}

// 0 gives 1 and 1 gives 0; a stray 0.5 also gives 0, since 1.5 is above 1.
double toggled(double flag) {
    return flag + 1 > 1 ? 0 : flag + 1;
}

obj_dynamic_button* window_button(const obj_settings& s, double x, double y, int style, int action) {
    auto* b = runtime().create<obj_dynamic_button>(x, y);
    b->depth = s.depth - 1;
    b->button_style = style;
    b->action = action;
    return b;
}

// Points exactly on an edge are outside: a box 112 wide at offset 150 takes 151 to 261 in whole
// pixels.
bool strictly_inside(double px, double py, double left, double top, double width, double height) {
    return px > left && px < left + width && py > top && py < top + height;
}

std::string on_off(double flag) {
    return flag > 0.5 ? "- ON -" : "- OFF -";
}

}  // namespace

// An empty result makes the caller leave the whole row out, which is how an unknown mode stays off
// the screen.
std::string resolution_label(int window_mode) {
    if (window_mode == res_fullscreen) return "- Fullscreen -";
    if (window_mode < res_860x480 || window_mode > res_last) return "";
    // The same table the window is sized from, so the label is always the size applied.
    const WindowPlan plan = plan_window(window_mode, false, 0, 0);
    return "- " + std::to_string(plan.width) + "x" + std::to_string(plan.height) + " -";
}

// The masks are sums of the levels 2, 4 and 8: 6 is 2+4, 12 is 4+8 and 14 is all three, and the
// result is how many levels there are to step through. Any mask not listed gives 0, which
// antialias_label turns into Unavailable.
int antialias_last_choice(int mask) {
    switch (mask) {
        case 2: return 1;
        case 6:
        case 12: return 2;
        case 14: return 3;
        default: return 0;
    }
}

std::string antialias_label(int mask, int choice) {
    if (antialias_last_choice(mask) == 0) return "Unavailable";
    const int level = antialias_level(mask, choice);
    return level == 0 ? "- OFF -" : "- " + std::to_string(level) + "x -";
}

bool obj_settings::keys_listed() {
    return engine::keyboard_present();
}

void obj_settings::on_create() {
    const engine::Value& g = globals().game_data;
    sound = {g[gd::music_volume].real(), g[gd::sfx_volume].real(), g[gd::misc_volume].real()};
    resolution_ = g[gd::window_mode].real();
    gore_ = g[gd::gore_enabled].real();
    keybinding_ = g[gd::keybindings_flag].real();
    vsync_ = g[gd::vsync_off].real();
    aliasing_ = g[gd::antialias_choice].real();
    power_save_ = g[gd::power_save_enabled].real();
    weather_effects_ = g[gd::weather_enabled].real();

    window_width = engine::sprites().width(spr::settings_window);
    window_height = engine::sprites().height(spr::settings_window);
    x = std::round(engine::gui_width() / 2.0 - window_width / 2);
    y = std::round(engine::gui_height() / 2.0 - window_height / 2);
    // The sprite holds two looks side by side, the inactive left and the active right, so a tab is
    // half as wide as the sprite.
    tab_width = engine::sprites().width(spr::settings_tab) / 2.0;
    tab_height = engine::sprites().height(spr::settings_tab);

    for (std::size_t i = 0; i < volume_buttons.size(); ++i) {
        const VolumeButton& v = volume_buttons[i];
        obj_dynamic_button* b = window_button(*this, x + v.x, y + v.y, v.style, v.action);
        b->repeatative = 1;
        b->visible = false;  // shown on the sound tab alone
        button[i] = b->id();
    }
    obj_dynamic_button* apply = window_button(*this, x, y + window_height, style_text, act_apply_settings);
    apply->message = "Apply";
    apply->sound = in_play() ? sound_button_click : snd::apply;
    button_apply = apply->id();
    if (in_play()) {
        obj_dynamic_button* close = window_button(*this, x + window_width, y, style_settings_close, act_close_settings);
        close->sound = sound_button_click;
        button_close = close->id();
    }
    set_tab(tab_general);
    keybind_active = -1;
    // Starts the wait at once, so key rows ignore presses for the first 15 end steps of the
    // window.
    keybind_cooldown = keybind_cooldown_frames;
    if (in_play()) runtime().each<obj_game_menu>([](obj_game_menu& m) { m.visible = false; });
}

// keybind_active is left alone, so a row waiting for a key is still waiting when the keys tab is
// opened again.
void obj_settings::set_tab(int tab) {
    tab_active = tab;
    for (int i = 0; i < tab_count; ++i) tab_button[static_cast<std::size_t>(i)].state = i == tab ? 1 : 0;
}

void obj_settings::on_end_step() {
    if (auto* apply = runtime().find<obj_dynamic_button>(button_apply)) {
        apply->visible = true;
        apply->x = std::round(x + window_width / 2 - apply->final_width / 2.0);
        apply->y = std::round(y + window_height);
    }
    if (auto* close = runtime().find<obj_dynamic_button>(button_close)) {
        close->visible = true;
        close->x = std::round(x + window_width - close->final_width) - 6;
        close->y = std::round(y - close->final_height) + 12;
    }
    for (engine::InstanceId id : button)
        if (auto* b = runtime().find<obj_dynamic_button>(id)) b->visible = tab_active == tab_sound;

    const double px = engine::touch_gui_x(0), py = engine::touch_gui_y(0);
    for (int i = 0; i < hovered_boxes; ++i) {
        Box& box = option_box[static_cast<std::size_t>(i)];
        if (strictly_inside(px, py, x + box.x, y + box.y, box_width, box_height)) {
            if (!box.hovered) play_effect(snd::click);
            box.hovered = true;
        } else {
            box.hovered = false;
        }
    }

    // The cooldown is tested before it is lowered: a row picked with 15 goes through 15 end steps
    // without capture, and the 16th may take a key. The tab test pauses capture on other tabs.
    if (tab_active == tab_keys && keybind_active >= 0 && keybind_cooldown <= 0 && engine::key_any_pressed()) {
        globals().game_data[gd::key_first + keybind_active] = scr_check_keybinding();
        scr_save_game_data();
        keybind_active = -1;
    }
    if (keybind_cooldown >= 0) --keybind_cooldown;
}

// Handles tabs first, so the box and key tests below already use the tab just chosen.
void obj_settings::on_pointer_press() {
    const double px = engine::touch_gui_x(0), py = engine::touch_gui_y(0);
    for (int i = 0; i < tab_count; ++i) {
        const Tab& t = tab_button[static_cast<std::size_t>(i)];
        if (!strictly_inside(px, py, x + t.x, y + t.y, tab_width, tab_height)) continue;
        set_tab(i);
        play_effect(snd::pickup);
    }
    for (int i = 0; i < box_count; ++i) {
        const Box& box = option_box[static_cast<std::size_t>(i)];
        if (!strictly_inside(px, py, x + box.x, y + box.y, box_width, box_height)) continue;
        // A press at offset (200, 120) lies in boxes 0 and 1 alike; the general tab takes it as
        // gore, the display tab as resolution.
        if (tab_active == tab_general) {
            if (i == box_gore) gore_ = toggled(gore_);
            if (i == box_power_save) power_save_ = toggled(power_save_);
            if (i == box_weather) weather_effects_ = toggled(weather_effects_);
        } else if (tab_active == tab_display) {
            if (i == box_resolution) {
                resolution_ += 1;
                // Wraps by a limit rather than by equality, so 13 read from the file also goes to
                // 0 on the next press.
                if (resolution_ > last_resolution_by_press || resolution_ < 0) resolution_ = 0;
            }
            if (i == box_vsync) vsync_ = toggled(vsync_);
            if (i == box_aliasing) {
                aliasing_ += 1;
                // With mask 6 the choices run 0, 1, 2, 0; with a mask that offers none, every
                // press ends at 0 again.
                if (aliasing_ > antialias_last_choice(engine::display_aa_mask())) aliasing_ = 0;
            }
        }
        play_effect(snd::click);
    }
    if (tab_active == tab_keys && keybind_cooldown <= 0) {
        const Box& first = option_box[box_first_key];
        // Rows overlap; the lower one, tested later, wins.
        for (int row = 0; row < gd::key_binding_count; ++row) {
            // Rows are 32 high but 20 apart: y offset 125 is in row 0 (100 to 132) and row 1 (120
            // to 152), and row 1 is kept. The cooldown is tested once before the loop, so row 0
            // setting it does not block row 1.
            if (!strictly_inside(px, py, x + first.x, y + first.y + key_row_step_px * row, box_width, box_height))
                continue;
            keybind_active = row;
            keybind_cooldown = keybind_cooldown_frames;
        }
    }
    if (strictly_inside(px, py, x, y, window_width, window_height)) globals().mouse_action = 1;
}

std::string obj_settings::value_text(int box) const {
    switch (box) {
        case box_gore: return on_off(gore_);
        case box_power_save: return on_off(power_save_);
        case box_weather: return on_off(weather_effects_);
        // Checked before the cast, which would otherwise cut a fractional value down to a valid
        // code and show a label for it.
        case box_resolution: return engine::is_whole(resolution_) ? resolution_label(static_cast<int>(resolution_)) : "";
        // The stored field is vsync_off, so its sense is the reverse of the other switches.
        case box_vsync: return vsync_ > 0.5 ? "- OFF -" : "- ON -";
        case box_aliasing:
            return engine::is_whole(aliasing_) ? antialias_label(engine::display_aa_mask(), static_cast<int>(aliasing_))
                                               : "";
        default: return "";
    }
}

void obj_settings::on_draw_gui() {
    engine::draw_sprite(spr::settings_window, 0, x, y);
    engine::set_font(engine::Font::medium);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::top);
    for (int i = 0; i < tab_count; ++i) {
        const Tab& t = tab_button[static_cast<std::size_t>(i)];
        // An active tab reads its picture from one tab width further right in the sprite; i picks
        // the frame.
        engine::draw_sprite_part(spr::settings_tab, i, t.state == 1 ? static_cast<int>(tab_width) : 0, 0,
                                 static_cast<int>(tab_width), static_cast<int>(tab_height), x + t.x, y + t.y);
    }

    // A titled row of the general or display tab; the display rows stand at the box's middle.
    const auto row = [&](int box, const char* title, bool middle) {
        const std::string value = value_text(box);
        if (value.empty()) return;
        const Box& b = option_box[static_cast<std::size_t>(box)];
        const double cx = std::round(x + b.x + box_width / 2);
        // For a box at offset 110 the middle is 126. Text is aligned by its top, so the general
        // rows move up half their height to centre on 126, while the display rows start there.
        const double cy = std::round(y + b.y + box_height / 2 - (middle ? 0 : engine::text_height(value) / 2));
        engine::set_color(engine::c_white);
        engine::draw_text(cx, cy - title_above_value_px, title);
        engine::set_color(engine::c_black);
        engine::draw_text(cx + 1, cy + 1, value);
        engine::set_color(b.hovered ? hovered_color : engine::c_white);
        engine::draw_text(cx, cy, value);
    };

    switch (tab_active) {
        case tab_general:
            row(box_gore, "Gore", false);
            row(box_power_save, "Power saver", false);
            row(box_weather, "Weather effects", false);
            break;
        case tab_display:
            row(box_resolution, "Resolution", true);
            row(box_vsync, "V-sync", true);
            row(box_aliasing, "Anti-aliasing", true);
            break;
        case tab_sound:
            for (int i = 0; i < 3; ++i) {
                const double row_y = y + volume_row_top_px + volume_row_step_px * i;
                // A level of 0.35 gives 35 px of bar and the text 35%. Clamping works on a local
                // copy and keeps a value out of range in game_data from drawing past the full 100
                // px.
                const double level = std::clamp(sound[static_cast<std::size_t>(i)], 0.0, 1.0);
                engine::draw_sprite(spr::volume_metre, 0, x + 133, row_y);
                engine::draw_sprite_part(spr::volume_bar, i, 0, 0, static_cast<int>(std::round(level * 100)), 14,
                                         x + 160, row_y + 4);
                const std::string label = std::string(volume_labels[static_cast<std::size_t>(i)]) +
                                          std::to_string(static_cast<int>(std::round(level * 100))) + "%";
                engine::set_color(engine::c_black);
                engine::draw_text(x + 211, row_y - 22, label);
                engine::set_color(engine::c_white);
                engine::draw_text(x + 210, row_y - 21, label);
            }
            break;
        case tab_keys: {
            const double cx = std::round(x + keys_centre_x_px);
            if (!keys_listed()) {
                engine::set_font(engine::Font::large);
                engine::set_color(engine::c_white);
                engine::draw_text(cx, std::round(y + 116), "Under construction");
                break;
            }
            const Box& first = option_box[box_first_key];
            for (int z = 0; z < gd::key_binding_count; ++z) {
                const std::string text = std::string(key_labels[static_cast<std::size_t>(z)]) +
                                         scr_return_keyboard_name(bound_key(gd::key_first + z));
                const double cy =
                    std::round(y + first.y + key_row_step_px * z + box_height / 2 - engine::text_height(text) / 2);
                engine::set_color(engine::c_black);
                engine::draw_text(cx, cy, text);
                engine::set_color(z == keybind_active ? engine::c_red : engine::c_white);
                engine::draw_text(cx + 1, cy + 1, text);
            }
            break;
        }
        default: break;
    }
    engine::set_color(engine::c_white);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_font(engine::Font::default_font);
}

// The window owns its buttons, so they go with it. In play the hidden game menu comes back into
// view, or a new one is made if none is left, so closing the window does not leave the player
// without it.
void obj_settings::on_destroy() {
    for (engine::InstanceId id : button) runtime().destroy(id);
    runtime().destroy(button_apply);
    runtime().destroy(button_close);
    if (!in_play()) return;
    if (runtime().count<obj_game_menu>() > 0)
        runtime().each<obj_game_menu>([](obj_game_menu& m) { m.visible = true; });
    else
        runtime().create<obj_game_menu>(0, 0);
}

void scr_apply_settings(obj_settings& s) {
    Globals& g = globals();
    engine::Value& data = g.game_data;
    // Worked out before the new mode is stored, because after that the two values would be equal
    // and scale_client at the end would be skipped.
    const bool window_changed = s.resolution_ != data[gd::window_mode].real();
    if (window_changed) data[gd::window_mode] = s.resolution_;
    if (s.gore_ != data[gd::gore_enabled].real()) data[gd::gore_enabled] = s.gore_;
    if (s.power_save_ != data[gd::power_save_enabled].real()) {
        data[gd::power_save_enabled] = s.power_save_;
        engine::set_power_saving(s.power_save_ > 0.5);
    }
    if (s.weather_effects_ != data[gd::weather_enabled].real()) data[gd::weather_enabled] = s.weather_effects_;
    if (s.vsync_ != data[gd::vsync_off].real() || s.aliasing_ != data[gd::antialias_choice].real()) {
        data[gd::vsync_off] = s.vsync_;
        data[gd::antialias_choice] = s.aliasing_;
        scr_apply_display_settings();
    }
    constexpr std::array<int, 3> volume_fields{gd::music_volume, gd::sfx_volume, gd::misc_volume};
    // Volumes are written and applied without a comparison. The channel number indexes
    // volume_fields and sound alike, so both must keep the order music, effects, misc.
    for (std::size_t channel = 0; channel < volume_fields.size(); ++channel) {
        data[volume_fields[channel]] = s.sound[channel];
        scr_update_volume(static_cast<int>(channel), s.sound[channel]);
    }
    // Last: the window size, whose rebuild of the interface makes this window anew from what has
    // just been committed. It may also correct the code it was given, which the file then keeps.
    if (window_changed) scale_client();
    // s is not read after scale_client, since the rebuild replaces the window it refers to.
    scr_save_game_data();
}

// Only the pending value moves; the gain changes when the window is applied. With a step of 0.1,
// 0.95 goes up to 1 rather than 1.05.
void scr_handle_volume(double step, int channel, int direction) {
    if (channel < 0 || channel > 2 || (direction != 0 && direction != 1)) return;
    const double signed_step = direction == 0 ? step : -step;
    runtime().each<obj_settings>([&](obj_settings& s) {
        double& v = s.sound[static_cast<std::size_t>(channel)];
        v = std::clamp(v + signed_step, 0.0, 1.0);
    });
}
