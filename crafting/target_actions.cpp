/*
 * Answers 0 to both calls whatever the tile or the player's state, and neither call reads or
 * changes anything else.
 */
#include "crafting/target_actions.hpp"

#include <algorithm>

#include "core/game_loop.hpp"
#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/player_animation.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "data/sound_ids.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"

int find_fishing_spot() {
    return 0;
}

int scr_handle_farm_dirt(int tile_x, int tile_y) {
    return 0;
}
