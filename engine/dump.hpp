#pragma once

// The state dump the harness writes for scenario tests: the frame number, the scene, the number of
// live instances of each kind, and one section per registered name that the game fills in (the
// player, records, open windows).
//
//   engine::add_dump_section("player", [] {
//       return nlohmann::json{{"x", player->x}, {"y", player->y}};
//   });
//   nlohmann::json state = engine::dump_state();   // state["player"]["x"]

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Adds or replaces a section. Names of the dump's own fields ("frame", "scene", "scene_id",
// "instances") are refused (false).
bool add_dump_section(const std::string& name, std::function<nlohmann::json()> make);
void remove_dump_section(const std::string& name);

// {"frame": n, "scene": name, "scene_id": id, "instances": {kind name: count, ...}, sections...}.
// Instances are counted by their own kind, suspended ones included. A section whose maker throws
// holds {"error": message} instead.
nlohmann::json dump_state();

}  // namespace engine
