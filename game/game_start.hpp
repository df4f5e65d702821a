#pragma once

#include <string_view>

// The game's start, shared by the game binary and the headless harness: registers the scenes and
// goes to the first one, room_init, which runs the start-up and leads to the menu. Call it once the
// platform is up (engine::platform_init).
//
// A harness may name another first scene ("room_placeholder", the media layer's show scene);
// false, and nothing started, for a name that is no scene.
bool game_start(std::string_view first_scene = {});

// Makes every kind a map cell can name known by number (world, placed objects, creatures, ground
// items), so that streaming and entering a world can make them. game_start does this first.
void register_map_kinds();

// Connects the calls that go up from the subsystems to the game: the dynamic button's code runners
// and the front end's start-up. game_start does this first; tests that make buttons or the menu
// without starting the game call it themselves.
void connect_game_hooks();
