#pragma once

#include <string>

namespace playtest {

// Scenes that only the harness knows (the script's "scene NAME"): each is added when first asked
// for and started at once. False for a name it does not know.
bool start_harness_scene(const std::string& name);

}  // namespace playtest
