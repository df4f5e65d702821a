/*
 * Builds the "hud" part of the state dump as one JSON object, read afresh from the runtime and the
 * globals each time hud() is called. Windows looked up with first() leave their key out when there
 * is none, while the score screen's key is there in either case and holds null without a screen.
 * The score screen, the pause, the game menu and the exit question are searched with suspended
 * instances included, so a dump taken during a pause still shows them. add_hud_dump_section()
 * hands hud() to the dump under its name and reads no state itself.
 */
#include "interface/hud_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/window_drag.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"
#include "interface/button_bar.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/find_instance.hpp"
#include "interface/game_menu.hpp"
#include "interface/hotbar.hpp"
#include "interface/inventory_window.hpp"
#include "interface/item_info.hpp"
#include "interface/pause.hpp"
#include "interface/score_screen.hpp"

namespace {

using engine::runtime;

// Whether an instance of the kind lives and is awake (not suspended behind a pause).
bool awake(int kind) {
    return runtime().count(kind) > 0;
}

nlohmann::json score_screen_section() {
    const auto* screen = first_including_suspended<obj_score_screen>();
    if (!screen) return nullptr;
    nlohmann::json buttons = nlohmann::json::array();
    const std::vector<engine::Instance*> all_buttons = runtime().all_including_suspended(kinds::obj_dynamic_button);
    // Going by id on the outside fixes the order of the output: the menu button comes before the
    // revive button, whatever order the runtime lists them in. An id that matches no button adds
    // nothing, so the array holds fewer entries then.
    for (engine::InstanceId id : {screen->button_menu, screen->button_revive}) {
        for (engine::Instance* i : all_buttons)
            if (i->id() == id) {
                const auto* b = static_cast<const obj_dynamic_button*>(i);
                buttons.push_back({{"caption", b->message}, {"action", b->action}, {"visible", b->visible},
                                   {"x", b->x}, {"y", b->y}, {"width", b->final_width}, {"height", b->final_height}});
            }
    }
    nlohmann::json lines = nlohmann::json::array();
    for (int i = 0; i < obj_score_screen::counter_lines; ++i) lines.push_back(screen->counter_line(i));
    // A braced list made up wholly of pairs that start with a string becomes a JSON object. Adding
    // an entry of another shape here would turn the whole result into an array.
    return {{"awake", !screen->suspended()},
            {"image", screen->image >= 0},
            {"x", screen->x},
            {"y", screen->y},
            {"width", screen->width},
            {"height", screen->height},
            {"opacity", screen->opacity},
            {"name", screen->character_name},
            {"epitaph", screen->epitaph},
            {"lines", lines},
            {"buttons", buttons}};
}

nlohmann::json hud() {
    const Globals& g = globals();
    nlohmann::json out;
    if (const auto* bar = runtime().first<obj_button_bar>())
        out["bar"] = {{"x", bar->x}, {"y", bar->y}, {"visible", bar->visible}, {"tabs", bar->tab_active}};
    if (const auto* inv = runtime().first<obj_inventory>())
        out["inventory_window"] = {{"x", inv->x}, {"y", inv->y}, {"visible", inv->visible}};
    if (const auto* hotbar = runtime().first<obj_hotbar>())
        out["hotbar"] = {{"x", hotbar->x}, {"y", hotbar->y}, {"visible", hotbar->visible}};
    if (const auto* panel = runtime().first<obj_item_info>()) {
        nlohmann::json captions = nlohmann::json::array();
        // Entries with no living button are skipped, so the list is empty until the panel has made
        // its buttons and can stay shorter than the panel's array.
        for (engine::InstanceId id : panel->button)
            if (const auto* b = runtime().find<obj_dynamic_button>(id))
                captions.push_back({{"caption", b->message}, {"x", b->x}, {"y", b->y}, {"visible", b->visible}});
        out["item_info"] = {{"item", panel->item_num}, {"slot", panel->inv_num}, {"buttons", captions}};
    }
    if (const auto* drag = runtime().first<obj_window_drag>())
        out["window_drag"] = {{"element", drag->element},
                              {"dragging", g.dragging},
                              {"drag_attempt", g.drag_attempt},
                              {"drag_timer", drag->drag_timer}};
    nlohmann::json places = nlohmann::json::array();
    // Two bare numbers in braces make a JSON array, not an object, so a window saved at 12, 40
    // appears as [12.0, 40.0]. The position in the list is the window's gui_position slot.
    for (const engine::Value& place : g.gui_position.row()) places.push_back({place[0].real(), place[1].real()});
    out["places"] = places;
    out["score_screen"] = score_screen_section();
    const std::vector<engine::Instance*> pauses = runtime().all_including_suspended(kinds::obj_pause);
    const auto* pause = pauses.empty() ? nullptr : static_cast<const obj_pause*>(pauses.front());
    // The test of the pointer comes first in "frozen" because there may be no pause to read from.
    // "pause" turns true as soon as the instance exists, "frozen" only once its initialised is 1,
    // so the two can differ.
    out["paused"] = {{"menu", runtime().any_including_suspended(kinds::obj_game_menu)},
                     {"pause", pause != nullptr},
                     {"frozen", pause && pause->initialised == 1},
                     {"exit_question", runtime().any_including_suspended(kinds::obj_exit_save_notification)},
                     {"world_awake", awake(kinds::obj_game_loop) && awake(kinds::obj_player)}};
    return out;
}

}  // namespace

void add_hud_dump_section() {
    engine::add_dump_section("hud", hud);
}
