/*
 * Builds the front-end and key-binding sections of the state dump and registers them together with
 * those of the other game modules. Both builders read the current globals and instances when they
 * are called, so registration itself captures no state. A new module's section joins the dump by
 * adding its call to the list at the end.
 */
#include "game/state_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/key_bindings.hpp"
#include "core/records.hpp"
#include "crafting/crafting_dump.hpp"
#include "engine/dump.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "frontend/ad_service.hpp"
#include "frontend/menu_controller.hpp"
#include "frontend/menu_persistance.hpp"
#include "game/screens_dump.hpp"
#include "frontend/splash_screen.hpp"
#include "game/character_dump.hpp"
#include "game/vitals_dump.hpp"
#include "crafting/gathering_dump.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/hud_dump.hpp"
#include "items/items_dump.hpp"
#include "crafting/objects_dump.hpp"
#include "interface/textbox.hpp"
#include "interface/tutorial.hpp"
#include "world/levels.hpp"
#include "world/weather.hpp"

namespace {

nlohmann::json front_end() {
    engine::Runtime& rt = engine::runtime();
    const Globals& g = globals();
    // Names are grouped by kind in the order listed below, not by when a screen opened. Two
    // instances of one kind put its name in the array twice.
    nlohmann::json screens = nlohmann::json::array();
    for (engine::KindId k : {kinds::obj_menu_controller, kinds::obj_credits, kinds::obj_character_select,
                             kinds::obj_settings, kinds::obj_character_creation, kinds::obj_leaderboards})
        for (engine::Instance* i : rt.all(k)) screens.push_back(rt.kind_info(i->kind())->name);
    int buttons_shown = 0;
    rt.each<obj_dynamic_button>([&](obj_dynamic_button& b) { buttons_shown += b.visible ? 1 : 0; });
    // Has three outcomes: "none" when the menu's persistent instance is missing or its button id
    // no longer resolves, otherwise "shown" or "hidden" by the button's visible flag.
    std::string back = "none";
    if (auto* p = rt.first<obj_menu_persistance>())
        if (auto* b = rt.find<obj_dynamic_button>(p->button_back)) back = b->visible ? "shown" : "hidden";
    const auto* menu = rt.first<obj_menu_controller>();
    const ads::AdService& service = ads::ad_service();
    // Null once no splash screen instance exists, which differs from a splash that is still there
    // and complete.
    nlohmann::json splash = nullptr;
    if (const auto* sp = rt.first<obj_splash_screen>())
        splash = {{"alpha", sp->splash.splash_alpha},
                  {"complete", sp->splash.splash_complete},
                  {"cooldown", sp->splash_cooldown}};
    // The main menu counts as shown only if its controller exists, is visible and menu_state is 0;
    // a visible controller in another menu state gives false.
    return {{"menu_state", g.menu_state},
            {"ingame", g.ingame},
            {"screens", screens},
            {"splash", splash},
            {"main_menu_shown", menu && menu->visible && g.menu_state == 0},
            {"buttons_shown", buttons_shown},
            {"back_button", back},
            {"ads", {{"started", service.started()},
                     {"banners_added", service.banners_added()},
                     {"banner_visible", service.banner_visible()}}}};
}

nlohmann::json settings() {
    const Globals& g = globals();
    nlohmann::json bindings = nlohmann::json::array();
    // Bindings sit in consecutive game_data fields from key_first on. Row 2, for example, reads
    // field key_first + 2, and that absolute index is what the dump reports as "field".
    for (int row = 0; row < gd::key_binding_count; ++row) {
        const int code = g.game_data[gd::key_first + row].whole();
        bindings.push_back({{"field", gd::key_first + row}, {"code", code}, {"name", scr_return_keyboard_name(code)}});
    }
    // Asked once and kept, so the captured code and the captured name describe the same answer.
    const int stored = scr_check_keybinding();
    return {{"bindings", bindings},
            {"last_key", engine::last_key()},
            {"last_key_name", scr_return_keyboard_name(engine::last_key())},
            {"captured", stored},
            {"captured_name", scr_return_keyboard_name(stored)}};
}

}  // namespace

void add_state_dump_sections() {
    engine::add_dump_section("front_end", front_end);
    engine::add_dump_section("settings", settings);
    add_character_dump_section();
    add_hud_dump_section();
    add_items_dump_section();
    add_crafting_dump_section();
    add_objects_dump_section();
    add_screens_dump_sections();
    add_levels_dump_section();
    add_vitals_dump_sections();
    add_weather_dump_section();
    add_textbox_dump_section();
    add_tutorial_dump_section();
    add_gathering_dump_section();
}
