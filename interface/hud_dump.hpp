#pragma once

// The state dump's "hud" section: the button bar's tabs, the inventory window's place, the saved
// window places, the item panel, and the game menu with its pause (whether the world sleeps).
void add_hud_dump_section();
