/*
 * Gathers the state of the crafting interface into one JSON object for the state dump.
 * crafting_state looks up the live menu and window, lets menu_state and window_state describe
 * them, and adds sound, wait, banners and log from the globals and the text log. It changes
 * nothing in the game, and a menu or window that does not exist is written as null, so the
 * top-level keys stay the same either way.
 */
#include "crafting/crafting_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "crafting/crafting_menu.hpp"
#include "crafting/crafting_window.hpp"
#include "data/recipes.hpp"
#include "engine/audio.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"
#include "interface/power_bar.hpp"
#include "interface/text_log.hpp"

namespace {

using engine::runtime;

nlohmann::json menu_state(const obj_crafting& m) {
    nlohmann::json entries = nlohmann::json::array();
    // An empty entry is kept with result 0, so positions in the list match positions in the panel.
    // The recipe is indexed only when has_recipe is set, since it may otherwise be the plain value
    // -1.
    for (const obj_crafting::Entry& e : m.entry)
        entries.push_back({{"result", e.has_recipe ? e.recipe[data::cd::result_item].real() : 0.0}, {"selected", e.selected}});
    return {{"x", m.x},
            {"y", m.y},
            {"visible", m.visible},
            {"tab", m.craft_active},
            {"last_row", m.recipes},
            {"first_row", m.recipe_index},
            {"visible_rows", m.recipe_max + 1},
            {"active_row", m.slot_active},
            {"directory", m.directory},
            {"entries", entries},
            {"arrows", {{"up", m.arrow_up.shown}, {"down", m.arrow_down.shown}}}};
}

nlohmann::json window_state(const obj_crafting_window& w) {
    nlohmann::json bar = nullptr;
    // progress_bar is an id, not a pointer: when no such bar exists the lookup gives null and bar
    // stays null.
    if (const auto* b = runtime().find<obj_power_bar>(w.progress_bar))
        bar = {{"timer", b->timer}, {"filled", b->real_time}, {"x", b->x}, {"y", b->y}};
    return {{"x", w.x},
            {"y", w.y},
            {"visible", w.visible},
            {"initialised", w.initialised},
            {"result", w.craft_data[data::cd::result_item].real()},
            {"count", w.craft_data[data::cd::result_count].real()},
            {"crafting", w.crafting()},
            {"frames_left", w.timer(obj_crafting_window::finish_timer)},
            {"bar", bar},
            {"bubble", runtime().exists(w.action_b)}};
}

nlohmann::json crafting_state() {
    const Globals& g = globals();
    nlohmann::json out;
    const auto* menu = runtime().first<obj_crafting>();
    out["menu"] = menu ? menu_state(*menu) : nlohmann::json(nullptr);
    // Suspended windows count here, so a recipe window that is suspended still shows up in the
    // dump.
    const std::vector<engine::Instance*> windows = runtime().all_including_suspended(kinds::obj_crafting_window);
    out["window"] = windows.empty() ? nlohmann::json(nullptr)
                                    : window_state(*static_cast<const obj_crafting_window*>(windows.front()));
    out["sound_playing"] = g.crafting_sound > 0 && engine::audio_is_playing(g.crafting_sound);
    out["action_wait"] = g.action_wait;
    // The banner's queue: what it shows and what waits.
    nlohmann::json banners = nlohmann::json::array();
    // Entries that are not rows or have an empty text are skipped, so the list can be shorter than
    // text_array.
    for (const engine::Value& entry : g.text_array.row())
        if (entry.is_row() && !entry[0].text().empty()) banners.push_back(entry[0].text());
    out["banners"] = banners;
    nlohmann::json log = nlohmann::json::array();
    if (const auto* text_log = runtime().first<obj_text_log>())
        for (const obj_text_log::Line& line : text_log->text_data)
            if (!line.text.empty()) log.push_back(line.text);
    out["log"] = log;
    return out;
}

}  // namespace

void add_crafting_dump_section() {
    engine::add_dump_section("crafting", crafting_state);
}
