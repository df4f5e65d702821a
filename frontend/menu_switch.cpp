/*
 * Replaces one front-end screen with another, either at once or one frame later. The immediate
 * switch clears the old screens, builds the requested one and records its code in menu_state; the
 * delayed one parks the code in a small invisible instance whose timer makes the same call.
 */
#include "frontend/menu_switch.hpp"

#include <array>

#include "core/globals.hpp"
#include "engine/runtime.hpp"
#include "frontend/character_creation.hpp"
#include "frontend/character_select.hpp"
#include "frontend/credits.hpp"
#include "frontend/leaderboards.hpp"
#include "frontend/menu_controller.hpp"
#include "frontend/settings_screen.hpp"
#include "frontend/splash_screen.hpp"

namespace {

constexpr std::array<engine::KindId, 7> screen_kinds{
    kinds::obj_menu_controller, kinds::obj_credits,   kinds::obj_character_select, kinds::obj_settings,
    kinds::obj_character_creation, kinds::obj_alert_box, kinds::obj_leaderboards,
};

}  // namespace

void menu_switch(int menu) {
    engine::Runtime& rt = engine::runtime();
    for (engine::KindId kind : screen_kinds)
        for (engine::Instance* i : rt.all(kind)) rt.destroy(i);
    Globals& g = globals();
    switch (menu) {
        // Only the main menu has menu_state set before its instance is created; code run while
        // another screen is being created still reads the previous code.
        case menu_main:
            g.menu_state = menu_main;
            rt.create<obj_menu_controller>(0, 0);
            return;
        case menu_credits: rt.create<obj_credits>(0, 0); break;
        case menu_character_select: rt.create<obj_character_select>(0, 0); break;
        case menu_settings: rt.create<obj_settings>(0, 0); break;
        case menu_character_creation: rt.create<obj_character_creation>(0, 0); break;
        case menu_leaderboards: rt.create<obj_leaderboards>(0, 0); break;
        case menu_splash: rt.create<obj_splash_screen>(0, 0); break;
        default: return;
    }
    g.menu_state = menu;
}

void src_menu_switch_delay(int menu) {
    engine::Runtime& rt = engine::runtime();
    for (engine::Instance* i : rt.all(kinds::obj_menu_switch_delay)) rt.destroy(i);
    // The code is stored after create returns, so on_create cannot use it; the timer reads it a
    // frame later.
    rt.create<obj_menu_switch_delay>(0, 0)->menu = menu;
}

void obj_menu_switch_delay::on_create() {
    visible = false;
    set_timer(0, 1);
}

void obj_menu_switch_delay::on_timer(int n) {
    menu_switch(menu);
    engine::runtime().destroy(this);
}
