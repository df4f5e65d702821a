#pragma once

// The game's start, shared by the game binary and the headless harness: registers the scenes and
// goes to the first one. Call it once the platform is up (engine::platform_init).
void game_start();
