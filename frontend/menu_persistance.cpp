/*
 * Keeps what the menu screens share alive across scene changes: the common objects, the back
 * button, the version label and the ads of the free edition. Timers make the common objects and
 * pace the ads. The back button is worked on twice a frame: on_step creates it hidden on a
 * sub-screen, and on_end_step places and shows it, or removes it on the main menu. menu_state,
 * creation_handed_over and ingame in the globals steer all this, and ingame at 1 ends the object.
 */
#include "frontend/menu_persistance.hpp"

#include <string>

#include "core/globals.hpp"
#include "core/handle_delta.hpp"
#include "core/mouse.hpp"
#include "core/sound_controller.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "frontend/ad_service.hpp"
#include "frontend/menu_scenery.hpp"
#include "frontend/menu_switch.hpp"
#include "interface/button_action.hpp"
#include "interface/button_style.hpp"
#include "interface/dynamic_button.hpp"

namespace {

using engine::runtime;

// The object is made anew after each game, when some of these may still exist; the count prevents
// a second one.
template <class T>
void create_if_missing() {
    if (runtime().count<T>() == 0) runtime().create<T>(0, 0);
}

// While one of these is up the player answers it, not the back button.
bool dialog_up() {
    // Asked by kind number, so the dialog classes need not be included here.
    return runtime().count(kinds::obj_alert_box) > 0 || runtime().count(kinds::obj_achievement_login) > 0 ||
           runtime().count(kinds::obj_achievement_success) > 0;
}

bool ads_shown_here() {
    const Globals& g = globals();
    return g.free_version == 1 && g.android == 1;
}

}  // namespace

void obj_menu_persistance::on_create() {
    persistent = true;
    button_back = engine::noone;
    screen_width = screen_height = 0;
    set_timer(essentials_timer, 1);
    // The ads run in two stages: loading starts after 2 seconds and showing follows 3 seconds
    // later, about 5 seconds after creation. The platform is checked only when the first timer
    // fires.
    if (globals().free_version == 1) set_timer(ad_load_timer, ad_load_delay_s * engine::room_speed);
}

void obj_menu_persistance::on_timer(int n) {
    Globals& g = globals();
    ads::AdService& service = ads::ad_service();
    switch (n) {
        case essentials_timer:
            // On a return from the game the start-up goes to the menu scene once more; what is made
            // before that change would go with the scene it leaves, so it waits for the scene it stays in.
            if (runtime().scene_change_pending()) {
                set_timer(essentials_timer, 1);
                break;
            }
            create_if_missing<obj_handle_delta>();
            create_if_missing<obj_sound_controller>();
            create_if_missing<obj_mouse>();
            create_if_missing<obj_menu_background>();
            break;
        case ad_load_timer:
            if (!ads_shown_here()) break;
            if (g.intro_interstitial == 0) service.interstitial_load();
            set_timer(ad_show_timer, ad_show_delay_s * engine::room_speed);
            break;
        case ad_show_timer:
            // The flag is set only when the ad was really shown. If it was not ready, this object
            // does not try again, but the flag stays 0 and a later one may.
            if (g.intro_interstitial == 0 && service.interstitial_ready() && service.interstitial_show())
                g.intro_interstitial = 1;
            // There is one banner for the process; this puts it in its place and shows it.
            service.banner_move(0, 0);
            service.banner_show();
            break;
        default: break;
    }
}

void obj_menu_persistance::take_ad_reports() {
    ads::AdService& service = ads::ad_service();
    for (const ads::AdReport& report : service.take_reports()) {
        engine::debug_log("Social async event...");
        if (report.kind == ads::ReportKind::banner_loaded) {
            engine::debug_log("Banner loaded: size=" + std::to_string(report.width) + "," +
                              std::to_string(report.height));
            service.banner_move(0, 0);
            engine::debug_log("Banner moved via Social event to " + std::to_string(service.banner_x()) + "," +
                              std::to_string(service.banner_y()));
        } else if (report.kind == ads::ReportKind::banner_failed) {
            engine::debug_log("Banner failed to load!");
        }
    }
}

void obj_menu_persistance::on_step() {
    Globals& g = globals();
    if (g.free_version == 1) take_ad_reports();
    if (g.menu_state > menu_main) {
        screen_width = engine::gui_width();
        screen_height = engine::gui_height();
        // creation_handed_over has to be tested here as well as in on_end_step, which removes the
        // button; otherwise one would be made and destroyed every frame.
        if (!runtime().exists(button_back) && g.creation_handed_over == 0) {
            auto* b = runtime().create<obj_dynamic_button>(0, 0);
            b->depth = depth;
            b->action = act_back_to_main_menu;
            b->button_style = style_back;
            b->sound = sound_button_click;
            // Stays hidden until on_end_step has given it a place, so it is not seen at 0, 0.
            b->visible = false;
            button_back = b->id();
        }
    }
    // on_destroy takes the back button along.
    if (g.ingame == 1) runtime().destroy(this);
}

void obj_menu_persistance::on_end_step() {
    if (globals().menu_state == menu_main || globals().creation_handed_over == 1) {
        runtime().destroy(button_back);
        button_back = engine::noone;
        return;
    }
    auto* b = runtime().find<obj_dynamic_button>(button_back);
    if (!b) return;
    // Puts the right edge at the border of the interface: with a width of 1280 and a button 200
    // wide, x is 1080. Done every frame, so it follows a change of either size.
    b->x = engine::gui_width() - b->final_width;
    b->y = back_button_y;
    // This also brings the button back after a score dialog, which hides it when it opens. While a
    // dialog exists the button is left as it is.
    if (!b->visible && !dialog_up()) b->visible = true;
}

void obj_menu_persistance::on_draw_gui() {
    engine::set_font(engine::Font::tiny);
    engine::set_halign(engine::HAlign::right);
    // Right and bottom alignment make the text grow left and up from its anchor, so a longer
    // version still fits the corner. On 1280 by 720 the anchor is 1275, 719.
    engine::set_valign(engine::VAlign::bottom);
    engine::set_color(engine::c_white);
    engine::draw_text(engine::gui_width() - version_margin_right_px, engine::gui_height() - version_margin_bottom_px,
                      "Version " + globals().game_version);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_font(engine::Font::default_font);
}

void obj_menu_persistance::on_destroy() {
    runtime().destroy(button_back);
}
