/*
 * Builds a JSON picture of the character menus from the live instances and the globals, without
 * changing them. characters() is the root and calls the select and creation parts, and the select
 * part describes its buttons through button_state. Whatever does not exist at that moment appears
 * as null, so a reader can tell a closed screen from an empty one.
 */
#include "game/character_dump.hpp"

#include <nlohmann/json.hpp>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/dump.hpp"
#include "engine/runtime.hpp"
#include "engine/text_input.hpp"
#include "frontend/character_creation.hpp"
#include "frontend/character_select.hpp"
#include "interface/alert_box.hpp"
#include "interface/dynamic_button.hpp"

namespace {

using engine::runtime;

// Buttons are looked up by id on each dump, so one that has been destroyed gives null and no stale
// pointer is read.
nlohmann::json button_state(engine::InstanceId id) {
    const auto* b = runtime().find<obj_dynamic_button>(id);
    if (!b) return nullptr;
    return {{"action", b->action}, {"message", b->message}, {"visible", b->visible}, {"x", b->x}, {"y", b->y}};
}

nlohmann::json select_state() {
    const auto* s = runtime().first<obj_character_select>();
    if (!s) return nullptr;
    nlohmann::json slots = nlohmann::json::array();
    // The views, statistics and three button lists are parallel: index i means the same slot in
    // each.
    for (std::size_t i = 0; i < obj_character_select::slot_count; ++i) {
        const obj_character_select::SlotView& v = s->player_data[i];
        slots.push_back({{"occupied", v.occupied},
                         {"name", v.name},
                         {"life_state", v.life_state},
                         {"statistics", s->player_store[i]},
                         {"main", button_state(s->play_button[i])},
                         {"delete", button_state(s->delete_button[i])},
                         {"revive", button_state(s->revive_button[i])}});
    }
    return {{"loaded", s->loaded}, {"slots", slots}};
}

// Element 0 of each look is the choice and element 3 of the hair is its colour. The prompt's text
// belongs to the engine, so it is read only while query_name is not 0.
nlohmann::json creation_state() {
    const auto* c = runtime().first<obj_character_creation>();
    if (!c) return nullptr;
    return {{"body", c->body_index[0]},
            {"eyes", c->eye_index[0]},
            {"ears", c->ear_index[0]},
            {"nose", c->nose_index[0]},
            {"hair_style", c->hair_index[0]},
            {"hair_colour", c->hair_index[3]},
            {"world_size", c->world_index},
            {"name", c->character_name},
            {"query_name", c->query_name},
            {"prompt", c->query_name != 0 ? nlohmann::json{{"message", engine::text_prompt_message()},
                                                           {"text", engine::text_prompt_text()},
                                                           {"text_input", engine::text_input_active()}}
                                          : nlohmann::json(nullptr)},
            {"error_code", c->error_code}};
}

nlohmann::json characters() {
    const Globals& g = globals();
    const auto* question = runtime().first<obj_alert_box>();
    // The variable shares its name with the scope holding the indices. Name lookup before ::
    // ignores variables, so cd[cd::chosen_name] finds both.
    const engine::Value& cd = g.creation_data;
    return {{"player_slot", g.player_slot},
            {"creation_handed_over", g.creation_handed_over},
            {"select", select_state()},
            {"creation", creation_state()},
            {"question", question ? nlohmann::json(question->message) : nlohmann::json(nullptr)},
            {"creation_data", {{"name", cd[cd::chosen_name].text()},
                               {"body", cd[cd::chosen_body].real()},
                               {"hair_style", cd[cd::chosen_hair_style].real()},
                               {"hair_colour", cd[cd::chosen_hair_color].real()},
                               {"eyes", cd[cd::chosen_eyes].real()},
                               {"ears", cd[cd::chosen_ears].real()},
                               {"nose", cd[cd::chosen_nose].real()}}}};
}

}  // namespace

void add_character_dump_section() {
    // The function itself is handed over, not its result, so the values are gathered when it is
    // called.
    engine::add_dump_section("characters", characters);
}
