#pragma once

// The "player" section of the harness's state dump: the character's position, motion, facing and
// animation, its vitals from player_array, and the shared control flags. Without a character it
// reads {"exists": false} and the flags.
void add_player_dump_section();
