#pragma once

#include <string>

namespace playtest {

// Scenes that only the harness knows (--scene NAME): the one named is added and started instead
// of the game's scenes. False for a name it does not know, which is left to the game.
bool start_harness_scene(const std::string& name);

}  // namespace playtest
