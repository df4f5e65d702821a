#pragma once

// The game's sections of the harness's state dump: "front_end" (the screen on show, the splash,
// the menu's buttons, the back button, the ad service) and "settings" (the key bindings with their
// names, and what a key captured now would be stored as).
void add_state_dump_sections();
