/*
 * Brings the game to its first scene: hooks are connected, then kinds, scenes and dump sections
 * are registered, and only then does goto_scene run. The order matters because a starting scene
 * may create instances by number and a named first scene is looked up among those already added.
 */
#include "game/game_start.hpp"

#include "core/player.hpp"
#include "crafting/crafting_menu.hpp"
#include "crafting/placed_objects.hpp"
#include "creatures/creature_parent.hpp"
#include "engine/runtime.hpp"
#include "frontend/menu_controller.hpp"
#include "game/art_sample_scene.hpp"
#include "game/button_action.hpp"
#include "game/placeholder_scene.hpp"
#include "game/player_dump.hpp"
#include "game/scenes.hpp"
#include "game/startup.hpp"
#include "game/state_dump.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/tutorial.hpp"
#include "items/ground_item.hpp"
#include "world/world_kinds.hpp"

void register_map_kinds() {
    register_world_kinds();
    register_crafting_kinds();
    register_crafting_window_kinds();
    register_creature_kinds();
    register_item_kinds();
    // The opening scene asks the tutorial question by its number.
    register_tutorial_kinds();
}

void connect_game_hooks() {
    set_button_code_runners(button_action_run, button_hold_run);
    set_menu_declare_globals(scr_declare_globals);
}

bool game_start(std::string_view first_scene) {
    engine::Runtime& rt = engine::runtime();
    connect_game_hooks();
    // The map's records name kinds by number, so every kind a cell can make is known up front.
    register_map_kinds();
    add_placeholder_scene();
    add_art_sample_scene();
    add_player_dump_section();
    register_player_kinds();
    scr_add_scenes();
    add_state_dump_sections();
    engine::SceneId first = room_init;
    if (!first_scene.empty()) {
        // Here -1 stands for no match. An unknown name leaves it in place and the function returns
        // false, with the registrations done but no scene entered. Only the listed scenes can be
        // named.
        first = -1;
        for (engine::SceneId id : {room_init, room_menu, room_game, room_placeholder, room_art_sample})
            if (const engine::Scene* s = rt.scene(id); s && s->name == first_scene) first = id;
        if (first < 0) return false;
    }
    rt.goto_scene(first);
    return true;
}
