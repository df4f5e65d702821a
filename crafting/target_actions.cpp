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

namespace {
constexpr double least_attack_cooldown_s = 1;
}  // namespace

int attack_enemy(engine::InstanceId target, double damage) {
    Globals& g = globals();
    obj_player* player = as_player(engine::runtime().first(kinds::obj_player));
    if (!player) return 0;
    // A melee swing is over in the frame it starts: the pose plays forward and back by itself.
    g.player_array[pa::action_flags][af::is_acting] = 1;
    scr_player_handle_sprite(*player, true);
    src_sound_add(snd::swing, 0, 0, 1, obj_sound_controller::channel_effects);
    const double cooldown = g.player_array[pa::attack_cooldown_base].real() + g.player_array[pa::attack_cooldown_mod].real();
    scr_action_wait(std::max(least_attack_cooldown_s, cooldown));
    return 0;
}
