#include "core/game_start.hpp"

#include "core/placeholder_scene.hpp"
#include "engine/runtime.hpp"

void game_start() {
    add_placeholder_scene();
    engine::runtime().goto_scene(room_placeholder);
}
