#pragma once

// The revive of a dead character from character select: the character of player_slot, which the
// caller has loaded into the live records, comes back to life in its player file, and character
// select is built anew. Its world record, counters and lists stay as they were, and no other slot's
// files are touched.
void scr_handle_menu_revive();
