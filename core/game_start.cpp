/*
 * Adds the scenes first, because a requested start scene is looked up by name among a fixed set of
 * scenes the runtime holds.
 */
#include "core/game_start.hpp"

#include "core/art_sample_scene.hpp"
#include "core/placeholder_scene.hpp"
#include "core/scenes.hpp"
#include "engine/runtime.hpp"

bool game_start(std::string_view first_scene) {
    engine::Runtime& rt = engine::runtime();
    add_placeholder_scene();
    add_art_sample_scene();
    scr_add_scenes();
    engine::SceneId first = room_init;
    if (!first_scene.empty()) {
        first = -1;
        for (engine::SceneId id : {room_init, room_menu, room_game, room_placeholder, room_art_sample})
            if (const engine::Scene* s = rt.scene(id); s && s->name == first_scene) first = id;
        // An unknown name returns before goto_scene, with the scenes already added.
        if (first < 0) return false;
    }
    rt.goto_scene(first);
    return true;
}
